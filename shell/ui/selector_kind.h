// The six settings the selector overlay switches, as the menus and the overlay name them.
#pragma once

namespace nubra {

enum class SelectorKind {
    Round,        // ラウンドセレクター
    Decimal,      // 小数点セレクター
    Digits,       // 電卓の有効桁数
    Maker,        // 電卓のメーカー
    AnswerCheck,  // アンサーチェック
    GrandTotal,   // グランドトータル
};

}  // namespace nubra

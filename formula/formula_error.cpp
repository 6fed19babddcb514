#include "formula/formula_error.h"

namespace nubra {
namespace {

struct MessageEntry {
    int code;
    std::string_view message;
};

// The length wording shared by every guard against passing 5000 characters.
#define NUBRA_TOO_LONG "計算で使用出来る文字数の最大値を越えました。"

constexpr MessageEntry kMessages[] = {
    {kInputTooLong, "[E001][構文] " NUBRA_TOO_LONG},
    {kUnclosedParenthesis, "[E101][構文] ( が閉じられていません。"},
    {kNoFormula, "[E102][構文] 有効な式が有りません。"},
    {kNormalisedTooLong, "[E103][構文] " NUBRA_TOO_LONG},
    {kBadPoint, "[E201][構文] 小数点が不正です。"},
    {kPointZeroBeforeTooLong, "[E202][構文] " NUBRA_TOO_LONG},
    {kPointZeroAfterTooLong, "[E203][構文] " NUBRA_TOO_LONG},
    {kPiTooLong, "[E301][構文] " NUBRA_TOO_LONG},
    {kRootWithoutArgument, "[E501][構文] ルートの後に数値が有りません。"},
    {kRootBeforeMinus, "[E502][構文] √の直後のマイナスが曖昧です。"},
    {kRootBeforeOperator, "[E503][構文] ルートの後に演算子が来ています。"},
    {kRootOpenTooLong, "[E504][構文] " NUBRA_TOO_LONG},
    {kRootNameOpenTooLong, "[E505][構文] " NUBRA_TOO_LONG},
    {kRootNameCloseTooLong, "[E506][構文] " NUBRA_TOO_LONG},
    {kRootCloseTooLong, "[E507][構文] " NUBRA_TOO_LONG},
    {kExponentTokenTooLong, "[E601][指数] 指数の表記が最大値を超えています。"},
    {kExponentExpandsTooLong, "[E602][指数] 指数を数値に直した際に、式全体の最大文字数を超えます。"},
    {kExponentMarkerAtEdge, "[E621][指数] 指数の形式が不正です。"},
    {kExponentNoMantissa, "[E622][指数] 指数の形式が不正です。"},
    {kExponentNoDigits, "[E623][指数] 指数の形式が不正です。"},
    {kExponentTooLarge, "[E631][指数] 指数の範囲が最大値を超えています"},
    {kExponentValueTooLong, "[E632][指数] 指数が整数部の最大値を超えています。"},
    {kNumberTooLong, "[E701][構文] 数値の最大表記文字数を超えています。"},
    {kNotAFunction, "[E702][構文] 関数名では有りません。"},
    {kFunctionWithoutArgument, "[E703][構文] 関数に引数が有りません。"},
    {kOperatorAfterName, "[E704][構文] 括弧を省略した際の直後が演算子です。"},
    {kCloseAfterName, "[E705][構文] 右括弧の前が有効な式では有りません。"},
    {kOperatorRun, "[E706][構文] 連続した演算子が有ります。"},
    {kCloseAfterOperator, "[E707][構文] 右括弧の前が演算子です。"},
    {kLeadingOperator, "[E708][構文] 先頭が演算子です。"},
    {kOperatorAfterOpen, "[E709][構文] （の後が演算子です。"},
    {kEmptyParentheses, "[E710][構文] 括弧の中が空白です。"},
    {kLetterRunTooLong, "[E711][構文] 関数名では無い20文字以上の文字列が有ります。"},
    {kNameNumberTooLong, "[E721][構文] " NUBRA_TOO_LONG},
    {kNameSignedNumberTooLong, "[E722][構文] " NUBRA_TOO_LONG},
    {kEvaluatedTooLong, "[E801][計算] " NUBRA_TOO_LONG},
    {802, "[E802][計算] " NUBRA_TOO_LONG},
    {kOperandMissing, "[E811][計算] STACK READ ERROR"},
    {kExponentAbove100, "[E812][計算] 100乗より大きな計算は負荷が大きすぎます。"},
    {kZeroToZero, "[E813][計算] 0の0乗は定義出来ません。"},
    {814, "[E814][計算] べき場の計算結果が無限大を越えました。"},
    {815, "[E815][計算] べき場の定義域が正しくありません。"},
    {kStackMismatch, "[E816][計算] STACK READ ERROR"},
    {kNegativeBasePower, "[E817][計算] マイナスのべき場は計算出来ません。"},
    {kNegativeRoot, "[E821][計算] 負数の平方根は計算出来ません。"},
    {kArcsineDomain, "[E822][計算]ｱｰｸｻｲﾝの引数は-1～1でないといけません。"},
    {kArccosineDomain, "[E823][計算]ｱｰｸｺｻｲﾝの引数は-1～1でないといけません。"},
    {kLogOfNegative, "[E824][計算] logの引数が負数です。"},
    {kLogOfZero, "[E825][計算] logの引数0は定義出来ません。"},
    {kValueTooLarge, "[E888][計算] 設定した整数部に対して、式中の値が大きすぎます。"},
    {kDivisionByZero, "[E000][計算] 0除算が発生しました。"},
    {kAnswerTooLong, "[E981][桁数] 計算結果の整数部が範囲を超えました。"},
    {2002, "[E982][桁数] 計算結果の少数部が範囲を超えました。"},
};

#undef NUBRA_TOO_LONG

}  // namespace

std::string_view FormulaErrorMessage(int code) {
    for (const MessageEntry& entry : kMessages) {
        if (entry.code == code) return entry.message;
    }
    return {};
}

void ReportFormulaError(FormulaErrorState& state, FormulaText& destination, std::string_view shown,
                        int position, int code) {
    state.failed = true;
    state.code = code;
    state.position = position;
    state.savedChar = shown.empty() ? '\0' : shown[0];
    if (shown.empty()) {
        destination.Assign("E");
        return;
    }
    destination.Assign(shown);
    destination.Set(0, 'E');
}

}  // namespace nubra

#include "shell/ui/selector_options.h"

#include "engine/calculator_engine.h"
#include "decimal/selectors.h"

namespace nubra {
namespace {

constexpr int kOn = 1;
constexpr int kOff = 0;

std::vector<SelectorOption> RoundOptions(int makerStyle) {
    std::vector<SelectorOption> options = {{kRoundFull, "F"}, {kRoundCut, "CUT"}, {kRoundUp, "UP"}, {kRoundHalfUp, "5/4"}};
    if (makerStyle == kMakerSharp) options.erase(options.begin());
    return options;
}

std::vector<SelectorOption> DecimalOptions(int makerStyle) {
    std::vector<SelectorOption> options = {{kDecimalFloating, "F"}, {0, "0"}, {1, "1"}, {2, "2"},
                                           {3, "3"}, {4, "4"}, {5, "5"}, {kDecimalAdd2, "A"}};
    if (makerStyle == kMakerCasio) options.erase(options.begin());
    return options;
}

}  // namespace

QString SelectorTitle(SelectorKind kind) {
    switch (kind) {
        case SelectorKind::Round: return u"ラウンドセレクター"_qs;
        case SelectorKind::Decimal: return u"小数点セレクター"_qs;
        case SelectorKind::Digits: return u"電卓の有効桁数"_qs;
        case SelectorKind::Maker: return u"電卓のメーカー"_qs;
        case SelectorKind::AnswerCheck: return u"アンサーチェック"_qs;
        case SelectorKind::GrandTotal: return u"グランドトータル"_qs;
    }
    return {};
}

std::vector<SelectorOption> SelectorOptions(SelectorKind kind, int makerStyle) {
    switch (kind) {
        case SelectorKind::Round: return RoundOptions(makerStyle);
        case SelectorKind::Decimal: return DecimalOptions(makerStyle);
        case SelectorKind::Digits:
            return {{14, "14"}, {13, "13"}, {12, "12"}, {11, "11"}, {10, "10"}, {9, "9"}, {8, "8"}};
        case SelectorKind::Maker: return {{kMakerSharp, "SHARP"}, {kMakerCasio, "CASIO"}};
        case SelectorKind::AnswerCheck:
        case SelectorKind::GrandTotal: return {{kOn, "ON"}, {kOff, "OFF"}};
    }
    return {};
}

int SelectorCurrentValue(SelectorKind kind, const CalculatorConfig& config) {
    switch (kind) {
        case SelectorKind::Round: return config.roundMode;
        case SelectorKind::Decimal: return config.decimalMode;
        case SelectorKind::Digits: return config.digits;
        case SelectorKind::Maker: return config.makerStyle;
        case SelectorKind::AnswerCheck: return config.answerCheckOn ? kOn : kOff;
        case SelectorKind::GrandTotal: return config.grandTotalOn ? kOn : kOff;
    }
    return -1;
}

void ApplySelectorChoice(SelectorKind kind, int code, CalculatorEngine& engine) {
    switch (kind) {
        case SelectorKind::Round: engine.SetRoundMode(code); break;
        case SelectorKind::Decimal: engine.SetDecimalMode(code); break;
        case SelectorKind::Digits: engine.SetDigits(code); break;
        case SelectorKind::Maker: engine.SetMakerStyle(code); break;
        case SelectorKind::AnswerCheck: engine.SetAnswerCheck(code == kOn); break;
        case SelectorKind::GrandTotal: engine.SetGrandTotalOn(code == kOn); break;
    }
}

SelectorBoxes LayoutSelectorBoxes(int imageWidth, int optionCount) {
    SelectorBoxes boxes;
    if (optionCount <= 0) return boxes;
    const int lastIndex = optionCount - 1;
    boxes.width = (imageWidth - lastIndex * 2 - 4) / (lastIndex + 1);
    int left = 2;
    for (int i = 0; i < optionCount; ++i) {
        boxes.left.push_back(left);
        left += boxes.width + 2;
    }
    return boxes;
}

int SelectorBoxAt(const SelectorBoxes& boxes, int x, int y) {
    if (y < kSelectorBoxTop || y > kSelectorBoxBottom) return -1;
    for (int i = 0; i < static_cast<int>(boxes.left.size()); ++i)
        if (x >= boxes.left[i] && x <= boxes.left[i] + boxes.width) return i;
    return -1;
}

int StepHighlight(int highlighted, int optionCount, bool forward) {
    if (optionCount <= 0) return -1;
    const int last = optionCount - 1;
    if (forward) return (highlighted < 0 || highlighted >= last) ? 0 : highlighted + 1;
    return (highlighted <= 0) ? last : highlighted - 1;
}

}  // namespace nubra

#include "tape/line_render.h"

#include "engine/number_format.h"
#include "engine/selectors.h"
#include "platform/number_text.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

constexpr std::size_t kSeparatedNumberCapacity = 40;
constexpr std::string_view kFullWidthSpace = "　";

bool IsOneOf(int code, std::initializer_list<int> codes) {
    for (int c : codes) {
        if (c == code) return true;
    }
    return false;
}

bool IsErrorCode(int code) {
    return IsOneOf(code, {kCodeErrorDivide, kCodeErrorOverflow, kCodeErrorMemory, kCodeErrorGrandTotal,
                          kCodeErrorRoot});
}

bool IsTotalCode(int code) {
    return IsOneOf(code, {kCodeMemoryPlus, kCodeMemoryMinus, kCodeTotal, kCodeTotalToGrandTotal});
}

std::string WithSeparators(std::string_view text) {
    char separated[kSeparatedNumberCapacity];
    InsertThousandsSeparators(separated, sizeof separated, text);
    return separated;
}

// Lines of a recalculation show their text and the code's mark with " <<"; a first-run
// total keeps its separators.
std::string RecalculationLine(std::string_view text, int code, int kind, int makerStyle) {
    const bool separated = kind == kKindFirstRun && IsTotalCode(code) && !text.empty();
    std::string line = separated ? WithSeparators(text) : std::string(text);
    line += LineMark(code, makerStyle);
    line += " <<";
    return line;
}

// Only number lines are cleaned up: an overflow value keeps its padding zeros, and a line
// without a number stays without one.
std::string NumberColumn(std::string_view text, int code) {
    if (code == kCodeUnmarkedText || code == kCodeSetting || IsErrorCode(code)) return std::string(text);
    if (IsOneOf(code, {kCodeMemoryClear, kCodeClear, kCodeClearAll, kCodeGrandTotalClear, kCodeSignPlus,
                       kCodeSignMinus, kCodeContinuation, kCodeSeparator})) {
        return {};
    }
    if (code == kCodeDateTime) return "[" + std::string(text) + "]";
    if (text.empty()) return {};
    return StripTrailingFractionZeros(StripLeadingZeros(WithSeparators(text)));
}

std::string_view Prefix(int code) {
    if (IsOneOf(code, {kCodeRoot, kCodeTaxIncluded, kCodeTaxExcluded})) return "= ";
    if (IsOneOf(code, {kCodeTaxAmountIncluded, kCodeTaxAmountExcluded})) return "…TAX ";
    if (code == kCodeTaxBase) return "BASE ";
    if (code == kCodeRootOperand) return "√ ";
    return {};
}

std::string Suffix(int code) {
    std::string suffix;
    if (code == kCodeMemoryClear || code == kCodeGrandTotalClear) suffix += "C";
    if (code == kCodeTaxAmountExcluded) suffix += "-";
    if (IsOneOf(code, {kCodeMemoryClear, kCodeMemoryRecall, kCodeGrandTotalRecall, kCodeGrandTotalClear, kCodeRoot,
                       kCodeTaxIncluded, kCodeTaxExcluded, kCodeTaxAmountIncluded, kCodeTaxBase,
                       kCodeRootOperand})) {
        suffix += " ";
    }
    return suffix;
}

std::string_view Marker(int code, int kind) {
    if (IsOneOf(code, {kCodeUnmarkedText, kCodeMemoryClear, kCodeMemoryRecall, kCodeRoot, kCodeTaxIncluded,
                       kCodeTaxExcluded, kCodeTaxAmountIncluded, kCodeTaxAmountExcluded, kCodeGrandTotalRecall,
                       kCodeGrandTotalClear, kCodeTaxBase, kCodeRootOperand, kCodeContinuation, kCodeSetting})) {
        return " ‥";
    }
    if (code == kCodeClear || code == kCodeClearAll || IsErrorCode(code)) return " 　";
    if (code == kCodeSeparator) return " ";
    if (code == kCodeDateTime) return {};
    return kind == kKindMatched ? " 同" : " 　";
}

}  // namespace

std::string_view LineMark(int code, int makerStyle) {
    switch (code) {
        case kCodePercent: return " ％　";
        case kCodeMemoryClear: return " ◆Ｍ";
        case kCodeMemoryRecall: return " ◇Ｍ";
        case kCodeMemoryPlus: return " Ｍ+ ";
        case kCodeMemoryMinus: return " Ｍ- ";
        case kCodeClear: return makerStyle == kMakerCasio ? " ＡＣ" : " Ｃ　";
        case kCodeRoot:
        case kCodeRootOperand:
        case kCodeTaxIncluded:
        case kCodeTaxBase:
        case kCodeTaxAmountIncluded: return " 　　";
        case kCodeTaxExcluded:
        case kCodeTaxAmountExcluded: return "　 　";
        case kCodeClearAll: return " ＣＡ";
        case kCodePlus: return " ＋　";
        case kCodeMinus: return " －　";
        case kCodeTimes: return " ×　";
        case kCodeDivide: return " ÷　";
        case kCodeGrandTotalRecall: return " ◇＊";
        case kCodeGrandTotalClear: return " ◆＊";
        case kCodeConstant: return " Ｋ　";
        case kCodeEquals: return " ＝　";
        case kCodeTotal: return " ＊　";
        case kCodeTotalToGrandTotal: return " ＊+ ";
        case kCodeErrorDivide:
        case kCodeErrorRoot: return " Ｅ０";
        case kCodeErrorOverflow: return " ＥＦ";
        case kCodeErrorMemory: return " ＭＦ";
        case kCodeErrorGrandTotal: return " ＊Ｆ";
        case kCodeSignPlus: return " SC+ ";
        case kCodeSignMinus: return " SC- ";
        case kCodeContinuation: return " ～　";
        case kCodeSubtotal: return " 小計";
        case kCodeSetting: return "     ";
        default: return {};
    }
}

std::string_view ConstantOperatorMark(int operatorCode) {
    switch (operatorCode) {
        case kCodePlus: return "＋";
        case kCodeMinus: return "－";
        case kCodeTimes: return "×";
        case kCodeDivide: return "÷";
        default: return kFullWidthSpace;
    }
}

std::string RenderLine(std::string_view text, int code, int kind, int makerStyle, std::size_t capacity) {
    std::string line;
    if (kind == kKindRecalcInfo || kind == kKindFirstRun) {
        line = RecalculationLine(text, code, kind, makerStyle);
    } else {
        line = std::string(Prefix(code)) + NumberColumn(text, code) + Suffix(code);
        line += LineMark(code, makerStyle);
        line += Marker(code, kind);
    }
    return capacity == 0 ? std::string() : CutToBytes(line, capacity - 1);
}

std::string RenderLine(const TapeLine& line, int makerStyle, std::size_t capacity) {
    return RenderLine(line.Text(), line.code, line.kind, makerStyle, capacity);
}

}  // namespace nubra

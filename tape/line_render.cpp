#include "tape/line_render.h"

#include "decimal/number_format.h"
#include "decimal/selectors.h"
#include "platform/number_text.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

constexpr std::string_view kFullWidthSpace = "　";

bool IsTotalCode(int code) {
    return IsCodeIn(code, {kCodeMemoryPlus, kCodeMemoryMinus, kCodeTotal, kCodeTotalToGrandTotal});
}

// Lines of a recalculation show their text and the code's mark with " <<"; a first-run
// total keeps its separators.
std::string RecalculationLine(std::string_view text, int code, int kind, int makerStyle) {
    const bool separated = kind == kKindFirstRun && IsTotalCode(code) && !text.empty();
    std::string line = separated ? SeparatedNumber(text) : std::string(text);
    line += LineMark(code, makerStyle);
    line += " <<";
    return line;
}

// Only number lines are cleaned up: an overflow value keeps its padding zeros, and a line
// without a number stays without one.
std::string NumberColumn(std::string_view text, int code) {
    if (code == kCodeUnmarkedText || code == kCodeSetting || IsErrorLineCode(code)) {
        return std::string(text);
    }
    if (IsCodeIn(code, {kCodeMemoryClear, kCodeClear, kCodeClearAll, kCodeGrandTotalClear,
                        kCodeSignPlus, kCodeSignMinus, kCodeContinuation, kCodeSeparator})) {
        return {};
    }
    if (code == kCodeDateTime) return "[" + std::string(text) + "]";
    if (text.empty()) return {};
    return StripTrailingFractionZeros(StripLeadingZeros(SeparatedNumber(text)));
}

std::string_view Prefix(int code) {
    if (IsCodeIn(code, {kCodeRoot, kCodeTaxIncluded, kCodeTaxExcluded})) return "= ";
    if (IsCodeIn(code, {kCodeTaxAmountIncluded, kCodeTaxAmountExcluded})) return "…TAX ";
    if (code == kCodeTaxBase) return "BASE ";
    if (code == kCodeRootOperand) return "√ ";
    return {};
}

std::string Suffix(int code) {
    std::string suffix;
    if (code == kCodeMemoryClear || code == kCodeGrandTotalClear) suffix += "C";
    if (code == kCodeTaxAmountExcluded) suffix += "-";
    if (IsCodeIn(code, {kCodeMemoryClear, kCodeMemoryRecall, kCodeGrandTotalRecall,
                        kCodeGrandTotalClear, kCodeRoot, kCodeTaxIncluded, kCodeTaxExcluded,
                        kCodeTaxAmountIncluded, kCodeTaxBase, kCodeRootOperand})) {
        suffix += " ";
    }
    return suffix;
}

std::string_view Marker(int code, int kind) {
    if (IsCodeIn(code, {kCodeUnmarkedText, kCodeMemoryClear, kCodeMemoryRecall, kCodeRoot,
                        kCodeTaxIncluded, kCodeTaxExcluded, kCodeTaxAmountIncluded,
                        kCodeTaxAmountExcluded, kCodeGrandTotalRecall, kCodeGrandTotalClear,
                        kCodeTaxBase, kCodeRootOperand, kCodeContinuation, kCodeSetting})) {
        return " ‥";
    }
    if (code == kCodeClear || code == kCodeClearAll || IsErrorLineCode(code)) return " 　";
    if (code == kCodeSeparator) return " ";
    if (code == kCodeDateTime) return {};
    return kind == kKindMatched ? " 同" : " 　";
}

struct CodeMark {
    int code;
    std::string_view mark;
};

// Five bytes each; the clear key's mark depends on the maker style.
constexpr CodeMark kLineMarks[] = {
    {kCodePercent, " ％　"},
    {kCodeMemoryClear, " ◆Ｍ"},
    {kCodeMemoryRecall, " ◇Ｍ"},
    {kCodeMemoryPlus, " Ｍ+ "},
    {kCodeMemoryMinus, " Ｍ- "},
    {kCodeRoot, " 　　"},
    {kCodeRootOperand, " 　　"},
    {kCodeTaxIncluded, " 　　"},
    {kCodeTaxBase, " 　　"},
    {kCodeTaxAmountIncluded, " 　　"},
    {kCodeTaxExcluded, "　 　"},
    {kCodeTaxAmountExcluded, "　 　"},
    {kCodeClearAll, " ＣＡ"},
    {kCodePlus, " ＋　"},
    {kCodeMinus, " －　"},
    {kCodeTimes, " ×　"},
    {kCodeDivide, " ÷　"},
    {kCodeGrandTotalRecall, " ◇＊"},
    {kCodeGrandTotalClear, " ◆＊"},
    {kCodeConstant, " Ｋ　"},
    {kCodeEquals, " ＝　"},
    {kCodeTotal, " ＊　"},
    {kCodeTotalToGrandTotal, " ＊+ "},
    {kCodeErrorDivide, " Ｅ０"},
    {kCodeErrorRoot, " Ｅ０"},
    {kCodeErrorOverflow, " ＥＦ"},
    {kCodeErrorMemory, " ＭＦ"},
    {kCodeErrorGrandTotal, " ＊Ｆ"},
    {kCodeSignPlus, " SC+ "},
    {kCodeSignMinus, " SC- "},
    {kCodeContinuation, " ～　"},
    {kCodeSubtotal, " 小計"},
    {kCodeSetting, "     "},
};

}  // namespace

std::string SeparatedNumber(std::string_view number) {
    char separated[kSeparatedNumberCapacity];
    InsertThousandsSeparators(separated, sizeof separated, number);
    return separated;
}

std::string_view LineMark(int code, int makerStyle) {
    if (code == kCodeClear) return makerStyle == kMakerCasio ? " ＡＣ" : " Ｃ　";
    for (const CodeMark& entry : kLineMarks) {
        if (entry.code == code) return entry.mark;
    }
    return {};
}

std::string_view ConstantOperatorMark(int operatorCode) {
    switch (operatorCode) {
        case kCodePlus:
            return "＋";
        case kCodeMinus:
            return "－";
        case kCodeTimes:
            return "×";
        case kCodeDivide:
            return "÷";
        default:
            return kFullWidthSpace;
    }
}

std::string RenderLine(std::string_view text, int code, int kind, int makerStyle,
                       std::size_t capacity) {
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

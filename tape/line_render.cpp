#include "tape/line_render.h"

#include "decimal/number_format.h"
#include "decimal/selectors.h"
#include "platform/number_text.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

constexpr std::string_view kFullWidthSpace = "　";

bool IsTotalCode(int code) {
    return IsCodeIn(code, {opcode::kMemoryPlus, opcode::kMemoryMinus, kCodeTotal, kCodeTotalToGrandTotal});
}

// Lines of a recalculation show their text and the code's mark with " <<"; a first-run
// total keeps its separators.
constexpr std::string_view kRecalculationMarker = " <<";

std::string RecalculationNumber(std::string_view text, int code, int kind) {
    const bool separated = kind == kKindFirstRun && IsTotalCode(code) && !text.empty();
    return separated ? SeparatedNumber(text) : std::string(text);
}

// Only number lines are cleaned up: an overflow value keeps its padding zeros, and a line
// without a number stays without one.
std::string NumberColumn(std::string_view text, int code) {
    if (code == kCodeUnmarkedText || code == kCodeSetting || IsErrorLineCode(code)) {
        return std::string(text);
    }
    if (IsCodeIn(code, {opcode::kMemoryClear, opcode::kClear, opcode::kClearAll, kCodeGrandTotalClear,
                        kCodeSignPlus, kCodeSignMinus, kCodeContinuation, kCodeSeparator})) {
        return {};
    }
    if (code == kCodeDateTime) return "[" + std::string(text) + "]";
    if (text.empty()) return {};
    return StripTrailingFractionZeros(StripLeadingZeros(SeparatedNumber(text)));
}

std::string_view Prefix(int code) {
    if (IsCodeIn(code, {opcode::kRoot, opcode::kTaxIncluded, opcode::kTaxExcluded})) return "= ";
    if (IsCodeIn(code, {mark::kTaxAmountIncluded, mark::kTaxAmountExcluded})) return "…TAX ";
    if (code == kCodeTaxBase) return "BASE ";
    if (code == kCodeRootOperand) return "√ ";
    return {};
}

std::string Suffix(int code) {
    std::string suffix;
    if (code == opcode::kMemoryClear || code == kCodeGrandTotalClear) suffix += "C";
    if (code == mark::kTaxAmountExcluded) suffix += "-";
    if (IsCodeIn(code, {opcode::kMemoryClear, opcode::kMemoryRecall, mark::kGrandTotalRecall,
                        kCodeGrandTotalClear, opcode::kRoot, opcode::kTaxIncluded, opcode::kTaxExcluded,
                        mark::kTaxAmountIncluded, kCodeTaxBase, kCodeRootOperand})) {
        suffix += " ";
    }
    return suffix;
}

std::string_view Marker(int code, int kind) {
    if (IsCodeIn(code, {kCodeUnmarkedText, opcode::kMemoryClear, opcode::kMemoryRecall, opcode::kRoot,
                        opcode::kTaxIncluded, opcode::kTaxExcluded, mark::kTaxAmountIncluded,
                        mark::kTaxAmountExcluded, mark::kGrandTotalRecall, kCodeGrandTotalClear,
                        kCodeTaxBase, kCodeRootOperand, kCodeContinuation, kCodeSetting})) {
        return " ‥";
    }
    if (code == opcode::kClear || code == opcode::kClearAll || IsErrorLineCode(code)) return " 　";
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
    {opcode::kPercent, " ％　"},
    {opcode::kMemoryClear, " ◆Ｍ"},
    {opcode::kMemoryRecall, " ◇Ｍ"},
    {opcode::kMemoryPlus, " Ｍ+ "},
    {opcode::kMemoryMinus, " Ｍ- "},
    {opcode::kRoot, " 　　"},
    {kCodeRootOperand, " 　　"},
    {opcode::kTaxIncluded, " 　　"},
    {kCodeTaxBase, " 　　"},
    {mark::kTaxAmountIncluded, " 　　"},
    {opcode::kTaxExcluded, "　 　"},
    {mark::kTaxAmountExcluded, "　 　"},
    {opcode::kClearAll, " ＣＡ"},
    {opcode::kPlus, " ＋　"},
    {opcode::kMinus, " －　"},
    {opcode::kTimes, " ×　"},
    {opcode::kDivide, " ÷　"},
    {mark::kGrandTotalRecall, " ◇＊"},
    {kCodeGrandTotalClear, " ◆＊"},
    {mark::kConstant, " Ｋ　"},
    {opcode::kEquals, " ＝　"},
    {kCodeTotal, " ＊　"},
    {kCodeTotalToGrandTotal, " ＊+ "},
    {error::kDivideByZero, " Ｅ０"},
    {error::kNegativeRoot, " Ｅ０"},
    {error::kOverflow, " ＥＦ"},
    {error::kMemoryOverflow, " ＭＦ"},
    {error::kGrandTotalOverflow, " ＊Ｆ"},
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
    if (code == opcode::kClear) return makerStyle == kMakerCasio ? " ＡＣ" : " Ｃ　";
    for (const CodeMark& entry : kLineMarks) {
        if (entry.code == code) return entry.mark;
    }
    return {};
}

std::optional<int> CodeOfMark(std::string_view mark) {
    if (mark.empty()) return std::nullopt;
    for (const int makerStyle : {kMakerSharp, kMakerCasio}) {
        if (mark == LineMark(opcode::kClear, makerStyle)) return opcode::kClear;
    }
    for (const CodeMark& entry : kLineMarks) {
        if (entry.mark == mark) return entry.code;
    }
    return std::nullopt;
}

std::string_view ConstantOperatorMark(int operatorCode) {
    switch (operatorCode) {
        case opcode::kPlus:
            return "＋";
        case opcode::kMinus:
            return "－";
        case opcode::kTimes:
            return "×";
        case opcode::kDivide:
            return "÷";
        default:
            return kFullWidthSpace;
    }
}

LineColumns ColumnsOfLine(std::string_view text, int code, int kind, int makerStyle) {
    if (kind == kKindRecalcInfo || kind == kKindFirstRun) {
        return {{}, RecalculationNumber(text, code, kind), {}, LineMark(code, makerStyle), kRecalculationMarker};
    }
    return {Prefix(code), NumberColumn(text, code), Suffix(code), LineMark(code, makerStyle), Marker(code, kind)};
}

std::string RenderLine(std::string_view text, int code, int kind, int makerStyle,
                       std::size_t capacity) {
    const LineColumns columns = ColumnsOfLine(text, code, kind, makerStyle);
    std::string line = std::string(columns.prefix) + columns.number + columns.suffix;
    line += columns.mark;
    line += columns.marker;
    return capacity == 0 ? std::string() : CutToBytes(line, capacity - 1);
}

RenderedNumber RenderedNumberOf(const TapeLine& line) {
    const LineColumns columns = ColumnsOfLine(line.Text(), line.code, line.kind, kMakerSharp);
    return {columns.prefix, columns.number};
}

std::string RenderLine(const TapeLine& line, int makerStyle, std::size_t capacity) {
    return RenderLine(line.Text(), line.code, line.kind, makerStyle, capacity);
}

}  // namespace nubra

/*
 * Decides which tape lines accept an edit and which number texts fit. Checking and normalising
 * share one trimming step, so the text that was checked is the text that gets stored.
 */
#include "recalc/edit_rules.h"

#include "platform/number_text.h"
#include "platform/sjis_text.h"
#include "recalc/calculation_bounds.h"

namespace nubra {
namespace {

// The number edit keeps at most this many characters of what was typed.
constexpr std::size_t kEditTextMaxBytes = 39;

std::string TrimmedEditText(std::string_view text) {
    // Blanks go first, so leading ones do not use up the byte limit.
    return CutToBytes(TrimText(text), kEditTextMaxBytes);
}

}  // namespace

bool IsEditableLineCode(int code) {
    return code == opcode::kPercent || IsOperator(code) || code == opcode::kEquals ||
           IsSignChangeCode(code) || code == kCodeSubtotal;
}

bool IsCalculationBeingEntered(const Tape& tape, const CheckState& check, int cursor) {
    const CalculationBounds bounds = FindCalculation(tape, cursor);
    return bounds.first >= tape.LastIndex() - check.entryCount;
}

bool IsEditNumberText(std::string_view text, int digits) {
    const std::string trimmed = TrimmedEditText(text);
    if (trimmed.empty()) return true;
    if (!IsNumberText(trimmed)) return false;
    const bool hasSign = trimmed.front() == '+' || trimmed.front() == '-';
    const bool hasPoint = trimmed.find('.') != std::string::npos;
    const std::size_t room =
        static_cast<std::size_t>(digits) + (hasSign ? 1 : 0) + (hasPoint ? 1 : 0);
    // With 4 digits, "-12.34" has room for 4 + 1 + 1 = 6 characters and passes; "12345" has room
    // for 4 and is refused.
    return trimmed.size() <= room;
}

std::string NormaliseEditText(std::string_view text) {
    const std::string trimmed = TrimmedEditText(text);
    if (trimmed.empty()) return trimmed;
    return StripTrailingFractionZeros(StripLeadingZeros(trimmed));
}

bool IsOnlyLineOfCalculation(const Tape& tape, int cursor) {
    const CalculationBounds bounds = FindCalculation(tape, cursor);
    int lines = 0;
    for (int i = bounds.first; i <= bounds.last; ++i) {
        const TapeLine& line = tape.Line(i);
        // Notes of a recalculation end the count, so one number line followed by notes still
        // counts as a single line.
        if (line.kind == kKindRecalcInfo) break;
        if (line.kind != kKindSetting) ++lines;
    }
    return lines <= 1;
}

}  // namespace nubra

#include "tape/check.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

constexpr std::size_t kComparedTextMaxBytes = 59;
// The walk over setting lines of the reference never runs further than this many lines.
constexpr int kSettingSkipBound = 1000;

bool IsSignChangeOrBlankingCode(int code, int comparisonCode, int lastCode) {
    return IsSignChangeCode(code) || IsSignChangeCode(lastCode) || comparisonCode == opcode::kEquals ||
           comparisonCode == opcode::kPercent;
}

// A key pressed without a number of its own compares as an empty text; a number compares in
// its plain form, so "05" and "5.0" equal "5".
std::string ComparedText(std::string_view text, int code, int comparisonCode, int lastCode,
                         bool entryMade) {
    std::string compared = CutToBytes(text, kComparedTextMaxBytes);
    if (!entryMade && IsSignChangeOrBlankingCode(code, comparisonCode, lastCode)) compared.clear();
    if (compared.empty()) return compared;
    return StripTrailingFractionZeros(StripLeadingZeros(compared));
}

void TakeBackOneKey(CheckState& check, const Tape& tape) {
    --check.entryCount;
    CheckStepBack(check, tape);
}

void SkipSettingLines(CheckState& check, const Tape& tape) {
    const int bound = kSettingSkipBound - check.refLength;
    for (int steps = 0; steps < bound && tape.Line(check.refPointer).kind == kKindSetting;
         ++steps) {
        ++check.refPointer;
    }
}

void Compare(CheckState& check, const Tape& tape, std::string_view text, int code,
             int comparisonCode, bool entryMade) {
    const bool previousTextMatched = check.textMatched;
    check.textMatched = false;
    check.codeMatched = false;

    const bool operatorChange = IsOperatorChange(check, code, entryMade);
    if (operatorChange ||
        (IsSignChangeCode(check.lastCode) && IsSignChangeCode(code) && check.entryCount > 0)) {
        TakeBackOneKey(check, tape);
    }
    if (!check.enabled || check.entryCount > check.refLength) return;

    SkipSettingLines(check, tape);
    const bool onTape = tape.Contains(check.refPointer);
    const TapeLine& reference = tape.Line(check.refPointer);
    check.textMatched = operatorChange ? previousTextMatched : onTape && reference.Text() == text;
    check.codeMatched = comparisonCode == 0 || (onTape && reference.code == comparisonCode);
}

}  // namespace

bool IsOperatorChange(const CheckState& check, int code, bool entryMade) {
    return IsOperator(code) && check.plainCount != 0 && !entryMade &&
           !IsSignChangeCode(check.lastCode);
}

std::string CheckRecordKey(CheckState& check, const Tape& tape, std::string_view text, int code,
                           int comparisonCode, bool entryMade) {
    std::string compared = ComparedText(text, code, comparisonCode, check.lastCode, entryMade);
    Compare(check, tape, compared, code, comparisonCode, entryMade);
    ++check.entryCount;
    CheckAdvance(check, tape);
    return compared;
}

void CheckSetReference(CheckState& check, const Tape& tape) {
    int separator = tape.Count() - 1;
    while (separator >= 0 && tape.Line(separator).code != kCodeSeparator) --separator;
    check.refStart = separator + 1;
    check.refLength = tape.Count() - check.refStart;
    check.refPointer = check.refStart;
    CheckNewCalculation(check);
}

void CheckNewCalculation(CheckState& check) {
    check.entryCount = 0;
    check.plainCount = 0;
}

void CheckRestartCalculation(CheckState& check) {
    CheckNewCalculation(check);
    check.refPointer = check.refStart;
}

void CheckReset(CheckState& check) {
    check.refStart = -1;
    check.refPointer = 0;
    check.refLength = 0;
}

void CheckAlignStart(CheckState& check, const Tape& tape, int start) {
    check.refStart = start;
    for (int i = start; i <= start + check.refLength - 1; ++i) {
        if (!tape.Contains(i)) break;
        if (!IsSkippedByCheck(tape.Line(i).kind)) {
            check.refStart = i;
            return;
        }
    }
}

void CheckClearMarks(Tape& tape, int index) {
    for (int i = std::min(index, tape.Count() - 1); i >= 0; --i) {
        TapeLine& line = *tape.MutableLine(i);
        if (line.code == kCodeSeparator) return;
        if (line.kind == kKindMatched) line.kind = kKindUnmarked;
    }
}

void CheckAdvance(CheckState& check, const Tape& tape) {
    const int end = check.refPointer + check.refLength;
    while (check.refPointer + 1 < end) {
        ++check.refPointer;
        if (!IsSkippedByCheck(tape.Line(check.refPointer).kind)) return;
    }
}

void CheckStepBack(CheckState& check, const Tape& tape) {
    const int floor = std::max(check.refStart, 0);
    while (check.refPointer - 1 >= floor) {
        --check.refPointer;
        if (!IsSkippedByCheck(tape.Line(check.refPointer).kind)) return;
    }
}

}  // namespace nubra

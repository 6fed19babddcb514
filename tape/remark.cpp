#include "tape/remark.h"

#include "tape/total_lines.h"

namespace nubra {
namespace {

// The compared lines of a calculation end at its recalculation notes, its date line or the
// next calculation.
bool EndsComparedLines(const TapeLine& line) {
    return line.kind == kKindRecalcInfo || line.kind == kKindFirstRun ||
           line.code == kCodeDateTime || line.code == kCodeSeparator;
}

// A total is compared by its text alone: = and a recalculated subtotal may end equal sums.
bool LinesMatch(const TapeLine& line, const TapeLine& reference) {
    if (line.Text() != reference.Text()) return false;
    return IsTotalLineCode(line.code) || line.code == reference.code;
}

// The next reference line at or after j, below `end`, that is not a setting line; -1 when the
// reference is used up.
int NextReferenceLine(const Tape& tape, int j, int end) {
    while (j < end && tape.Line(j).kind == kKindSetting) ++j;
    return j < end ? j : -1;
}

void MarkAgainstReference(Tape& tape, int start, int referenceStart) {
    int j = referenceStart;
    for (int i = start; i < tape.Count(); ++i) {
        TapeLine& line = *tape.MutableLine(i);
        if (EndsComparedLines(line)) return;
        if (line.kind == kKindSetting) continue;
        j = NextReferenceLine(tape, j, start);
        if (j < 0) return;
        const TapeLine& reference = tape.Line(j);
        if (reference.kind == kKindRecalcInfo) return;
        line.kind = LinesMatch(line, reference) ? kKindMatched : kKindPlain;
        ++j;
    }
}

template <typename Predicate>
int FirstLineFrom(const Tape& tape, int from, Predicate matches) {
    for (int i = from < 0 ? 0 : from; i < tape.Count(); ++i) {
        if (matches(tape.Line(i))) return i;
    }
    return tape.Count();  // one past the last line
}

bool IsTotal(const TapeLine& line) { return IsTotalLineCode(line.code); }
bool IsSeparator(const TapeLine& line) { return line.code == kCodeSeparator; }

// After a clear or an error the next calculation was not compared with this one.
bool BreaksComparison(int code) {
    return IsCodeIn(code, {opcode::kClear, opcode::kClearAll, kCodeErrorMarkTotal, error::kOverflow});
}

int NextRegion(const Tape& tape, int start) {
    int ownTotal = FirstLineFrom(tape, start, IsTotal);
    if (ownTotal >= tape.Count()) ownTotal = start;
    const int nextSeparator = FirstLineFrom(tape, ownTotal, IsSeparator);
    const int nextTotal = FirstLineFrom(tape, nextSeparator, IsTotal);
    for (int i = nextTotal; i > start; --i) {
        const int code = tape.Line(i).code;
        if (code == kCodeSeparator) return i + 1;
        if (BreaksComparison(code)) return -1;
    }
    return nextTotal;
}

}  // namespace

int RemarkFrom(Tape& tape, int start) {
    const int total = FindTotalAtOrBelow(tape, start);
    if (total >= 0) MarkAgainstReference(tape, start, CalculationStartOfTotal(tape, total));
    return NextRegion(tape, start);
}

void RemarkAfterRecalculation(Tape& tape, int start) {
    const int next = RemarkFrom(tape, start);
    if (next >= 0) RemarkFrom(tape, next);
}

}  // namespace nubra

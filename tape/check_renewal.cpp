#include "tape/check_renewal.h"

#include "tape/total_lines.h"

namespace nubra {
namespace {

// Where the search for the reference total starts: the last line when the last calculation
// holds a total, else the first line of that calculation (which is still being entered).
int ReferenceSearchStart(const Tape& tape) {
    int i = tape.Count() - 1;
    bool passedTotal = false;
    for (; i >= 0 && tape.Line(i).code != kCodeSeparator; --i) {
        if (IsTotalLineCode(tape.Line(i).code)) passedTotal = true;
    }
    return passedTotal ? tape.Count() - 1 : i + 1;
}

}  // namespace

void RenewCheckReference(CheckState& check, const Tape& tape) {
    const int total = FindTotalAtOrBelow(tape, ReferenceSearchStart(tape));
    if (total < 0) {
        CheckReset(check);
        return;
    }
    check.refStart = CalculationStartOfTotal(tape, total);
    check.refLength = total - check.refStart + 1;
    check.refPointer = check.refStart + check.entryCount;
}

}  // namespace nubra

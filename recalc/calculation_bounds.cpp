/*
 * Finds a calculation by scanning from the cursor towards both ends of the tape until a separator
 * stops it. The other functions take the resulting inclusive range and judge whether that
 * calculation is finished or is the tape's last.
 */
#include "recalc/calculation_bounds.h"

#include <algorithm>

namespace nubra {

CalculationBounds FindCalculation(const Tape& tape, int cursor) {
    CalculationBounds bounds;
    const int from = std::clamp(cursor, 0, tape.Count());
    bounds.first = 0;
    for (int i = from - 1; i >= 0; --i) {
        if (tape.Line(i).kind == kKindSeparator) {
            bounds.first = i + 1;
            break;
        }
    }
    bounds.last = tape.Count() - 1;
    for (int i = from; i < tape.Count(); ++i) {
        if (tape.Line(i).code == kCodeSeparator) {
            bounds.last = i - 1;
            break;
        }
    }
    const int lastKind = tape.Line(bounds.last).kind;
    bounds.wasRecalculated = lastKind == kKindRecalcInfo || lastKind == kKindFirstRun;
    return bounds;
}

// One closing line anywhere in the range is enough; an empty range counts as not closed.
bool IsClosedCalculation(const Tape& tape, const CalculationBounds& bounds) {
    for (int i = bounds.first; i <= bounds.last; ++i) {
        const TapeLine& line = tape.Line(i);
        if (line.kind == kKindRecalcInfo) return true;
        if (IsCodeIn(line.code, {opcode::kPercent, opcode::kMemoryPlus, opcode::kMemoryMinus, opcode::kClear,
                                 opcode::kClearAll, opcode::kEquals, kCodeTotal, kCodeTotalToGrandTotal})) {
            return true;
        }
    }
    return false;
}

bool IsLastCalculation(const Tape& tape, const CalculationBounds& bounds) {
    return bounds.last >= tape.Count() - 1;
}

}  // namespace nubra

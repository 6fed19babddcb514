// Which lines of the tape form the calculation that holds the tape window's cursor.
#pragma once

#include "tape/tape.h"

namespace nubra {

struct CalculationBounds {
    int first = 0;  // the line after the calculation's separator
    int last = 0;   // the line before the next separator, or the last line of the tape
    bool wasRecalculated = false;  // it ends with the notes of an earlier recalculation
};

// The calculation around `cursor`. The cursor may stand one past the last line (the window
// keeps its index after the last line was deleted); the calculation is then the last one.
CalculationBounds FindCalculation(const Tape& tape, int cursor);

// A calculation is finished when it holds a total, a clear or the notes of a recalculation;
// otherwise it is the one still being entered.
bool IsClosedCalculation(const Tape& tape, const CalculationBounds& bounds);

// No calculation follows it on the tape: only this one can be the engine's calculation in
// progress.
bool IsLastCalculation(const Tape& tape, const CalculationBounds& bounds);

}  // namespace nubra

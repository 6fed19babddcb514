// The calculation around a tape line as text, one rendered line after another with CR LF
// between them: what the popups show of the tape window's cursor line.
#pragma once

#include <string>

#include "tape/tape.h"

namespace nubra {

// The tape indexes of the calculation around `cursor`, as CalculationText takes them; last <
// first when there is no line.
struct LineRange {
    int first = 0;
    int last = -1;
};
LineRange CalculationRange(const Tape& tape, int cursor);

// From the line after the separator before `cursor` to the line before the next separator at
// or after it. Shift-JIS, no line break at the end; empty for an empty tape.
std::string CalculationText(const Tape& tape, int cursor, int makerStyle);

}  // namespace nubra

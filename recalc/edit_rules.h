// What the tape window lets the user edit, and the number text an edit may carry.
#pragma once

#include <string>
#include <string_view>

#include "tape/check.h"
#include "tape/tape.h"

namespace nubra {

// Change, add and delete are offered on lines of %, + - x /, =, the sign changes and a
// recalculated subtotal.
bool IsEditableLineCode(int code);

// The calculation holding `cursor` is the one still being entered (the keys recorded since
// the last total reach back to its start): = and % are not offered there.
bool IsCalculationBeingEntered(const Tape& tape, const CheckState& check, int cursor);

// An optional sign, then at least one character, digits and at most one point, and no more
// characters than the number field takes: the digit setting, plus one for a point and one for
// a sign. The empty text (an operator without a number) is accepted.
bool IsEditNumberText(std::string_view text, int digits);

// The text as it goes on the tape: surrounding blanks gone, leading zeros and "+" removed,
// trailing fraction zeros and point removed ("+007.50" -> "7.5", "-.5" -> "-0.5").
std::string NormaliseEditText(std::string_view text);

// The cursor line is the only line of its calculation other than setting lines (counted up to
// the next separator or recalculation note): deleting it would leave an empty calculation.
bool IsOnlyLineOfCalculation(const Tape& tape, int cursor);

}  // namespace nubra

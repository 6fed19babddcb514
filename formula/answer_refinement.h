// Answers whose every shown digit is right.
//
// The evaluation at the module limits keeps five fraction digits beyond the answer's. A step
// that works on a value an earlier step cut can magnify the cut far beyond them (pi x 1234567
// moves it seven places up, pi^100 about fifty), so such a calculation is evaluated again with
// 10, 30, 70 and 150 more fraction digits, and at most the decimal operations' largest
// fraction limit, until two evaluations in a row show the same digits; the later of the two
// gives the answer.
//
// The errors are those of the first evaluation alone. A later one that ends in an error (a
// difference that is zero at one precision only, a rebuilt formula grown too long) ends the
// refinement, and the most precise answer so far stands. So does the answer at the largest
// limit when no two evaluations agreed: the true value then lies on a truncation boundary
// (sin(1)^2+cos(1)^2 is exactly 1, each precision lands on one side or the other) or the cut
// is magnified beyond what 192 fraction digits hold.
#pragma once

#include "formula/formula_evaluation.h"

namespace nubra {

// Replaces `answer` (the evaluation of `canonical` at I + 5 and D + 5) by the answer of the
// refined evaluations, cut to D + 5 fraction digits as the first evaluation writes it. Each
// repetition works in `answer`, the working text of the calculation.
void RefineAnswer(FormulaText& answer, std::string_view canonical, const FormulaDigits& digits);

}  // namespace nubra

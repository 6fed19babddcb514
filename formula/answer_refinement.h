// Answers whose every shown digit is right.
//
// The evaluation at the module limits keeps five fraction digits beyond the answer's and
// notes how far its answer may lie from the true value (precision_note.h). When every value
// within that distance truncates to the same shown digits, the answer stands as it is: most
// formulas are evaluated once. Otherwise the formula is evaluated again, once, with as many
// more fraction digits as the noted distance says the magnified cuts need (pi^100 about fifty
// more), and only when the true value lies right next to a truncation boundary (its digits
// after the last shown one all 9 or all 0 as far as the evaluation sees) with 10, 30, 70 and
// 150 more, up to the decimal operations' largest fraction limit, until the digits are proven.
//
// The errors are those of the first evaluation alone. A later one that ends in an error (a
// difference that is zero at one precision only, a rebuilt formula grown too long) ends the
// refinement, and the most precise answer so far stands. So does the answer at the largest
// limit when its digits are still not proven: the true value then lies on a truncation
// boundary (sin(1)^2+cos(1)^2 is exactly 1, each precision lands on one side or the other)
// or the cut is magnified beyond what 192 fraction digits hold.
#pragma once

#include "formula/formula_evaluation.h"

namespace nubra {

// True when every value from answer + error.below to answer + error.above truncates to the
// same `fractionDigits` fraction digits.
bool ShownDigitsProven(std::string_view answer, const ErrorInterval& error,
                       const FormulaDigits& digits);

// Keeps `answer` (the evaluation of `canonical` at I + 5 and D + 5, with `error`) when its
// shown digits are proven, else replaces it by the answer of the refined evaluations, cut to
// D + 5 fraction digits as the first evaluation writes it. Each repetition works in `answer`,
// the working text of the calculation.
void RefineAnswer(FormulaText& answer, const ErrorInterval& error, std::string_view canonical,
                  const FormulaDigits& digits);

}  // namespace nubra

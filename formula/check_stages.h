// The seven stages of the syntax check, in the order CheckFormula runs them. Each works on
// the buffer in place and records the first error in the state; later stages are not run
// once an error is recorded.
#pragma once

#include <string_view>

#include "formula/formula_error.h"
#include "formula/formula_text.h"

namespace nubra::check {

// 1: symbols and full-width characters to the formula language, comments and other
// characters dropped, parentheses balanced.
void Normalise(FormulaErrorState& state, FormulaText& text, std::string_view raw);
// 2: .5 -> 0.5, 5. -> 5.0; misplaced points.
void CompleteDecimalPoints(FormulaErrorState& state, FormulaText& text);
// 3: every run of + and - becomes one sign.
void FoldSigns(FormulaText& text);
// 4: pi -> pi(1).
void ExpandPi(FormulaErrorState& state, FormulaText& text);
// 5: sqrt -> sq, and parentheses around a root's argument.
void WrapRoots(FormulaErrorState& state, FormulaText& text);
// 6: exponent notation to plain numbers.
void ExpandExponents(FormulaErrorState& state, FormulaText& text);
// 7: names, number lengths and operator placement; parentheses for sin30 and sin-30.
void CheckTokens(FormulaErrorState& state, FormulaText& text);

}  // namespace nubra::check

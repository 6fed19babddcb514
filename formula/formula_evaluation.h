// Evaluation of a canonical formula at the precision the user chose: the innermost
// parenthesised group first, each group by operator precedence, a function name in front of
// a group applying its function. Errors are recorded with ReportFormulaError.
#pragma once

#include <string>
#include <string_view>

#include "decimal/decimal.h"
#include "formula/formula_error.h"
#include "formula/formula_text.h"
#include "formula/precision_note.h"

namespace nubra {

// Integer and fraction digits of the answer, 1 to 100 each.
struct FormulaDigits {
    int integerDigits = 56;
    int fractionDigits = 28;
};

inline constexpr int kMaxFormulaDigits = 100;
// Digits kept beyond the answer's during an evaluation.
inline constexpr int kFormulaGuardDigits = 5;

// A value of the evaluation, with room for any number the limits allow (a sign, 256 integer
// digits, a point and 192 fraction digits), so no value is ever cut: at the largest settings
// a value has at most 210 integer and 105 fraction digits, and a number as typed 300 characters.
struct FormulaValue {
    // Only the terminated text counts: the rest of the room is left as it is, so that the
    // values of an operand stack cost nothing until they are used.
    FormulaValue() {
        text[0] = '0';
        text[1] = '\0';
    }

    char text[kDecimalTextCapacity];

    std::string_view View() const { return text; }
    void Set(std::string_view value);
};

// The implicit multiplication written after a group followed by a number or a name:
// (2)3 and sin(1)2 multiply at a precedence between + and *.
inline constexpr char kImplicitMultiply = '#';

// A value's text (its room less the terminator) and the implicit multiplication after it.
inline constexpr std::size_t kLongestWrittenValue = (kDecimalTextCapacity - 1) + 1;

// The room of the evaluation's working text. Each group resolved is replaced by its value, at
// most a FormulaValue and the implicit multiplication after it, and stands for at least three
// characters of the checked formula ("(", what it holds, ")"; an empty group is refused by the
// check), except one group that runs from the start of the text when its "(" is missing. So
// the values in the text at any moment are at most length / 3 + 1, and a rebuilt formula never
// passes this limit, at any digit setting and at any precision of the refinement. The text is
// taken once per calculation, for the length of the checked formula (a short formula does not
// pay for the room of the longest); a rebuilt text beyond it is error 801.
constexpr std::size_t EvaluationTextLimitFor(std::size_t checkedLength) {
    return checkedLength + (checkedLength / 3 + 1) * kLongestWrittenValue;
}
inline constexpr std::size_t kEvaluationTextLimit = EvaluationTextLimitFor(kFormulaMaxLength);

// Replaces the canonical formula by its answer, or by a failed text; `text` is a working text
// of at least EvaluationTextLimitFor(its length) characters (a smaller one ends in error 801
// sooner). Raises the limits of the decimal operations to I + 5 and D + 5 for the evaluation
// and restores them on return.
// A division by zero anywhere ends in error 999, even after another error.
// The answer is the true value truncated, also where a step works on a value that an earlier
// step cut (answer_refinement.h); errors are those of the evaluation at I + 5 and D + 5.
void EvaluateFormula(FormulaErrorState& state, FormulaText& text, const FormulaDigits& digits);

// One evaluation of the canonical formula with the fraction limit given (the integer limit
// is I + 5); `note` (fresh for each evaluation) ends with the answer's error.
void EvaluateFormulaAt(FormulaErrorState& state, FormulaText& text, const FormulaDigits& digits, int fractionLimit,
                       PrecisionNote& note);

// Evaluates a group without parentheses (a view into `formula`), and how far its value may
// lie from the true one; false after reporting an error into `formula`.
bool EvaluateGroup(FormulaErrorState& state, FormulaText& formula, FormulaValue& out, ErrorInterval& error,
                   std::string_view group, const PrecisionNote& note);

// Evaluates the group, applies the named function and multiplies by the coefficient when
// there is one. Domain errors show the formula as it stands, at `position`.
bool ApplyFunction(FormulaErrorState& state, FormulaText& formula, FormulaValue& out, ErrorInterval& error,
                   std::string_view coefficient, int position, std::string_view group, std::string_view name,
                   const PrecisionNote& note);

// The integer-digit test and the fraction cut of the answer (nothing when an error is recorded).
void LimitAnswer(FormulaErrorState& state, FormulaText& answer, const FormulaDigits& digits);

// The answer in digit groups of 2, 3, 4 or 5 (0: unchanged), in lines of 30 or 32 columns.
std::string GroupAnswer(std::string_view answer, int grouping);

}  // namespace nubra

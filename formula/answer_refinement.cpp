#include "formula/answer_refinement.h"

#include <algorithm>

#include "decimal/decimal.h"

namespace nubra {
namespace {

// Fraction digits added to the first evaluation's limit on the first repetition; each
// further repetition doubles the addition plus ten.
constexpr int kFirstExtraDigits = 10;

int IntegerLimit(const FormulaDigits& digits) { return digits.integerDigits + kFormulaGuardDigits; }

// The value cut to `fractionDigits` fraction digits, canonical ("-0.000" is "0").
void Cut(char* out, std::size_t capacity, std::string_view value, const FormulaDigits& digits, int fractionDigits) {
    DecimalLimitsGuard limits(IntegerLimit(digits), fractionDigits);
    CanonicalNumber(out, capacity, value);
}

// True when a and b differ by less than one unit of the last shown digit. The later of two
// such evaluations is off by far less (each repetition adds at least ten digits), so its
// shown digits are the true value truncated unless that lies right at a truncation boundary.
bool Settled(std::string_view a, std::string_view b, const FormulaDigits& digits) {
    char difference[kDecimalTextCapacity];
    {
        DecimalLimitsGuard limits(IntegerLimit(digits), kMaxFractionDigitLimit);
        DecimalSub(difference, sizeof difference, a, b, 0);
    }
    Cut(difference, sizeof difference, difference, digits, digits.fractionDigits);
    return IsZeroText(difference);
}

// One more evaluation of the formula; false when it ends in an error.
bool EvaluateAgain(FormulaText& run, std::string_view canonical, const FormulaDigits& digits, int fractionLimit) {
    run.Assign(canonical);
    FormulaErrorState state;
    PrecisionNote note;
    EvaluateFormulaAt(state, run, digits, fractionLimit, note);
    return !state.failed && !IsFailedText(run.View());
}

}  // namespace

void RefineAnswer(FormulaText& answer, std::string_view canonical, const FormulaDigits& digits) {
    const int firstLimit = digits.fractionDigits + kFormulaGuardDigits;
    // An answer is one value, so the best one so far fits a value's room.
    FormulaValue best;
    best.Set(answer.View());
    for (int extra = kFirstExtraDigits, limit = 0; limit < kMaxFractionDigitLimit; extra = 2 * extra + kFirstExtraDigits) {
        limit = std::min(firstLimit + extra, kMaxFractionDigitLimit);
        if (!EvaluateAgain(answer, canonical, digits, limit)) break;
        const bool settled = Settled(best.View(), answer.View(), digits);
        best.Set(answer.View());
        if (settled) break;
    }
    // A sign the evaluation put in front of a positive answer (-(0-3) gives +3) stays.
    char cut[kDecimalTextCapacity + 1];
    const bool plus = best.text[0] == '+';
    cut[0] = '+';
    Cut(cut + 1, sizeof cut - 1, best.View(), digits, firstLimit);
    answer.Assign(plus && !IsZeroText(cut + 1) ? cut : cut + 1);
}

}  // namespace nubra

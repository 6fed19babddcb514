#include "formula/answer_refinement.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "decimal/decimal.h"

namespace nubra {
namespace {

// Fraction digits added on the first repetition when the answer lies next to a truncation
// boundary; each further repetition doubles the addition plus ten.
constexpr int kFirstExtraDigits = 10;

int IntegerLimit(const FormulaDigits& digits) { return digits.integerDigits + kFormulaGuardDigits; }

// The value cut to `fractionDigits` fraction digits, canonical ("-0.000" is "0").
void Cut(char* out, std::size_t capacity, std::string_view value, const FormulaDigits& digits,
         int fractionDigits) {
    DecimalLimitsGuard limits(IntegerLimit(digits), fractionDigits);
    CanonicalNumber(out, capacity, value);
}

// Room left for the rounding of the bounds, in units of the last shown digit.
constexpr double kMargin = 1e-9;

// The digits of |answer| after the last shown one, as a fraction of one unit of that digit.
struct Tail {
    double low;
    double high;
};

Tail TailOf(std::string_view answer, int fractionDigits) {
    const std::size_t point = answer.find('.');
    const std::size_t shownEnd = point + 1 + static_cast<std::size_t>(fractionDigits);
    if (point == std::string_view::npos || shownEnd >= answer.size()) return {0, 0};
    char text[kDecimalTextCapacity] = "0.";
    const std::size_t length = std::min(answer.size() - shownEnd, sizeof text - 3);
    std::memcpy(text + 2, answer.data() + shownEnd, length);
    const std::string_view tail(text, 2 + length);
    return {MagnitudeBelow(tail), MagnitudeAbove(tail)};
}

// True when |answer| is below one unit of the last shown digit.
bool ShownDigitsZero(std::string_view answer, int fractionDigits) {
    const std::size_t point = answer.find('.');
    const std::size_t shownEnd =
        point == std::string_view::npos ? answer.size() : point + 1 + fractionDigits;
    const std::string_view shown = answer.substr(0, std::min(shownEnd, answer.size()));
    return shown.find_first_of("123456789") == std::string_view::npos;
}

// The next fraction limit: enough digits for the noted error to fall below the answer's
// guard digits, and at least `extra` more than the last one.
int NextLimit(int limit, const ErrorInterval& error, const FormulaDigits& digits, int extra) {
    if (!error.Known()) return kMaxFractionDigitLimit;
    int next = limit + extra;
    if (error.Width() > 0) {
        const double magnified =
            std::log10(error.Width()) + digits.fractionDigits + kFormulaGuardDigits;
        next = std::max(next, limit + static_cast<int>(std::ceil(magnified)));
    }
    return std::min(next, kMaxFractionDigitLimit);
}

// One more evaluation of the formula; false when it ends in an error.
bool EvaluateAgain(FormulaText& run, std::string_view canonical, const FormulaDigits& digits,
                   int fractionLimit, PrecisionNote& note) {
    run.Assign(canonical);
    FormulaErrorState state;
    EvaluateFormulaAt(state, run, digits, fractionLimit, note);
    return !state.failed && !IsFailedText(run.View());
}

}  // namespace

bool ShownDigitsProven(std::string_view answer, const ErrorInterval& error,
                       const FormulaDigits& digits) {
    if (error.Exact() || error.truncation) return true;
    if (!error.Known()) return false;
    const double unit = std::pow(10.0, -digits.fractionDigits);
    const double below = error.below / unit;
    const double above = error.above / unit;
    if (IsZeroText(answer)) return -below < 1 - kMargin && above < 1 - kMargin;
    // The true magnitude lies between these, in units of the last shown digit, above the
    // shown digits: both must stay within the same unit. When the shown digits are all zero
    // the sign shows too ("-0.000"), so the true value must not be zero either.
    const Tail tail = TailOf(answer, digits.fractionDigits);
    const bool negative = answer[0] == '-';
    const double low = tail.low + (negative ? -above : below);
    const double high = tail.high + (negative ? -below : above);
    const double least = ShownDigitsZero(answer, digits.fractionDigits) ? kMargin : 0;
    return low >= least && high < 1 - kMargin;
}

void RefineAnswer(FormulaText& answer, const ErrorInterval& error, std::string_view canonical,
                  const FormulaDigits& digits) {
    if (ShownDigitsProven(answer.View(), error, digits)) return;
    const int firstLimit = digits.fractionDigits + kFormulaGuardDigits;
    // An answer is one value, so the best one so far fits a value's room.
    FormulaValue best;
    best.Set(answer.View());
    ErrorInterval bestError = error;
    for (int extra = kFirstExtraDigits, limit = firstLimit; limit < kMaxFractionDigitLimit;
         extra = 2 * extra + kFirstExtraDigits) {
        limit = NextLimit(limit, bestError, digits, extra);
        PrecisionNote note;
        if (!EvaluateAgain(answer, canonical, digits, limit, note)) break;
        best.Set(answer.View());
        bestError = note.Answer();
        if (ShownDigitsProven(best.View(), bestError, digits)) break;
    }
    // A sign the evaluation put in front of a positive answer (-(0-3) gives +3) stays.
    char cut[kDecimalTextCapacity + 1];
    const bool plus = best.text[0] == '+';
    cut[0] = '+';
    Cut(cut + 1, sizeof cut - 1, best.View(), digits, firstLimit);
    answer.Assign(plus && !IsZeroText(cut + 1) ? cut : cut + 1);
}

}  // namespace nubra

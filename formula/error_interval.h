// How far a value of the evaluation may lie from the true value of what it stands for: the
// true value minus the computed one lies in [below, above].
//
// The bounds are estimates in binary floating point, widened at every step so that they stay
// above the true error; they only decide whether the shown digits are proven and how many
// digits a repeated evaluation needs, never a digit of a value. An infinite bound means
// nothing is known (a floor of a value next to an integer, a logarithm of a value that may be
// zero).
//
// A cut (a function's value, a quotient, a product with more fraction digits than the limit
// keeps) truncates toward zero, so it only errs away from zero: sqrt(4)+1 is known to be 3 or
// a little more, and its digits are proven without a second evaluation.
#pragma once

#include <string_view>

#include "formula/function_names.h"

namespace nubra {

struct ErrorInterval {
    double below = 0;  // <= 0
    double above = 0;  // >= 0
    // The value is the true value truncated toward zero at the limit, nothing else: its
    // truncation to fewer digits is the true value's too.
    bool truncation = false;

    bool Exact() const { return below == 0 && above == 0; }
    double Width() const { return above > -below ? above : -below; }
    bool Known() const;
};

// Every error within +-bound.
ErrorInterval Symmetric(double bound);
// The cut of a value written as `value` at `fractionDigits` fraction digits: the true value
// lies between it and one unit of the last digit further from zero.
ErrorInterval CutOf(std::string_view value, int fractionDigits);

// The error of a step: what it carried from its operands, then its own cut.
ErrorInterval WithCut(const ErrorInterval& carried, const ErrorInterval& cut);
// The errors of a + b and a - b.
ErrorInterval Sum(const ErrorInterval& a, const ErrorInterval& b);
ErrorInterval Difference(const ErrorInterval& a, const ErrorInterval& b);
// The error of a x b without the product's own cut.
ErrorInterval ProductError(std::string_view a, const ErrorInterval& ea, std::string_view b,
                           const ErrorInterval& eb);
// The error of dividend / divisor without the quotient's own cut.
ErrorInterval QuotientError(std::string_view dividend, const ErrorInterval& dividendError,
                            std::string_view divisor, const ErrorInterval& divisorError);
// The error of base^exponent (= power, cut to units of `unit`) without the power's own cut.
ErrorInterval PowerError(std::string_view base, const ErrorInterval& baseError,
                         std::string_view exponent, const ErrorInterval& exponentError,
                         std::string_view power, double unit);
// The error of function(argument) (= value, cut to units of `unit`) carried from the
// argument's error, without the value's own cut.
ErrorInterval FunctionError(FormulaFunction function, std::string_view argument,
                            const ErrorInterval& argumentError, std::string_view value,
                            double unit);

// Upper and lower bounds of |number| for a number text ("-12.5", "0.003").
double MagnitudeAbove(std::string_view number);
double MagnitudeBelow(std::string_view number);

}  // namespace nubra

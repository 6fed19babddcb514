// Working numbers of the elementary functions: decimal floating point on the engine's digit
// engine (base 10^9 limbs), with the precision chosen per call.
//
// The formula window shows up to 100 fraction digits of results that may have 210 integer
// digits, so a function needs up to about 330 correct significant digits plus guard digits;
// the number texts of the decimal operations stop at their fraction limit. These numbers keep
// a chosen count of significant limbs instead, wherever the point falls.
//
// Every operation truncates its result toward zero to `limbs` significant limbs (so a result
// is off by less than one unit of its last kept limb) and records whether anything non-zero
// was dropped: `exact` stays true only while every step was exact, which lets a caller tell
// an exact 2^10 or 0.25 from an approximation that merely looks short.
#pragma once

#include <cstdint>
#include <string_view>

#include "decimal/decimal_digits.h"

namespace nubra::wide {

inline constexpr int kLimbDigits = digits::kDigitsPerLimb;
// The largest working precision in limbs: products, shifted dividends and radicands of this
// many limbs still fit the digit engine's capacity.
inline constexpr int kMaxLimbs = 60;

struct Wide {
    digits::Whole mantissa;  // the magnitude is mantissa x 10^(9 x exponent)
    int exponent = 0;
    bool negative = false;
    bool exact = true;  // no non-zero digit was dropped on the way to this value

    bool IsZero() const { return mantissa.IsZero(); }
    // Position of the highest limb: |value| < 10^(9 x Top()) and, when non-zero,
    // |value| >= 10^(9 x (Top() - 1)).
    int Top() const { return exponent + mantissa.size; }
};

Wide FromInteger(std::int64_t value);
// Reads an optional sign, digits and at most one point. False when the text is not a number
// of that form or does not fit the digit engine.
bool FromText(Wide& out, std::string_view text);
// Marks a value as an approximation (a constant cut from its stored digits).
inline Wide Inexact(Wide value) {
    value.exact = false;
    return value;
}

// Writes the value truncated toward zero to `fractionDigits` fraction digits, canonical
// ("0" for zero, no trailing zeros). "EF" when the integer part has more than maxIntegerDigits
// digits. out must hold digits::kMaxDecimalDigits + 8 bytes.
void ToTruncatedText(char* out, const Wide& value, int fractionDigits, int maxIntegerDigits);

Wide Negate(Wide value);
Wide Abs(Wide value);
Wide Truncate(const Wide& value, int limbs);

Wide Add(const Wide& a, const Wide& b, int limbs);
Wide Sub(const Wide& a, const Wide& b, int limbs);
Wide Mul(const Wide& a, const Wide& b, int limbs);
// b must not be zero.
Wide Div(const Wide& a, const Wide& b, int limbs);
Wide MulSmall(const Wide& a, std::uint32_t factor, int limbs);
// divisor in 1 .. 10^9 - 1.
Wide DivSmall(const Wide& a, std::uint32_t divisor, int limbs);
// a must not be negative.
Wide Sqrt(const Wide& a, int limbs);

// Signed comparison: -1, 0, +1.
int Compare(const Wide& a, const Wide& b);
int CompareMagnitude(const Wide& a, const Wide& b);

// The integer part (truncation toward zero) and the nearest integer (halves away from zero).
Wide IntegerPart(const Wide& value);
Wide NearestInteger(const Wide& value);
// True when the value has no fraction part.
bool IsInteger(const Wide& value);
// The value as a 64-bit integer; false when it is not an integer or |value| >= 10^18.
bool ToInt64(const Wide& value, std::int64_t& out);
// The decimal exponent of the leading digit: 0 for 1..9.99, 2 for 123, -2 for 0.05.
// Zero gives a very small number.
int LeadingDigitExponent(const Wide& value);
// 10^k as a value, k from -1000 to 1000.
Wide PowerOfTen(int k);

// The working precision that holds `digits` significant digits beyond the leading limb.
inline int LimbsForDigits(int digitCount) { return (digitCount + kLimbDigits - 1) / kLimbDigits + 1; }

}  // namespace nubra::wide

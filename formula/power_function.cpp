// x^y.
//
// Integer exponents multiply exactly by binary powering wherever the exact power fits the
// working precision (2^100, 1.5^20), and otherwise keep relative precision; a negative
// exponent divides 1 by the power. Other exponents go through e^(y ln x). Because the true
// value of x^(p/q) can be a short decimal (9^0.5 = 3, 4^1.5 = 8) that an approximation
// would show as 2.999..., a result next to a short decimal c is checked exactly
// (c^q = x^p) before it is trusted.
#include <algorithm>

#include "decimal/decimal.h"
#include "formula/elementary_functions.h"
#include "formula/function_argument.h"
#include "formula/stored_constants.h"
#include "formula/truncated_result.h"
#include "formula/wide_functions.h"

namespace nubra {
namespace {

using wide::Wide;

// Integer exponents up to this size are multiplied out; larger ones (only possible as
// negative exponents, or on bases next to 1) go through the exponential.
constexpr std::int64_t kLargestMultipliedExponent = 1000;
// Denominators q tried when looking for an exact x^(p/q).
constexpr std::int64_t kLargestExactDenominator = 1000;

bool IsOdd(const Wide& integer) {
    if (integer.IsZero() || integer.exponent > 0) return false;
    return integer.mantissa.limb[0] % 2 == 1;
}

// Significant decimal digits of a value (its digits from the first to the last non-zero one).
int SignificantDigits(const Wide& v) {
    if (v.IsZero()) return 0;
    std::uint32_t low = v.mantissa.limb[0];
    int trailing = 0;
    while (low % 10 == 0) {
        low /= 10;
        ++trailing;
    }
    return (v.mantissa.size - 1) * wide::kLimbDigits + wide::LeadingDigitExponent(wide::FromInteger(v.mantissa.limb[v.mantissa.size - 1])) + 1 - trailing;
}

// x^n, n >= 0 an integer below 2^63: exact when the exact power fits the limbs available.
Wide MultipliedPower(const Wide& x, std::uint64_t n, int limbs) {
    const std::int64_t exactDigits = static_cast<std::int64_t>(SignificantDigits(x)) * static_cast<std::int64_t>(n);
    int w = limbs + 1;
    if (exactDigits <= (wide::kMaxLimbs - 2) * wide::kLimbDigits) {
        w = std::max(w, wide::LimbsForDigits(static_cast<int>(exactDigits)) + 1);
    }
    return wide::IntPower(x, n, w);
}

// e^(y ln |x|) for x != 0.
Wide ExponentialPower(const Wide& x, const Wide& y, int limbs) {
    const int w = limbs + 1;
    // The product's absolute error is |y| times that of the logarithm.
    const int lnLimbs = std::min(w + std::max(y.Top(), 0) + 1, wide::kMaxLimbs);
    const Wide exponent = wide::Mul(y, wide::Ln(wide::Abs(x), lnLimbs), lnLimbs);
    return wide::Exp(exponent, w);
}

// log10 |x^y|, roughly: enough to tell overflow and vanishing and to size the precision.
// The logarithm keeps as many of x's digits as y's size can magnify into the estimate, so
// that a base next to 1 is not taken for 1 under a large exponent.
Wide MagnitudeEstimate(const Wide& x, const Wide& y) {
    constexpr int kRough = 3;
    const int magnified = std::min(x.mantissa.size, std::max(y.Top(), 0) + 1);
    const Wide lnX = wide::Ln(wide::Abs(x), std::min(magnified + kRough, wide::kMaxLimbs));
    return wide::Div(wide::Mul(y, lnX, kRough), wide::Ln10(kRough), kRough);
}

// The smallest q = 2^a 5^b up to the limit with y q an integer, and p = y q; false if none.
bool ExponentAsFraction(const Wide& y, std::int64_t& p, std::int64_t& q) {
    for (q = 1; q <= kLargestExactDenominator; ++q) {
        std::int64_t rest = q;
        while (rest % 2 == 0) rest /= 2;
        while (rest % 5 == 0) rest /= 5;
        if (rest != 1) continue;
        const Wide scaled = wide::MulSmall(y, static_cast<std::uint32_t>(q), wide::kMaxLimbs);
        if (wide::IsInteger(scaled) && wide::ToInt64(scaled, p)) return true;
    }
    return false;
}

// A short decimal c next to the approximation v with c^q = x^p exactly; false if there is
// none.
bool ExactRationalPower(const Wide& x, const Wide& y, const Wide& v, int fractionDigits, Wide& c) {
    std::int64_t p = 0;
    std::int64_t q = 0;
    if (x.negative || !ExponentAsFraction(y, p, q)) return false;
    const Wide scale = wide::PowerOfTen(fractionDigits);
    const int w = wide::kMaxLimbs;
    Wide digits = wide::NearestInteger(wide::Mul(v, scale, w));
    digits.exact = true;  // the candidate is a number in its own right, not an approximation
    c = wide::Div(digits, scale, w);
    if (!c.exact || c.IsZero()) return false;
    const std::uint64_t absP = static_cast<std::uint64_t>(p < 0 ? -p : p);
    const Wide cq = wide::IntPower(c, static_cast<std::uint64_t>(q), w);
    const Wide xp = wide::IntPower(x, absP, w);
    if (!cq.exact || !xp.exact) return false;
    // x^(-p/q) = c  <=>  c^q x^p = 1.
    if (p < 0) {
        const Wide product = wide::Mul(cq, xp, w);
        return product.exact && wide::Compare(product, wide::FromInteger(1)) == 0;
    }
    return wide::Compare(cq, xp) == 0;
}

void WriteIntegerPower(char* out, std::size_t capacity, const Wide& x, const Wide& y, int magnitude) {
    std::int64_t n = 0;
    wide::ToInt64(y, n);
    const std::uint64_t absN = static_cast<std::uint64_t>(n < 0 ? -n : n);
    wide::WriteTruncated(out, capacity, magnitude, [&](int limbs) {
        const Wide power = MultipliedPower(x, absN, limbs);
        return n >= 0 ? power : wide::Div(wide::FromInteger(1), power, limbs + 1);
    });
}

void WriteExponentialPower(char* out, std::size_t capacity, const Wide& x, const Wide& y, int magnitude) {
    const bool negative = x.negative && IsOdd(y);
    const auto compute = [&](int limbs) {
        const Wide v = ExponentialPower(x, y, limbs);
        return negative ? wide::Negate(v) : v;
    };
    const wide::OutputLimits limits = wide::CurrentOutputLimits();
    const int firstLimbs = wide::StartingLimbs(magnitude);
    const Wide first = compute(firstLimbs);
    Wide exact;
    if (!wide::IsInteger(y) && ExactRationalPower(x, y, first, limits.fractionDigits, exact)) {
        return wide::WriteValue(out, capacity, exact);
    }
    if (wide::IsSettled(first, firstLimbs, limits)) return wide::WriteValue(out, capacity, first);
    wide::WriteTruncated(out, capacity, magnitude, compute);
}

}  // namespace

PowerOutcome DecimalPower(char* out, std::size_t capacity, std::string_view x, std::string_view y) {
    Wide base;
    Wide exponent;
    if (!wide::ReadArgument(x, base) || !wide::ReadArgument(y, exponent)) {
        CanonicalNumber(out, capacity, "EF");
        return PowerOutcome::kValue;
    }
    const bool integerExponent = wide::IsInteger(exponent);
    if (base.negative && !integerExponent) return PowerOutcome::kNegativeBase;
    if (exponent.IsZero()) {
        CanonicalNumber(out, capacity, "1");
        return PowerOutcome::kValue;
    }
    if (base.IsZero()) {
        if (!exponent.negative) {
            CanonicalNumber(out, capacity, "0");
            return PowerOutcome::kValue;
        }
        CurrentDecimalLimits().divideByZero = true;
        CanonicalNumber(out, capacity, "0");
        return PowerOutcome::kZeroToNegative;
    }
    if (wide::CompareMagnitude(base, wide::FromInteger(1)) == 0) {
        CanonicalNumber(out, capacity, base.negative && IsOdd(exponent) ? "-1" : "1");
        return PowerOutcome::kValue;
    }
    const wide::OutputLimits limits = wide::CurrentOutputLimits();
    const Wide estimate = MagnitudeEstimate(base, exponent);
    if (wide::Compare(estimate, wide::FromInteger(limits.maxIntegerDigits + 2)) > 0) {
        CanonicalNumber(out, capacity, "EF");
        return PowerOutcome::kValue;
    }
    if (wide::Compare(estimate, wide::FromInteger(-limits.fractionDigits - 2)) < 0) {
        CanonicalNumber(out, capacity, "0");
        return PowerOutcome::kValue;
    }
    std::int64_t magnitude = 0;
    wide::ToInt64(wide::NearestInteger(estimate), magnitude);
    std::int64_t n = 0;
    if (integerExponent && wide::ToInt64(exponent, n) && n <= kLargestMultipliedExponent && n >= -kLargestMultipliedExponent) {
        WriteIntegerPower(out, capacity, base, exponent, static_cast<int>(magnitude));
    } else {
        WriteExponentialPower(out, capacity, base, exponent, static_cast<int>(magnitude));
    }
    return PowerOutcome::kValue;
}

}  // namespace nubra

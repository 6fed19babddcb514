// Natural and common logarithm and the exponential.
//
// ln: x = y 2^k with y in [sqrt(2)/2, sqrt(2)); y is divided by the nearest stored
// (d + n)/d for d = 16, 256 and 4096 in turn, which brings it within 1/8000 of 1, and
// ln y = the stored logarithms + 2 atanh z with z = (y - 1)/(y + 1), a series in z^2.
// exp: x = k ln 2 + r with |r| <= ln 2 / 2; the same stored logarithms taken off r leave
// a rest below 1/8000, whose series needs few terms, and e^x = 2^k x the steps' (d + n)/d
// x e^rest, the steps multiplied in by small integers. The working precision covers the
// result's integer digits, so large results keep their fraction digits.
#include <algorithm>
#include <cmath>

#include "decimal/decimal.h"
#include "formula/elementary_functions.h"
#include "formula/function_argument.h"
#include "formula/logarithm_table.h"
#include "formula/stored_constants.h"
#include "formula/truncated_result.h"
#include "formula/wide_functions.h"

namespace nubra {
namespace wide {
namespace {

// 2 atanh z = ln((1 + z)/(1 - z)) = 2 (z + z^3/3 + z^5/5 ...).
Wide TwiceAtanh(const Wide& z, int w) {
    return MulSmall(OddPowerSeries(z, w, false), 2, w);
}

// The terms t^0 .. t^(count - 1) of e^t that reach w limbs below 1, from |t| < 10^(lead + 1).
int ExpTermCount(const Wide& t, int w) {
    const double lead = LeadingDigitExponent(t) + 1;
    const double floor = -static_cast<double>(kLimbDigits) * (w + 1);
    double logTerm = 0;  // log10 of |t|^n / n!
    int n = 1;
    for (; logTerm >= floor; ++n) logTerm += lead - std::log10(static_cast<double>(n));
    return n;
}

constexpr int kLargestExpBlock = 12;

// e^t for |t| < 1/1000 in blocks of m terms: the powers t .. t^m are made once, and each
// block costs one multiplication by t^m; inside a block the terms only divide by small
// integers, from the highest down (acc = t^i + acc / (jm + i + 1)).
Wide ExpSeries(const Wide& t, int w) {
    if (t.IsZero()) return FromInteger(1);
    const int count = ExpTermCount(t, w);
    const int m = std::clamp(static_cast<int>(std::ceil(std::sqrt(count))), 2, kLargestExpBlock);
    Wide powers[kLargestExpBlock + 1];
    powers[0] = FromInteger(1);
    powers[1] = t;
    for (int i = 2; i <= m; ++i) powers[i] = Mul(powers[i - 1], t, w);
    Wide sum;  // the blocks above the current one, as a series starting at 1
    for (int j = (count + m - 1) / m - 1; j >= 0; --j) {
        Wide acc = sum.IsZero() ? sum : Mul(powers[m], sum, w);
        for (int i = m; i >= 1; --i) {
            acc = Add(powers[i - 1], DivSmall(acc, static_cast<std::uint32_t>(j * m + i), w), w);
        }
        sum = acc;
    }
    return sum;
}

// |value| below 1 as a double, from its top limbs.
double ApproximateFraction(const Wide& value) {
    double v = 0;
    for (int k = -1; k >= -3; --k) {
        const int i = k - value.exponent;
        if (i >= 0 && i < value.mantissa.size) v += value.mantissa.limb[i] * std::pow(1e-9, -k);
    }
    return value.negative ? -v : v;
}

// The step n of e^r - 1 in units of 1/d nearest to the estimate: any n within the table
// keeps the result right, a near one leaves a small rest.
int NearestExpStep(const Wide& r, const LogarithmStep& s) {
    const long n = std::lround(std::expm1(ApproximateFraction(r)) * s.denominator);
    return static_cast<int>(std::clamp<long>(n, s.lowest, s.highest));
}

// ln 10 / 1000 rounded up, for bounds that must never cut a representable result.
constexpr std::int64_t kLn10Milli = 2303;

}  // namespace

Wide Ln(const Wide& x, int w) {
    int k = HalvingCount(x, w);
    Wide y = ScaleByPowerOfTwo(x, -k, w);
    if (CompareMagnitude(y, DivSmall(Sqrt2(w), 2, w)) < 0) {
        y = MulSmall(y, 2, w);
        --k;
    }
    const Wide one = FromInteger(1);
    Wide stored;  // the sum of the stored logarithms divided out of y
    for (int step = 0; step < kLogarithmStepCount; ++step) {
        const LogarithmStep& s = kLogarithmSteps[step];
        std::int64_t n = 0;
        ToInt64(NearestInteger(MulSmall(Sub(y, one, w + 1), s.denominator, w + 1)), n);
        n = std::clamp<std::int64_t>(n, s.lowest, s.highest);
        if (n == 0) continue;
        // y d / (d + n), with d + n below 2^32
        const auto divisor = static_cast<std::uint32_t>(static_cast<std::int64_t>(s.denominator) + n);
        y = DivSmall(MulSmall(y, s.denominator, w + 1), divisor, w + 1);
        stored = Add(stored, StepLogarithm(step, static_cast<int>(n), w + 1), w + 1);
    }
    const Wide z = Div(Sub(y, one, w + 1), Add(y, one, w + 1), w);
    const Wide lnY = Add(stored, z.IsZero() ? z : TwiceAtanh(z, w), w + 1);
    if (k == 0) return Truncate(lnY, w);
    return Add(Mul(FromInteger(k), Ln2(w + 1), w + 1), lnY, w);
}

Wide Exp(const Wide& x, int w) {
    if (x.IsZero()) return FromInteger(1);
    const int guess = std::max(x.Top(), 1) + 2;
    std::int64_t k = 0;
    ToInt64(NearestInteger(Div(x, Ln2(guess), guess)), k);
    const int reduction = w + 2;
    Wide r = Sub(x, Mul(FromInteger(k), Ln2(reduction), reduction), reduction);
    int steps[kLogarithmStepCount] = {};
    for (int step = 0; step < kLogarithmStepCount; ++step) {
        steps[step] = NearestExpStep(r, kLogarithmSteps[step]);
        if (steps[step] != 0) r = Sub(r, StepLogarithm(step, steps[step], reduction), reduction);
    }
    Wide e = ExpSeries(r, w + 1);
    for (int step = 0; step < kLogarithmStepCount; ++step) {
        if (steps[step] == 0) continue;
        const std::uint32_t d = kLogarithmSteps[step].denominator;
        e = DivSmall(MulSmall(e, static_cast<std::uint32_t>(static_cast<int>(d) + steps[step]), w + 1), d, w + 1);
    }
    return Truncate(ScaleByPowerOfTwo(e, static_cast<int>(k), w + 1), w);
}

ExpRange ExpRangeOf(const Wide& x, int maxIntegerDigits, int fractionDigits) {
    const Wide above = FromInteger(static_cast<std::int64_t>(maxIntegerDigits) * kLn10Milli / 1000 + 2);
    const Wide below = FromInteger(-(static_cast<std::int64_t>(fractionDigits) + 1) * kLn10Milli / 1000 - 2);
    if (Compare(x, above) > 0) return ExpRange::kOverflows;
    if (Compare(x, below) < 0) return ExpRange::kVanishes;
    return ExpRange::kFits;
}

int ExpMagnitudeDigits(const Wide& x) {
    std::int64_t whole = 0;
    ToInt64(IntegerPart(x), whole);
    return static_cast<int>(whole * 4343 / 10000) + 1;
}

}  // namespace wide

using wide::Wide;

void DecimalLn(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    if (wide::Compare(a, wide::FromInteger(1)) == 0) return CanonicalNumber(out, capacity, "0");
    wide::WriteTruncated(out, capacity, 3, [&](int limbs) { return wide::Ln(a, limbs + 1); });
}

void DecimalLog10(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    // Powers of ten are the only arguments with a rational (here: integer) logarithm.
    if (a.mantissa.size == 1) {
        const std::uint32_t top = a.mantissa.limb[0];
        std::uint32_t power = 1;
        while (power < top) power *= 10;
        if (power == top) {
            return wide::WriteValue(out, capacity, wide::FromInteger(wide::LeadingDigitExponent(a)));
        }
    }
    wide::WriteTruncated(out, capacity, 3, [&](int limbs) {
        const int w = limbs + 1;
        return wide::Div(wide::Ln(a, w), wide::Ln10(w + 1), w);
    });
}

void DecimalExp(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    const wide::OutputLimits limits = wide::CurrentOutputLimits();
    switch (wide::ExpRangeOf(a, limits.maxIntegerDigits, limits.fractionDigits)) {
        case wide::ExpRange::kOverflows: return CanonicalNumber(out, capacity, "EF");
        case wide::ExpRange::kVanishes: return CanonicalNumber(out, capacity, "0");
        case wide::ExpRange::kFits: break;
    }
    wide::WriteTruncated(out, capacity, wide::ExpMagnitudeDigits(a), [&](int limbs) { return wide::Exp(a, limbs + 1); });
}

}  // namespace nubra

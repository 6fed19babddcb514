// Natural and common logarithm and the exponential.
//
// ln: x = y 2^k with y in [sqrt(2)/2, sqrt(2)); y is divided by the nearest stored
// (d + n)/d for d = 16, 256 and 4096 in turn, which brings it within 1/8000 of 1, and
// ln y = the stored logarithms + 2 atanh z with z = (y - 1)/(y + 1), a series in z^2.
// exp: x = k ln 2 + r with |r| <= ln 2 / 2; e^r is the series of r / 1024 squared ten times,
// and e^x = e^r 2^k. The working precision covers the result's integer digits, so large
// results keep their fraction digits.
#include <algorithm>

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

constexpr int kExpSquarings = 10;
constexpr std::uint32_t kExpScale = 1u << kExpSquarings;

// 2 atanh z = ln((1 + z)/(1 - z)) = 2 (z + z^3/3 + z^5/5 ...).
Wide TwiceAtanh(const Wide& z, int w) {
    return MulSmall(OddPowerSeries(z, w, false), 2, w);
}

// e^t for small t: 1 + t + t^2/2! + ...
Wide ExpSeries(const Wide& t, int w) {
    Wide sum = Add(FromInteger(1), t, w);
    Wide term = t;
    for (std::uint32_t n = 2;; ++n) {
        const int limbs = TermLimbs(term, sum, w);
        term = DivSmall(Mul(term, t, limbs), n, limbs);
        if (Negligible(term, sum, w)) break;
        sum = Add(sum, term, w);
    }
    return sum;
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
    const Wide r = Sub(x, Mul(FromInteger(k), Ln2(reduction), reduction), reduction);
    Wide e = ExpSeries(DivSmall(r, kExpScale, w + 1), w + 1);
    for (int i = 0; i < kExpSquarings; ++i) e = Mul(e, e, w + 1);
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

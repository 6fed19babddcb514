// Arctangent, arcsine and arccosine.
//
// atan: arguments above 1 in magnitude go through pi/2 - atan(1/x); then two steps
// atan x = atan(k/d) + atan((d x - k) / (d + k x)), with k/d the nearest of the stored
// k/32 and then of the stored k/2048, bring the argument below 1/4096, where the series
// x - x^3/3 + x^5/5 ... needs few terms. No square root and one division per step.
// asin: atan(x / sqrt(1 - x^2)) up to |x| = 1/2; beyond, pi/2 - 2 asin(sqrt((1 - |x|)/2)),
// which stays exact up to |x| = 1 where 1 - x^2 would lose the digits that matter.
#include "decimal/decimal.h"
#include "formula/arctangent_table.h"
#include "formula/elementary_functions.h"
#include "formula/function_argument.h"
#include "formula/stored_constants.h"
#include "formula/truncated_result.h"
#include "formula/wide_functions.h"

namespace nubra {
namespace wide {
namespace {

Wide Fraction(std::int64_t numerator, std::uint32_t denominator, int w) {
    return DivSmall(FromInteger(numerator), denominator, w);
}

Wide AtanSeries(const Wide& x, int w) { return OddPowerSeries(x, w, true); }

// One reduction step: the nearest k to d x and t = (d x - k) / (d + k x), so that
// atan x = atan(k/d) + atan t with |t| <= 1/(2d). k is 0 and t is x when x is already
// that small.
struct Reduced {
    int k = 0;
    Wide t;
};

Reduced ReducedBy(const Wide& x, std::uint32_t d, int w) {
    Reduced r;
    const Wide scaled = MulSmall(x, d, w + 1);
    std::int64_t k = 0;
    ToInt64(NearestInteger(scaled), k);
    r.k = static_cast<int>(k);
    if (r.k == 0) {
        r.t = x;
        return r;
    }
    const auto steps = static_cast<std::uint32_t>(r.k < 0 ? -r.k : r.k);
    // k x is never negative: k has the sign of x.
    const Wide denominator = Add(FromInteger(d), MulSmall(Abs(x), steps, w + 1), w + 1);
    // t only feeds the series, never an exact result: no multiplication proves it exact.
    r.t = Div(Inexact(Sub(scaled, FromInteger(r.k), w + 1)), denominator, w);
    return r;
}

Wide WithSign(Wide value, bool negative) { return negative ? Negate(value) : value; }

// atan of 0 <= x <= 1.
Wide AtanUpToOne(const Wide& x, int w) {
    const Reduced coarse = ReducedBy(x, kCoarseDenominator, w);
    const Reduced fine = ReducedBy(coarse.t, kFineDenominator, w);
    Wide sum = fine.t.IsZero() ? fine.t : AtanSeries(fine.t, w);
    if (fine.k != 0) sum = Add(sum, WithSign(FineArctangent(fine.k < 0 ? -fine.k : fine.k, w + 1), fine.k < 0), w + 1);
    if (coarse.k != 0) sum = Add(sum, CoarseArctangent(coarse.k, w + 1), w + 1);
    return sum;
}

// asin of 0 <= x <= 1/2.
Wide AsinUpToHalf(const Wide& x, int w) {
    if (x.IsZero()) return x;
    const Wide cosine = Sqrt(Sub(FromInteger(1), Mul(x, x, w), w), w);
    return AtanUpToOne(Div(x, cosine, w), w);
}

}  // namespace

Wide Atan(const Wide& x, int w) {
    if (x.IsZero()) return x;
    const Wide one = FromInteger(1);
    Wide a = Abs(x);
    Wide r;
    if (CompareMagnitude(a, one) > 0) {
        r = Sub(HalfPi(w), AtanUpToOne(Div(one, a, w), w), w);
    } else {
        r = AtanUpToOne(a, w);
    }
    return x.negative ? Negate(r) : r;
}

Wide Asin(const Wide& x, int w) {
    const Wide a = Abs(x);
    Wide r;
    if (CompareMagnitude(a, Fraction(1, 2, w)) <= 0) {
        r = AsinUpToHalf(a, w);
    } else {
        const Wide s = Sqrt(DivSmall(Sub(FromInteger(1), a, w), 2, w), w);
        r = Sub(HalfPi(w), MulSmall(AsinUpToHalf(s, w), 2, w), w);
    }
    return x.negative ? Negate(r) : r;
}

}  // namespace wide

using wide::Wide;

void DecimalAtan(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    if (a.IsZero()) return CanonicalNumber(out, capacity, "0");
    wide::WriteTruncated(out, capacity, 0, [&](int limbs) { return wide::Atan(a, limbs + 1); });
}

void DecimalAsin(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    if (a.IsZero()) return CanonicalNumber(out, capacity, "0");
    wide::WriteTruncated(out, capacity, 0, [&](int limbs) { return wide::Asin(a, limbs + 1); });
}

void DecimalAcos(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    if (wide::Compare(a, wide::FromInteger(1)) == 0) return CanonicalNumber(out, capacity, "0");
    wide::WriteTruncated(out, capacity, 0, [&](int limbs) {
        const int w = limbs + 1;
        return wide::Sub(wide::HalfPi(w), wide::Asin(a, w), w);
    });
}

}  // namespace nubra

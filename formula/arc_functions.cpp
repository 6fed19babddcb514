// Arctangent, arcsine and arccosine.
//
// atan: arguments above 1 in magnitude go through pi/2 - atan(1/x); then the half-angle
// step atan x = 2 atan(x / (1 + sqrt(1 + x^2))) brings the argument below 1/32, where the
// series x - x^3/3 + x^5/5 ... needs few terms.
// asin: atan(x / sqrt(1 - x^2)) up to |x| = 1/2; beyond, pi/2 - 2 asin(sqrt((1 - |x|)/2)),
// which stays exact up to |x| = 1 where 1 - x^2 would lose the digits that matter.
#include "decimal/decimal.h"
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

// atan of 0 <= x <= 1. The angle is kept as a ratio p/q of its tangent: halving it keeps p
// and adds the hypotenuse to q, so the halvings need one division in all.
Wide AtanUpToOne(const Wide& x, int w) {
    Wide p = x;
    Wide q = FromInteger(1);
    int halvings = 0;
    // p/q > 1/32
    while (CompareMagnitude(MulSmall(p, 32, w), q) > 0) {
        q = Add(q, Sqrt(Add(Mul(p, p, w), Mul(q, q, w), w), w), w);
        ++halvings;
    }
    return ScaleByPowerOfTwo(AtanSeries(halvings == 0 ? x : Div(p, q, w), w), halvings, w);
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

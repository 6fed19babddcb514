// Sine, cosine and tangent.
//
// The argument is reduced by the nearest multiple k of pi/2 (with pi/2 taken to as many
// digits as the argument has integer digits beyond the working precision, so that huge
// arguments keep every digit); the remainder r, |r| <= pi/4, gives sin r by its series
// after dividing it by 81, and four tripling steps sin 3t = 3 sin t - 4 sin^3 t bring it
// back. cos r = sqrt(1 - sin^2 r) is well conditioned there (cos r >= 0.7).
#include <algorithm>

#include "decimal/decimal.h"
#include "formula/elementary_functions.h"
#include "formula/function_argument.h"
#include "formula/stored_constants.h"
#include "formula/truncated_result.h"
#include "formula/wide_functions.h"

namespace nubra {
namespace wide {
namespace {

constexpr int kTriplings = 4;
constexpr std::uint32_t kTriplingScale = 81;  // 3^kTriplings

Wide SinOfReduced(const Wide& r, int w) {
    if (r.IsZero()) return r;
    const Wide t = DivSmall(r, kTriplingScale, w);
    const Wide t2 = Mul(t, t, w);
    Wide sum = t;
    Wide term = t;
    for (std::uint32_t i = 1;; ++i) {
        const int limbs = TermLimbs(term, sum, w);
        term = DivSmall(Mul(term, t2, limbs), (2 * i) * (2 * i + 1), limbs);
        if (Negligible(term, sum, w)) break;
        sum = i % 2 == 1 ? Sub(sum, term, w) : Add(sum, term, w);
    }
    const Wide three = FromInteger(3);
    for (int i = 0; i < kTriplings; ++i) {
        const Wide s2 = Mul(sum, sum, w);
        sum = Mul(sum, Sub(three, MulSmall(s2, 4, w), w), w);
    }
    return sum;
}

// k mod 4 for an integer k, in 0..3.
int Quadrant(const Wide& k) {
    if (k.IsZero() || k.exponent > 0) return 0;  // 10^9 is a multiple of 4
    const int q = static_cast<int>(k.mantissa.limb[0] % 4);
    return k.negative ? (4 - q) % 4 : q;
}

}  // namespace

SineCosine SinCos(const Wide& x, int w, TrigParts parts) {
    const int extra = std::max(x.Top(), 0) + 1;
    const int reductionLimbs = w + extra;
    const Wide halfPi = HalfPi(reductionLimbs);
    const Wide k = NearestInteger(Div(x, halfPi, extra + 1));
    const Wide r = Truncate(Sub(x, Mul(k, halfPi, reductionLimbs), reductionLimbs), w);
    const int quadrant = Quadrant(k);
    // Odd quadrants swap the two: only compute the root when the cosine of r is wanted.
    const bool needCosOfR = parts == TrigParts::kBoth || (parts == TrigParts::kSine) == (quadrant % 2 == 1);
    const Wide s = SinOfReduced(r, w);
    const Wide c = needCosOfR ? Sqrt(Sub(FromInteger(1), Mul(s, s, w), w), w) : Wide{};
    switch (quadrant) {
        case 1: return {c, Negate(s)};
        case 2: return {Negate(s), Negate(c)};
        case 3: return {Negate(c), s};
        default: return {s, c};
    }
}

}  // namespace wide

namespace {

using wide::Wide;

// The cosine limbs needed for the tangent's quotient: each limb of smallness of the cosine
// costs one limb of the quotient's precision.
int CosineShortfall(const Wide& cosine) { return cosine.IsZero() ? wide::kMaxWorkingLimbs : std::max(-cosine.Top(), 0); }

}  // namespace

void DecimalSin(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    if (a.IsZero()) return CanonicalNumber(out, capacity, "0");
    wide::WriteTruncated(out, capacity, 0, [&](int limbs) { return wide::SinCos(a, limbs + 1, wide::TrigParts::kSine).sine; });
}

void DecimalCos(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    if (a.IsZero()) return CanonicalNumber(out, capacity, "1");
    wide::WriteTruncated(out, capacity, 0, [&](int limbs) { return wide::SinCos(a, limbs + 1, wide::TrigParts::kCosine).cosine; });
}

void DecimalTan(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    if (a.IsZero()) return CanonicalNumber(out, capacity, "0");
    bool poleHit = false;
    wide::WriteTruncated(out, capacity, 0, [&](int limbs) {
        wide::SineCosine sc = wide::SinCos(a, limbs + 1, wide::TrigParts::kBoth);
        const int shortfall = CosineShortfall(sc.cosine);
        if (shortfall > 0) sc = wide::SinCos(a, std::min(limbs + 2 + 2 * shortfall, wide::kMaxLimbs), wide::TrigParts::kBoth);
        poleHit = sc.cosine.IsZero();
        return poleHit ? sc.cosine : wide::Div(sc.sine, sc.cosine, limbs + 1);
    });
    if (poleHit) {
        CurrentDecimalLimits().divideByZero = true;
        CanonicalNumber(out, capacity, "0");
    }
}

}  // namespace nubra

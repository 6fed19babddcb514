// The square root of working numbers: a seed from the leading digits, then steps that
// triple the correct digits, each at the precision its result can fill.
#include <algorithm>
#include <cmath>

#include "formula/wide_number.h"

namespace nubra::wide {
namespace {

__extension__ typedef unsigned __int128 u128;

// floor(sqrt(v)) for v below 10^38: a Newton step on the double's root, then the exact
// squares settle the last unit.
std::uint64_t IntegerSqrt(u128 v) {
    if (v == 0) return 0;
    auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(v)));
    r = static_cast<std::uint64_t>((u128{r} + v / r) / 2);
    while (u128{r} * r > v) --r;
    while (u128{r + 1} * (r + 1) <= v) ++r;
    return r;
}

// The value m x 10^power as a working number.
Wide Scaled(std::uint64_t m, int power) {
    // Split the power into whole limbs and a rest of 0 .. 8 digits that m takes on.
    const int limbs = power >= 0 ? power / kLimbDigits : -((-power + kLimbDigits - 1) / kLimbDigits);
    std::uint32_t rest = 1;
    for (int i = limbs * kLimbDigits; i < power; ++i) rest *= 10;
    Wide high = FromInteger(static_cast<std::int64_t>(m / digits::kBase));
    high.exponent += 1;
    Wide v = MulSmall(Add(high, FromInteger(static_cast<std::int64_t>(m % digits::kBase)), 3), rest, 4);
    v.exponent += limbs;
    return v;
}

// Eighteen or more correct digits of sqrt(a), a little above the root: the root of its
// leading 37 or 38 digits (an even count of digits below them).
Wide SqrtSeed(const Wide& a) {
    constexpr int kLeadingDigits = 38;
    int k = a.Top() - 1;
    u128 v = a.mantissa.limb[a.mantissa.size - 1];
    int taken = LeadingDigitExponent(a) - k * kLimbDigits + 1;
    for (; taken + kLimbDigits <= kLeadingDigits; taken += kLimbDigits) {
        --k;
        const int i = k - a.exponent;
        v = v * digits::kBase + (i >= 0 ? a.mantissa.limb[i] : 0);
    }
    // The top digits of the next limb fill up to 38.
    --k;
    const int rest = kLeadingDigits - taken;
    std::uint32_t below = 1;
    for (int d = rest; d < kLimbDigits; ++d) below *= 10;
    const int i = k - a.exponent;
    for (int d = 0; d < rest; ++d) v *= 10;
    v += (i >= 0 ? a.mantissa.limb[i] : 0) / below;
    // a is v x 10^power and a little more; the root's power must be whole.
    int power = k * kLimbDigits + (kLimbDigits - rest);
    if (power % 2 != 0) {
        v /= 10;
        ++power;
    }
    return Scaled(IntegerSqrt(v) + 1, power / 2);
}

// One step y + 2y (a - y^2) / (3y^2 + a) towards sqrt(a) at `precision` limbs: the relative
// error is cubed, so y needs to hold only a third of the digits. The square of the short y
// is exact and the residual is small, so the division only needs the limbs the step adds.
Wide SqrtStep(const Wide& a, const Wide& y, int precision) {
    const Wide square = Mul(y, y, 2 * y.mantissa.size + 1);
    const Wide residual = Sub(a, square, precision + 2);
    if (residual.IsZero()) return y;
    const int added = std::max(precision - (a.Top() - residual.Top()) + 1, 3);
    const Wide numerator = Mul(MulSmall(y, 2, added + 1), residual, added + 1);
    const Wide denominator = Add(MulSmall(square, 3, added + 1), a, added + 1);
    return Add(y, Div(numerator, denominator, added), precision);
}

// Whether an exact a has an exact root near `root`: an exact root of m x 10^(9e) has no
// limb below e/2, so round there and square back.
bool ExactRoot(const Wide& a, const Wide& root, int limbs, Wide& exactRoot) {
    const int lowest = a.exponent >= 0 ? a.exponent / 2 : -((-a.exponent + 1) / 2);
    Wide candidate = root;
    candidate.exponent -= lowest;
    candidate = NearestInteger(candidate);
    candidate.exponent += lowest;
    candidate.exact = true;
    const Wide square = Mul(candidate, candidate, 2 * limbs + 4);
    if (!square.exact || Compare(square, a) != 0) return false;
    exactRoot = candidate;
    return true;
}

}  // namespace

Wide Sqrt(const Wide& a, int limbs) {
    if (a.IsZero()) return a;
    // Steps from the seed's 18 correct digits, each one at the precision its result can
    // fill, so that only the last one works at the full precision.
    constexpr int kSeedDigits = 18;
    const int target = limbs + 1;
    // The seed is an approximation: marked so, no step spends a multiplication on proving
    // a quotient exact.
    Wide y = Inexact(SqrtSeed(a));
    for (int correct = kSeedDigits;;) {
        const int precision = std::min(target, (3 * correct + kLimbDigits - 1) / kLimbDigits + 1);
        y = SqrtStep(a, y, precision);
        if (precision == target) break;
        correct = std::min(3 * correct - 1, kLimbDigits * (precision - 1));
    }
    Wide root = Truncate(y, limbs);
    root.exact = false;
    Wide exactRoot;
    if (a.exact && ExactRoot(a, root, limbs, exactRoot)) return exactRoot;
    return root;
}

}  // namespace nubra::wide

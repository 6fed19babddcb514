// The elementary functions on working numbers, shared by the text functions of
// elementary_functions.h. Each takes the working precision w (limbs) and returns a value
// whose error stays below one unit of its limb w - 2 (relative to the value, or to 1 when
// the value is smaller), which covers the text layer's guarantee with w = limbs + 1.
#pragma once

#include <cstdint>

#include "formula/wide_number.h"

namespace nubra::wide {

struct SineCosine {
    Wide sine;
    Wide cosine;
};

enum class TrigParts { kSine, kCosine, kBoth };
// Angles in radians, any size the formula holds (the reduction by pi/2 takes the stored
// constant as far as the argument's integer digits require). Only the parts asked for are
// computed; the other is left zero.
SineCosine SinCos(const Wide& x, int w, TrigParts parts);
Wide Atan(const Wide& x, int w);
// |x| <= 1.
Wide Asin(const Wide& x, int w);
// x > 0.
Wide Ln(const Wide& x, int w);
// The caller keeps x within what the formula can hold (see ExpFits).
Wide Exp(const Wide& x, int w);
Wide Sinh(const Wide& x, int w);

// How e^x relates to the output: too large for maxIntegerDigits integer digits, below one
// unit of the last of fractionDigits fraction digits, or in between.
enum class ExpRange { kFits, kOverflows, kVanishes };
ExpRange ExpRangeOf(const Wide& x, int maxIntegerDigits, int fractionDigits);
// About how many integer digits e^x has (for the first working precision).
int ExpMagnitudeDigits(const Wide& x);

// The signed count k with |x| / 2^k in [0.5, 1); x must not be zero.
int HalvingCount(const Wide& x, int w);
// m x 2^k.
Wide ScaleByPowerOfTwo(const Wide& m, int k, int w);
// The binary digits of a non-negative integer below 2^63, most significant first, as '0'
// and '1' characters; 0 gives the empty text. out holds 64 bytes.
void ToBinaryDigits(char* out, std::uint64_t n);
// x^n for n >= 0 by binary powering.
Wide IntPower(const Wide& x, std::uint64_t n, int w);
// x - x^3/3 + x^5/5 ... (atan) when alternating, x + x^3/3 + x^5/5 ... (atanh) otherwise;
// summed until a term no longer changes the sum at w limbs.
Wide OddPowerSeries(const Wide& x, int w, bool alternating);

}  // namespace nubra::wide

namespace nubra::wide {

// A series term that no longer changes the sum at w limbs.
inline bool Negligible(const Wide& term, const Wide& sum, int w) {
    return term.IsZero() || term.Top() < sum.Top() - w - 1;
}

// The limbs a term below the sum needs: those that still reach the sum's last limb.
inline int TermLimbs(const Wide& term, const Wide& sum, int w) {
    const int below = sum.Top() - term.Top();
    return below > 0 ? (w - below > 2 ? w - below + 1 : 3) : w;
}

}  // namespace nubra::wide

// The digit engine's fast paths in limbs of 18 decimal digits (two base limbs each): a quarter
// of the limb products of base 10^9, each a 128-bit product, split by 10^18 through a
// precomputed reciprocal instead of a division. The product of two number texts works in
// these limbs from reading the digits to writing them; the engine's Multiply converts to them
// always, its Divide where the divisor allows. The results are the same numbers.
#pragma once

#include <cstdint>
#include <string_view>

#include "decimal/decimal_digits.h"

namespace nubra::digits {

inline constexpr int kWideDigits = 18;
inline constexpr int kMaxWideLimbs = kMaxLimbs / 2 + 1;

struct WideWhole {
    std::uint64_t limb[kMaxWideLimbs];  // each below 10^18, least significant first
    int size = 0;                       // limbs in use; 0 is the number zero
};

// A run of decimal digits that one character not of the run may break in two (a number's
// point): `length` digits, the first `breakAt` of them from `text` on and the rest from
// text + breakAt + 1 on. breakAt >= length reads an unbroken run.
struct DigitRun {
    const char* text;
    int length;
    int breakAt;
};

// Reads the run; false (and zero) when it has more digits than the limbs hold.
bool WideFromDigits(WideWhole& out, const DigitRun& run);
// Writes every limb as eighteen digits to out (kWideDigits x value.size bytes, no
// terminator) and returns the digits without the leading zeros ("0" for zero).
std::string_view WideToDigits(const WideWhole& value, char* out);

// out = a * b (out must not alias them); false when the two have more limbs together than
// the capacity.
bool MultiplyWide(WideWhole& out, const WideWhole& a, const WideWhole& b);
// The same on base limbs, for non-zero a and b; false when the product exceeds their capacity.
bool MultiplyWide(Whole& out, const Whole& a, const Whole& b);

// quotient = a / b (truncated) for a >= b and b of at least three base limbs.
void DivideWide(Whole& quotient, const Whole& a, const Whole& b);

}  // namespace nubra::digits

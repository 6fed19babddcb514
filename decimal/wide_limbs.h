// The digit engine's fast paths in limbs of 18 decimal digits (two base limbs each): a quarter
// of the limb products of base 10^9, each a 128-bit product, split by 10^18 through a
// precomputed reciprocal instead of a division. Used by Multiply and Divide where the
// operands allow; the results are the same numbers.
#pragma once

#include "decimal/decimal_digits.h"

namespace nubra::digits {

// The shorter operand of MultiplyWide may have at most this many limbs of 18 digits (324
// digits): a column of that many products and a carry stays within the reciprocal split.
inline constexpr int kMaxWideTerms = 18;

// out = a * b for non-zero a and b; false when the product exceeds the capacity.
bool MultiplyWide(Whole& out, const Whole& a, const Whole& b);

// quotient = a / b (truncated) for a >= b and b of at least three base limbs.
void DivideWide(Whole& quotient, const Whole& a, const Whole& b);

}  // namespace nubra::digits

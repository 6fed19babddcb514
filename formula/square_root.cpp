// The square root of the formula's sq. The argument keeps every digit as written, so the root
// of a number below the fraction limit (sq of 1e-40 at 28 digits) is still its true value.
#include "decimal/decimal.h"
#include "formula/elementary_functions.h"
#include "formula/function_argument.h"
#include "formula/truncated_result.h"

namespace nubra {

void DecimalSquareRoot(char* out, std::size_t capacity, std::string_view x) {
    wide::Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    if (a.IsZero() || a.negative) return CanonicalNumber(out, capacity, "0");
    const int magnitude = wide::LeadingDigitExponent(a) / 2 + 1;
    // The root is off by less than a unit of its last limb, a limb inside the bound the
    // output allows for: no guard limb is needed on top.
    wide::WriteTruncated(out, capacity, magnitude, [&](int limbs) { return wide::Sqrt(a, limbs - 1); });
}

}  // namespace nubra

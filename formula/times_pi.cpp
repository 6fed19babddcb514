// v x pi for the pi function of the formula (2pi, pi(3)): pi is taken to as many digits as
// v's integer part needs, so a large multiple keeps every fraction digit.
#include "decimal/decimal.h"
#include "formula/elementary_functions.h"
#include "formula/function_argument.h"
#include "formula/stored_constants.h"
#include "formula/truncated_result.h"

namespace nubra {

void DecimalTimesPi(char* out, std::size_t capacity, std::string_view x) {
    wide::Wide a;
    if (!wide::ReadArgument(x, a)) return CanonicalNumber(out, capacity, "EF");
    if (a.IsZero()) return CanonicalNumber(out, capacity, "0");
    const int magnitude = wide::LeadingDigitExponent(a) + 1;
    wide::WriteTruncated(out, capacity, magnitude, [&](int limbs) { return wide::Mul(a, wide::Pi(limbs + 1), limbs + 1); });
}

}  // namespace nubra

// Unsigned whole numbers of fixed capacity in base 10^9, the digit engine under the decimal
// operations. Everything lives in the object itself (no heap); the capacity holds the
// largest intermediate of the operations at the largest module limits (a quotient's scaled
// dividend or a product: under 900 decimal digits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nubra::digits {

inline constexpr std::uint32_t kBase = 1'000'000'000;
inline constexpr int kDigitsPerLimb = 9;
inline constexpr int kMaxLimbs = 128;  // 1152 decimal digits
inline constexpr int kMaxDecimalDigits = kMaxLimbs * kDigitsPerLimb;

struct Whole {
    std::uint32_t limb[kMaxLimbs];  // least significant first
    int size = 0;                   // limbs in use; 0 is the number zero

    bool IsZero() const { return size == 0; }
};

// Reads a run of decimal digits ('0'-'9' only) followed by `zeros` implied zeros.
// Returns false (and leaves zero) when the number would exceed the capacity.
bool FromDigits(Whole& out, std::string_view decimalDigits, int zeros = 0);
// Writes the decimal digits (no leading zeros; "0" for zero) and a terminator;
// returns the number of digits. out must hold kMaxDecimalDigits + 1 bytes.
int ToDigits(const Whole& value, char* out);

int Compare(const Whole& a, const Whole& b);
// out = a + b; false on capacity overflow.
bool Add(Whole& out, const Whole& a, const Whole& b);
// out = a - b, requires a >= b.
void Subtract(Whole& out, const Whole& a, const Whole& b);
// out = a * b; false on capacity overflow. out must not alias a or b.
bool Multiply(Whole& out, const Whole& a, const Whole& b);
// quotient = a / b (truncated), b non-zero. quotient must not alias a or b.
void Divide(Whole& quotient, const Whole& a, const Whole& b);
// out = floor(sqrt(a)).
void SquareRoot(Whole& out, const Whole& a);

}  // namespace nubra::digits

// Exact decimal arithmetic on number texts.
//
// Every number of the calculator (entries, results, memory, grand total, tax rates, tape
// values, formula intermediates) is a decimal number text: an optional "-", digits and at
// most one ".". Results are canonical: no leading zeros but the single "0" of a magnitude
// below one, no trailing fraction zeros or trailing point, no "+", no "-" on zero, zero is
// "0". "EF" stands in place of a result whose integer part is too long.
//
// Nothing here rounds: every cut (fraction limit, digit limit of addition, division
// precision) truncates toward zero. No operation allocates on the heap.
#pragma once

#include <cstddef>
#include <string_view>

namespace nubra {

// Upper bounds of the module limits. The formula calculator raises the limits to at most
// 105 integer-half digits and 105 fraction digits; the headroom above that is for its guard
// digits. The working buffers are sized from these bounds, so no operand is ever cut.
inline constexpr int kMaxIntegerHalfWidth = 128;
inline constexpr int kMaxFractionDigitLimit = 192;

// A buffer that holds every canonical result at the largest limits:
// sign + 2 x 128 integer digits + point + 192 fraction digits + terminator.
inline constexpr std::size_t kDecimalTextCapacity = 2 * kMaxIntegerHalfWidth + kMaxFractionDigitLimit + 4;

inline constexpr int kDefaultIntegerHalfWidth = 20;
inline constexpr int kDefaultFractionDigitLimit = 20;

// The module-wide limits and flag the four operations read, one set per thread. The
// calculator engine always computes with the defaults; the formula evaluation raises the
// limits for one evaluation through DecimalLimitsGuard, which restores them on every path.
struct DecimalLimits {
    int integerHalfWidth = kDefaultIntegerHalfWidth;    // integer part: at most 2x this many digits
    int fractionDigitLimit = kDefaultFractionDigitLimit;  // fraction digits kept; division precision
    bool divideByZero = false;  // set by DecimalDiv on a zero divisor; read and cleared by the caller
};

DecimalLimits& CurrentDecimalLimits();

// Sets both limits (clamped to 1..kMaxIntegerHalfWidth and 0..kMaxFractionDigitLimit) for the
// guard's lifetime and restores the previous limits afterwards. The flag is left alone.
class DecimalLimitsGuard {
public:
    DecimalLimitsGuard(int integerHalfWidth, int fractionDigitLimit);
    ~DecimalLimitsGuard();
    DecimalLimitsGuard(const DecimalLimitsGuard&) = delete;
    DecimalLimitsGuard& operator=(const DecimalLimitsGuard&) = delete;

private:
    int m_savedIntegerHalfWidth;
    int m_savedFractionDigitLimit;
};

// Operands are read, not validated: an optional sign, then digits with at most one point;
// reading stops at the first character that cannot continue the number. An operand whose
// text (after the sign) begins with "E" is an overflow and makes the result "EF". An empty
// text, a lone sign or a lone point reads as zero.
//
// Results are written to out (capacity bytes, terminator included); out may alias an
// operand. A result longer than the buffer loses fraction digits (truncation); when even
// its integer part does not fit, the result is "EF". Pass kDecimalTextCapacity to get
// every result whole.

// x + y. A digit limit L > 0 (the calculator's digit setting) cuts both operands' fraction
// digits so that the aligned width does not exceed L digits; 0 means no limit.
void DecimalAdd(char* out, std::size_t capacity, std::string_view x, std::string_view y, int digitLimit);
// x - y, with the same digit limit.
void DecimalSub(char* out, std::size_t capacity, std::string_view x, std::string_view y, int digitLimit);
// Exact x * y, then cut to the limits.
void DecimalMul(char* out, std::size_t capacity, std::string_view x, std::string_view y);
// x / y truncated to FractionDigitLimit fraction digits. A divisor that is zero, or that the
// fraction limit cuts to zero, gives "0" and sets the divide-by-zero flag.
void DecimalDiv(char* out, std::size_t capacity, std::string_view x, std::string_view y);
// Square root of x truncated to FractionDigitLimit fraction digits (x's own fraction digits
// beyond the limit are dropped first). Callers test for zero and negatives first; a zero or
// negative x gives "0".
void DecimalSqrt(char* out, std::size_t capacity, std::string_view x);

// '>' (62), '<' (60) or '=' (61) comparing the magnitudes of two number texts (signs ignored).
char CompareMagnitude(std::string_view a, std::string_view b);
// True when no digit 1-9 occurs: "", "0", "-0.00" and also "EF" count as zero.
bool IsZeroText(std::string_view text);
// The text without the "-" of a signed zero: "-0" gives "0", "-0.00" gives "0.00"; any other
// text (a number that is not zero, "-EF") is returned as it is.
std::string_view WithoutZeroSign(std::string_view text);
// Characters before the ".", or the whole length when there is none.
int IntegerDigitCount(std::string_view text);
// Normalises sign and leading zeros of text in place (capacity bytes); +1 when the value is
// above 1, -1 when below -1, 0 otherwise.
int MagnitudeAboveOne(char* text, std::size_t capacity);

// Canonical form of a number text (the shared normalisation: sign, leading and trailing zeros,
// limits). Used where a caller holds a text that did not come from an operation.
void CanonicalNumber(char* out, std::size_t capacity, std::string_view text);

}  // namespace nubra

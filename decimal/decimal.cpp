#include "decimal/decimal.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "decimal/decimal_digits.h"
#include "decimal/wide_limbs.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

using digits::Whole;

constexpr int kMaxOperandDigits = 2 * kMaxIntegerHalfWidth + kMaxFractionDigitLimit;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

#if defined(__SSE2__)
// One bit per byte of the sixteen at `at` that is not a digit. Bytes below '0' wrap round to
// large values when '0' is subtracted, so one unsigned comparison (as a signed one after
// flipping the top bit) finds every non-digit.
unsigned NonDigitBits(const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i shifted = _mm_xor_si128(_mm_sub_epi8(bytes, _mm_set1_epi8('0')), _mm_set1_epi8(static_cast<char>(0x80)));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(shifted, _mm_set1_epi8(static_cast<char>(9 ^ 0x80)))));
}
#endif

// The position of the first character at or after i that is not a digit, sixteen at a time
// while sixteen remain, and the rest in the text's last sixteen.
std::size_t SkipDigits(std::string_view text, std::size_t i) {
#if defined(__SSE2__)
    for (; i + 16 <= text.size(); i += 16) {
        if (const unsigned nonDigits = NonDigitBits(text.data() + i); nonDigits != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(nonDigits));
        }
    }
    if (i < text.size() && text.size() >= 16) {
        // The bytes of the last sixteen before i were seen above.
        const std::size_t lastSixteen = text.size() - 16;
        const unsigned nonDigits = NonDigitBits(text.data() + lastSixteen) >> (i - lastSixteen);
        return nonDigits != 0 ? i + static_cast<std::size_t>(std::countr_zero(nonDigits)) : text.size();
    }
#endif
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

struct ActiveLimits {
    int integerDigits;  // 2 x IntegerHalfWidth
    int fractionDigits;
};

ActiveLimits ReadLimits() {
    const DecimalLimits& l = CurrentDecimalLimits();
    return {2 * std::clamp(l.integerHalfWidth, 1, kMaxIntegerHalfWidth),
            std::clamp(l.fractionDigitLimit, 0, kMaxFractionDigitLimit)};
}

// A number text read in place: integer digits without leading zeros, fraction digits
// without trailing zeros. When there is a fraction, it starts right after the integer part's
// end and the point.
struct NumberView {
    std::string_view integer;
    std::string_view fraction;
    bool negative = false;
    bool overflow = false;  // the text stands for "EF"

    bool IsZero() const { return integer.empty() && fraction.empty(); }
};

NumberView ReadNumber(std::string_view text) {
    NumberView v;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        v.negative = text[i] == '-';
        ++i;
    }
    if (i < text.size() && text[i] == 'E') {
        v.overflow = true;
        return v;
    }
    while (i < text.size() && text[i] == '0') ++i;
    const std::size_t intStart = i;
    i = SkipDigits(text, i);
    v.integer = text.substr(intStart, i - intStart);
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracStart = ++i;
        i = SkipDigits(text, i);
        std::size_t fracEnd = i;
        while (fracEnd > fracStart && text[fracEnd - 1] == '0') --fracEnd;
        v.fraction = text.substr(fracStart, fracEnd - fracStart);
    }
    if (v.IsZero()) v.negative = false;
    return v;
}

int CompareViews(const NumberView& a, const NumberView& b) {
    if (a.overflow || b.overflow) return (a.overflow ? 1 : 0) - (b.overflow ? 1 : 0);
    if (a.integer.size() != b.integer.size()) return a.integer.size() < b.integer.size() ? -1 : 1;
    if (int c = a.integer.compare(b.integer); c != 0) return c < 0 ? -1 : 1;
    const int c = a.fraction.compare(b.fraction);
    return c == 0 ? 0 : (c < 0 ? -1 : 1);
}

// A number text read in place and cut to the module limits: an integer part that is too long
// is an overflow, fraction digits beyond the limit are dropped (and the zeros this leaves at
// the end), and a number the cut leaves at zero has no sign.
NumberView ReadLimited(std::string_view text, const ActiveLimits& limits) {
    NumberView v = ReadNumber(text);
    if (static_cast<int>(v.integer.size()) > limits.integerDigits) v.overflow = true;
    std::string_view kept = v.fraction.substr(0, static_cast<std::size_t>(limits.fractionDigits));
    while (!kept.empty() && kept.back() == '0') kept.remove_suffix(1);
    v.fraction = kept;
    if (v.IsZero()) v.negative = false;
    return v;
}

// The magnitude's digits as they stand in the text, the point between them skipped.
digits::DigitRun DigitsOf(const NumberView& v) {
    return {v.integer.data(), static_cast<int>(v.integer.size() + v.fraction.size()),
            static_cast<int>(v.integer.size())};
}

// An operand as the operations use it: the magnitude's digits with the point removed and the
// count of those that stood after it, already cut to the module limits.
struct Operand {
    char digits[kMaxOperandDigits + 1];
    int length = 0;
    int fraction = 0;
    bool negative = false;
    bool overflow = false;

    bool IsZero() const { return length == 0; }
    int IntegerDigits() const { return std::max(length - fraction, 1); }  // the 0 of 0.5 counts
    std::string_view Digits() const { return {digits, static_cast<std::size_t>(length)}; }
};

void ReadOperand(Operand& op, std::string_view text, const ActiveLimits& limits) {
    const NumberView v = ReadLimited(text, limits);
    op.negative = v.negative;
    op.overflow = v.overflow;
    op.length = 0;
    op.fraction = 0;
    if (op.overflow) return;
    // An empty view may carry no pointer at all, which memcpy must not see.
    if (!v.integer.empty()) std::memcpy(op.digits, v.integer.data(), v.integer.size());
    if (!v.fraction.empty()) std::memcpy(op.digits + v.integer.size(), v.fraction.data(), v.fraction.size());
    op.length = static_cast<int>(v.integer.size() + v.fraction.size());
    op.fraction = static_cast<int>(v.fraction.size());
    op.digits[op.length] = '\0';
}

// Number texts are ASCII, so a plain cut at the capacity never splits a character.
void WriteText(char* out, std::size_t capacity, std::string_view text) {
    if (capacity == 0) return;
    const std::size_t length = std::min(text.size(), capacity - 1);
    std::memmove(out, text.data(), length);
    out[length] = '\0';
}

void WriteOverflow(char* out, std::size_t capacity) { WriteText(out, capacity, capacity >= 3 ? "EF" : ""); }

// Writes the n digits d (no leading zeros) x 10^-fraction with its sign as a canonical text:
// fraction digits beyond the limit (and beyond the caller's buffer) are cut, an integer part
// that is too long is "EF".
void WriteDigits(char* out, std::size_t capacity, const char* d, int n, int fraction, bool negative,
                 const ActiveLimits& limits) {
    if (fraction > limits.fractionDigits) {
        const int drop = fraction - limits.fractionDigits;
        n = std::max(n - drop, 0);
        fraction = limits.fractionDigits;
    }
    int integerDigits = n - fraction;  // may be negative: leading fraction zeros
    if (integerDigits > limits.integerDigits) {
        WriteOverflow(out, capacity);
        return;
    }
    // Room for the fraction once sign, integer part, point and terminator are placed.
    const int head = (negative ? 1 : 0) + std::max(integerDigits, 1) + 1;
    const int room = static_cast<int>(capacity) - head - 1;
    if (static_cast<int>(capacity) < head) {
        WriteOverflow(out, capacity);
        return;
    }
    if (fraction > room) {
        n -= fraction - room;
        fraction = room;
    }
    while (fraction > 0 && n > 0 && d[n - 1] == '0') {
        --n;
        --fraction;
    }
    if (std::all_of(d, d + std::max(n, 0), [](char c) { return c == '0'; })) {
        WriteText(out, capacity, "0");
        return;
    }
    // The cuts above keep the text within the capacity, terminator included.
    char* t = out;
    if (negative) *t++ = '-';
    if (integerDigits <= 0) {
        *t++ = '0';
    } else {
        std::memcpy(t, d, static_cast<std::size_t>(integerDigits));
        t += integerDigits;
    }
    if (fraction > 0) {
        *t++ = '.';
        for (int z = integerDigits; z < 0; ++z) *t++ = '0';
        const int from = std::max(integerDigits, 0);
        std::memcpy(t, d + from, static_cast<std::size_t>(n - from));
        t += n - from;
    }
    *t = '\0';
}

// Writes magnitude x 10^-fraction with its sign as a canonical text (see WriteDigits).
void WriteResult(char* out, std::size_t capacity, const Whole& magnitude, int fraction, bool negative,
                 const ActiveLimits& limits) {
    if (magnitude.IsZero()) {
        WriteText(out, capacity, "0");
        return;
    }
    char d[digits::kMaxDecimalDigits + 1];
    const int n = digits::ToDigits(magnitude, d);
    WriteDigits(out, capacity, d, n, fraction, negative, limits);
}

// Writes an operand back as a canonical text with the given sign.
void WriteOperand(char* out, std::size_t capacity, const Operand& op, bool negative, const ActiveLimits& limits) {
    if (op.overflow) return WriteOverflow(out, capacity);
    Whole w;
    digits::FromDigits(w, op.Digits());
    WriteResult(out, capacity, w, op.fraction, negative, limits);
}

// Loads an operand's digits padded on the right to `fraction` fraction places, with its last
// `cut` digits turned to zero (the digit limit of addition truncates each operand).
void LoadAligned(Whole& w, const Operand& op, int fraction, int cut) {
    char padded[digits::kMaxDecimalDigits + 1];
    const int zeros = fraction - op.fraction;
    const int n = op.length + zeros;
    std::memcpy(padded, op.digits, static_cast<std::size_t>(op.length));
    std::memset(padded + op.length, '0', static_cast<std::size_t>(zeros));
    for (int i = std::max(n - cut, 0); i < n; ++i) padded[i] = '0';
    digits::FromDigits(w, std::string_view(padded, static_cast<std::size_t>(n)));
}

}  // namespace

DecimalLimits& CurrentDecimalLimits() {
    // One set per thread: a formula evaluated on a worker raises its own limits while the
    // calculator keeps computing with the defaults on the user-interface thread.
    thread_local DecimalLimits limits;
    return limits;
}

DecimalLimitsGuard::DecimalLimitsGuard(int integerHalfWidth, int fractionDigitLimit)
    : m_savedIntegerHalfWidth(CurrentDecimalLimits().integerHalfWidth),
      m_savedFractionDigitLimit(CurrentDecimalLimits().fractionDigitLimit) {
    CurrentDecimalLimits().integerHalfWidth = std::clamp(integerHalfWidth, 1, kMaxIntegerHalfWidth);
    CurrentDecimalLimits().fractionDigitLimit = std::clamp(fractionDigitLimit, 0, kMaxFractionDigitLimit);
}

DecimalLimitsGuard::~DecimalLimitsGuard() {
    CurrentDecimalLimits().integerHalfWidth = m_savedIntegerHalfWidth;
    CurrentDecimalLimits().fractionDigitLimit = m_savedFractionDigitLimit;
}

void DecimalAdd(char* out, std::size_t capacity, std::string_view x, std::string_view y, int digitLimit) {
    const ActiveLimits limits = ReadLimits();
    Operand a, b;
    ReadOperand(a, x, limits);
    ReadOperand(b, y, limits);
    if (a.overflow || b.overflow) return WriteOverflow(out, capacity);

    const int fraction = std::max(a.fraction, b.fraction);
    const int width = std::max(a.IntegerDigits(), b.IntegerDigits()) + fraction;
    const int cut = (digitLimit > 0 && width > digitLimit) ? width - digitLimit : 0;
    Whole wa, wb, sum;
    LoadAligned(wa, a, fraction, cut);
    LoadAligned(wb, b, fraction, cut);

    bool negative;
    if (a.negative == b.negative) {
        digits::Add(sum, wa, wb);
        negative = a.negative;
    } else {
        const int c = digits::Compare(wa, wb);
        if (c >= 0) {
            digits::Subtract(sum, wa, wb);
            negative = a.negative && c > 0;
        } else {
            digits::Subtract(sum, wb, wa);
            negative = b.negative;
        }
    }
    WriteResult(out, capacity, sum, fraction, negative, limits);
}

void DecimalSub(char* out, std::size_t capacity, std::string_view x, std::string_view y, int digitLimit) {
    // x - y is x + (-y); the inverted operand is built in a local buffer so out may alias y.
    char inverted[kMaxOperandDigits + 4];
    const ActiveLimits limits = ReadLimits();
    Operand b;
    ReadOperand(b, y, limits);
    if (b.overflow) return WriteOverflow(out, capacity);
    WriteOperand(inverted, sizeof inverted, b, !b.negative && !b.IsZero(), limits);
    DecimalAdd(out, capacity, x, inverted, digitLimit);
}

// Both operands fit the limbs of 18 digits, and so does their product.
static_assert(2 * ((kMaxOperandDigits + digits::kWideDigits - 1) / digits::kWideDigits) <= digits::kMaxWideLimbs);

void DecimalMul(char* out, std::size_t capacity, std::string_view x, std::string_view y) {
    const ActiveLimits limits = ReadLimits();
    const NumberView a = ReadLimited(x, limits);
    const NumberView b = ReadLimited(y, limits);
    if (a.overflow || b.overflow) return WriteOverflow(out, capacity);
    if (a.IsZero() || b.IsZero()) return WriteText(out, capacity, "0");
    // The digits go from the texts straight into limbs of 18 and from the product's limbs
    // straight back to digits: no copy of the texts, no step through smaller limbs.
    digits::WideWhole wa, wb, product;
    digits::WideFromDigits(wa, DigitsOf(a));
    digits::WideFromDigits(wb, DigitsOf(b));
    digits::MultiplyWide(product, wa, wb);
    char d[digits::kWideDigits * digits::kMaxWideLimbs];
    const std::string_view productDigits = digits::WideToDigits(product, d);
    WriteDigits(out, capacity, productDigits.data(), static_cast<int>(productDigits.size()),
                static_cast<int>(a.fraction.size() + b.fraction.size()), a.negative != b.negative, limits);
}

void DecimalDiv(char* out, std::size_t capacity, std::string_view x, std::string_view y) {
    const ActiveLimits limits = ReadLimits();
    Operand a, b;
    ReadOperand(a, x, limits);
    ReadOperand(b, y, limits);
    if (a.overflow || b.overflow) return WriteOverflow(out, capacity);
    if (b.IsZero()) {
        CurrentDecimalLimits().divideByZero = true;
        return WriteText(out, capacity, "0");
    }
    // Develop the quotient to exactly FractionDigitLimit places: x/y = (X / Y) x 10^(fy - fx).
    const int scale = limits.fractionDigits + b.fraction - a.fraction;
    Whole dividend, divisor, quotient;
    digits::FromDigits(dividend, a.Digits(), std::max(scale, 0));
    digits::FromDigits(divisor, b.Digits(), std::max(-scale, 0));
    digits::Divide(quotient, dividend, divisor);
    WriteResult(out, capacity, quotient, limits.fractionDigits, a.negative != b.negative, limits);
}

void DecimalSqrt(char* out, std::size_t capacity, std::string_view x) {
    const ActiveLimits limits = ReadLimits();
    Operand a;
    ReadOperand(a, x, limits);
    if (a.overflow) return WriteOverflow(out, capacity);
    if (a.IsZero() || a.negative) return WriteText(out, capacity, "0");
    // floor(sqrt(X x 10^(2F - fx))) is the root truncated to F fraction places.
    Whole radicand, root;
    digits::FromDigits(radicand, a.Digits(), 2 * limits.fractionDigits - a.fraction);
    digits::SquareRoot(root, radicand);
    WriteResult(out, capacity, root, limits.fractionDigits, false, limits);
}

char CompareMagnitude(std::string_view a, std::string_view b) {
    const int c = CompareViews(ReadNumber(a), ReadNumber(b));
    return c > 0 ? '>' : (c < 0 ? '<' : '=');
}

bool IsZeroText(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

std::string_view WithoutZeroSign(std::string_view text) {
    if (!text.starts_with('-')) return text;
    const std::string_view magnitude = text.substr(1);
    const bool zero = magnitude.find_first_not_of("0.") == std::string_view::npos &&
                      magnitude.find('0') != std::string_view::npos;
    return zero ? magnitude : text;
}

int IntegerDigitCount(std::string_view text) {
    const std::size_t point = text.find('.');
    return static_cast<int>(point == std::string_view::npos ? text.size() : point);
}

int MagnitudeAboveOne(char* text, std::size_t capacity) {
    if (capacity == 0) return 0;
    const std::string_view original(text, strnlen(text, capacity));
    const bool negative = !original.empty() && original[0] == '-';
    std::size_t i = (!original.empty() && (original[0] == '-' || original[0] == '+')) ? 1 : 0;
    while (i < original.size() && original[i] == '0') ++i;
    const std::string_view rest = original.substr(i);

    // Sign, then "0" when no integer digit is left, then the rest as it stood.
    char normalised[kMaxOperandDigits + 4];
    std::size_t n = 0;
    const auto put = [&](char c) {
        if (n + 1 < sizeof normalised) normalised[n++] = c;
    };
    if (negative) put('-');
    if (rest.empty() || rest[0] == '.') put('0');
    for (char c : rest) put(c);
    const bool aboveOne = CompareViews(ReadNumber(rest), ReadNumber("1")) > 0;
    CopyBounded(text, capacity, std::string_view(normalised, n));
    if (!aboveOne) return 0;
    return negative ? -1 : 1;
}

void CanonicalNumber(char* out, std::size_t capacity, std::string_view text) {
    const ActiveLimits limits = ReadLimits();
    Operand a;
    ReadOperand(a, text, limits);
    WriteOperand(out, capacity, a, a.negative, limits);
}

}  // namespace nubra

#include "decimal/wide_limbs.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "decimal/digit_chunks.h"

namespace nubra::digits {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i64 = std::int64_t;
__extension__ typedef unsigned __int128 u128;

constexpr u64 kWideBase = static_cast<u64>(kBase) * kBase;

// Moeller and Granlund's division of a two-word number by a one-word divisor whose top bit is
// set, with the divisor's reciprocal computed once: two multiplications and two corrections.
class ReciprocalDivisor {
public:
    // divisor > 0; Divide then takes values below divisor x 2^64.
    constexpr explicit ReciprocalDivisor(u64 divisor)
        : m_shift(std::countl_zero(divisor)),
          m_normalised(divisor << m_shift),
          m_reciprocal(static_cast<u64>(~u128{0} / m_normalised - (u128{1} << 64))) {}

    struct Split {
        u64 quotient;
        u64 remainder;
    };

    Split Divide(u128 value) const {
        const u128 shifted = value << m_shift;
        const u64 high = static_cast<u64>(shifted >> 64);
        const u64 low = static_cast<u64>(shifted);
        const u128 estimate = static_cast<u128>(m_reciprocal) * high + shifted;
        u64 quotient = static_cast<u64>(estimate >> 64) + 1;
        u64 remainder = low - quotient * m_normalised;
        if (remainder > static_cast<u64>(estimate)) {
            --quotient;
            remainder += m_normalised;
        }
        if (remainder >= m_normalised) {
            ++quotient;
            remainder -= m_normalised;
        }
        return {quotient, remainder >> m_shift};
    }

private:
    int m_shift;
    u64 m_normalised;
    u64 m_reciprocal;
};

// Splits by 10^18: values below 10^18 x 2^64.
constexpr ReciprocalDivisor kByWideBase(kWideBase);

int ToWide(u64* wide, const Whole& w) {
    const int count = (w.size + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const u64 high = 2 * i + 1 < w.size ? w.limb[2 * i + 1] : 0;
        wide[i] = w.limb[2 * i] + high * kBase;
    }
    return count;
}

// Writes wide limbs back as base limbs; false when they exceed the capacity.
bool FromWide(Whole& out, const u64* wide, int count) {
    int size = 2 * count;
    while (size > 0 && (size % 2 == 0 ? wide[size / 2 - 1] / kBase : wide[size / 2] % kBase) == 0) --size;
    if (size > kMaxLimbs) return false;
    for (int k = 0; k < size; ++k) {
        const u64 limb = wide[k / 2];
        out.limb[k] = static_cast<u32>(k % 2 == 0 ? limb % kBase : limb / kBase);
    }
    out.size = size;
    return true;
}

// out[0 .. count] = in[0 .. count-1] x factor (factor below 10^18) in wide limbs.
void ScaleWide(u64* out, const u64* in, int count, u64 factor) {
    u64 carry = 0;
    for (int i = 0; i < count; ++i) {
        const auto split = kByWideBase.Divide(static_cast<u128>(in[i]) * factor + carry);
        out[i] = split.remainder;
        carry = split.quotient;
    }
    out[count] = carry;
}

// A column is split after this many products: each is below 10^36, so sixteen of them with
// what an earlier split left (below 10^18) and the carry (below 2^70) stay within the split.
constexpr int kTermsPerSplit = 16;

// product[0 .. na+nb-1] = a * b by columns, one split by 10^18 per column; returns the limbs
// in use. Columns of more than sixteen products (both operands long) are split every sixteen
// as well, and their carry can then outgrow one limb.
template <bool kLongColumns>
int MultiplyByColumns(u64* product, const u64* a, int na, const u64* b, int nb) {
    using Carry = std::conditional_t<kLongColumns, u128, u64>;
    Carry carry = 0;
    for (int k = 0; k < na + nb - 1; ++k) {
        const int last = std::min(k, na - 1);
        int i = std::max(0, k - nb + 1);
        u128 column = carry;
        Carry movedUp = 0;  // what early splits took out of this column, for the next one
        if constexpr (kLongColumns) {
            while (last - i >= kTermsPerSplit) {
                for (const int stop = i + kTermsPerSplit; i < stop; ++i) column += static_cast<u128>(a[i]) * b[k - i];
                const auto split = kByWideBase.Divide(column);
                movedUp += split.quotient;
                column = split.remainder;
            }
        }
        for (; i <= last; ++i) column += static_cast<u128>(a[i]) * b[k - i];
        const auto split = kByWideBase.Divide(column);
        product[k] = split.remainder;
        carry = movedUp + split.quotient;
    }
    // The product is below 10^(18 (na + nb)), so the last carry is one limb.
    product[na + nb - 1] = static_cast<u64>(carry);
    int size = na + nb;
    while (size > 0 && product[size - 1] == 0) --size;
    return size;
}

int MultiplyLimbs(u64* product, const u64* a, int na, const u64* b, int nb) {
    return std::min(na, nb) <= kTermsPerSplit ? MultiplyByColumns<false>(product, a, na, b, nb)
                                              : MultiplyByColumns<true>(product, a, na, b, nb);
}

// The digit at position q of the run.
char DigitAt(const DigitRun& run, int q) { return run.text[q < run.breakAt ? q : q + 1]; }

// Eight digits from position q on as one little-endian word. A word across the break takes
// its first bytes from the load before the break character and the rest from the load one
// byte further on, past it.
u64 LoadEight(const DigitRun& run, int q) {
    const char* at = run.text + q;
    u64 before;
    if (q + 8 <= run.breakAt) {
        std::memcpy(&before, at, 8);
        return before;
    }
    u64 after;
    std::memcpy(&after, at + 1, 8);
    if (q >= run.breakAt) return after;
    std::memcpy(&before, at, 8);
    const u64 firstBytes = (u64{1} << (8 * (run.breakAt - q))) - 1;
    return (before & firstBytes) | (after & ~firstBytes);
}

// The value of the `count` digits (at most 19) from position q on.
u64 ParseRun(const DigitRun& run, int q, int count) {
    u64 value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; count >= 8; count -= 8, q += 8) value = value * 100'000'000 + ParseEightWord(LoadEight(run, q));
    }
    for (; count > 0; --count, ++q) value = value * 10 + static_cast<u64>(DigitAt(run, q) - '0');
    return value;
}

#if defined(__SSE2__)
// Sixteen digits from position q on, put together across the break like LoadEight's words.
__m128i LoadSixteen(const DigitRun& run, int q) {
    const char* at = run.text + q;
    if (q + 16 <= run.breakAt) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
    if (q >= run.breakAt) return after;
    // Sixteen bytes of ones then sixteen of zeros: from 16 - k on, the first k bytes are ones.
    alignas(16) static constexpr std::uint8_t kMasks[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const __m128i firstBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kMasks + 16 - (run.breakAt - q)));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return _mm_or_si128(_mm_and_si128(firstBytes, before), _mm_andnot_si128(firstBytes, after));
}
#endif

// Eighteen digits from position q on.
u64 ParseEighteen(const DigitRun& run, int q) {
    const u64 firstTwo = static_cast<u64>(DigitAt(run, q) - '0') * 10 + static_cast<u64>(DigitAt(run, q + 1) - '0');
#if defined(__SSE2__)
    return firstTwo * 10'000'000'000'000'000 + ParseSixteen(LoadSixteen(run, q + 2));
#else
    return firstTwo * 10'000'000'000'000'000 + ParseRun(run, q + 2, 16);
#endif
}

}  // namespace

bool WideFromDigits(WideWhole& out, const DigitRun& run) {
    out.size = 0;
    const int count = (run.length + kWideDigits - 1) / kWideDigits;
    if (count > kMaxWideLimbs) return false;
    // Limbs from the right: the leftmost one takes what is left over.
    int end = run.length;
    for (int i = 0; i < count - 1; ++i, end -= kWideDigits) out.limb[i] = ParseEighteen(run, end - kWideDigits);
    if (count > 0) out.limb[count - 1] = ParseRun(run, 0, end);
    out.size = count;
    while (out.size > 0 && out.limb[out.size - 1] == 0) --out.size;
    return true;
}

std::string_view WideToDigits(const WideWhole& value, char* out) {
    if (value.size == 0) return "0";
    const int written = kWideDigits * value.size;
    for (int i = value.size - 1, at = 0; i >= 0; --i, at += kWideDigits) WriteEighteen(value.limb[i], out + at);
    // The top limb's leading zeros: from its bit length, an estimate of its digit count that
    // is exact or one short (1233 / 4096 is just below log10 2).
    static constexpr u64 kPowersOfTen[kWideDigits + 1] = {
        1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000,
        100'000'000'000, 1'000'000'000'000, 10'000'000'000'000, 100'000'000'000'000, 1'000'000'000'000'000,
        10'000'000'000'000'000, 100'000'000'000'000'000, 1'000'000'000'000'000'000};
    const u64 top = value.limb[value.size - 1];
    const int estimate = static_cast<int>(std::bit_width(top) * 1233 >> 12);
    const int topDigits = estimate + (top >= kPowersOfTen[estimate] ? 1 : 0);
    const int length = written - kWideDigits + topDigits;
    return {out + written - length, static_cast<std::size_t>(length)};
}

bool MultiplyWide(WideWhole& out, const WideWhole& a, const WideWhole& b) {
    if (a.size == 0 || b.size == 0) {
        out.size = 0;
        return true;
    }
    if (a.size + b.size > kMaxWideLimbs) return false;
    out.size = MultiplyLimbs(out.limb, a.limb, a.size, b.limb, b.size);
    return true;
}

bool MultiplyWide(Whole& out, const Whole& a, const Whole& b) {
    u64 wa[kMaxWideLimbs], wb[kMaxWideLimbs];
    const int na = ToWide(wa, a);
    const int nb = ToWide(wb, b);
    u64 product[2 * kMaxWideLimbs];
    const int size = MultiplyLimbs(product, wa, na, wb, nb);
    return FromWide(out, product, size);
}

void DivideWide(Whole& quotient, const Whole& a, const Whole& b) {
    u64 wa[kMaxWideLimbs], wb[kMaxWideLimbs];
    const int na = ToWide(wa, a);
    const int n = ToWide(wb, b);
    // Knuth's algorithm D in base 10^18; b has at least three base limbs, so n >= 2.
    // Normalised: the divisor's top limb at least half the base.
    const u64 d = kWideBase / (wb[n - 1] + 1);
    u64 u[kMaxWideLimbs + 1], v[kMaxWideLimbs + 1];
    ScaleWide(u, wa, na, d);
    ScaleWide(v, wb, n, d);
    const int m = na - n;
    const ReciprocalDivisor byTop(v[n - 1]);
    u64 q[kMaxWideLimbs];
    for (int j = m; j >= 0; --j) {
        // u[j + n] <= v[n - 1], so the estimate stays below 10^18 + 2 and within the split.
        const auto estimate = byTop.Divide(static_cast<u128>(u[j + n]) * kWideBase + u[j + n - 1]);
        u64 qhat = estimate.quotient;
        u64 rhat = estimate.remainder;
        while (qhat >= kWideBase ||
               static_cast<u128>(qhat) * v[n - 2] > static_cast<u128>(rhat) * kWideBase + u[j + n - 2]) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= kWideBase) break;
        }
        // u[j .. j+n] -= qhat * v
        i64 borrow = 0;
        u64 carry = 0;
        for (int i = 0; i < n; ++i) {
            const auto split = kByWideBase.Divide(static_cast<u128>(qhat) * v[i] + carry);
            carry = split.quotient;
            const i64 t = static_cast<i64>(u[i + j]) - static_cast<i64>(split.remainder) - borrow;
            borrow = t < 0 ? 1 : 0;
            u[i + j] = static_cast<u64>(t + borrow * static_cast<i64>(kWideBase));
        }
        i64 t = static_cast<i64>(u[j + n]) - static_cast<i64>(carry) - borrow;
        if (t < 0) {
            // qhat was one too large: add v back.
            --qhat;
            u64 c = 0;
            for (int i = 0; i < n; ++i) {
                const u64 sum = u[i + j] + v[i] + c;
                c = sum >= kWideBase ? 1 : 0;
                u[i + j] = sum - c * kWideBase;
            }
            t += static_cast<i64>(c);
        }
        u[j + n] = static_cast<u64>(t);
        q[j] = qhat;
    }
    FromWide(quotient, q, m + 1);
}

}  // namespace nubra::digits

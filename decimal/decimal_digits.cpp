#include "decimal/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "decimal/wide_limbs.h"

namespace nubra::digits {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

void Trim(Whole& w) {
    while (w.size > 0 && w.limb[w.size - 1] == 0) --w.size;
}

constexpr u32 kPowersOfTen[kDigitsPerLimb] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

// Products of two limbs are below 10^18, so a 64-bit column holds 18 of them and the carry
// brought in; 16 keeps a margin and is cheap to count.
constexpr int kRowsPerCarry = 16;

u32 ParseShort(const char* text, int count) {
    u32 value = 0;
    for (int i = 0; i < count; ++i) value = value * 10 + static_cast<u32>(text[i] - '0');
    return value;
}

// Eight digits at once: the bytes are combined in pairs, quads and then the whole word.
u32 ParseEight(const char* text) {
    if constexpr (std::endian::native != std::endian::little) return ParseShort(text, 8);
    u64 v;
    std::memcpy(&v, text, 8);
    v -= 0x3030303030303030ull;
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
    v = (v * 10000 + (v >> 32)) & 0xFFFFFFFFull;
    return static_cast<u32>(v);
}

u32 ParseNine(const char* text) { return static_cast<u32>(text[0] - '0') * 100'000'000u + ParseEight(text + 1); }

// Eight digits at once, leading zeros included: the value is split into two halves of four
// digits, each half into two pairs and each pair into two digits, all in lanes of one word
// (multiplying by 10486 / 2^20 and by 103 / 2^10 divides by 100 and by 10 in these ranges).
void WriteEight(u32 value, char* out) {
    if constexpr (std::endian::native != std::endian::little) {
        for (int i = 7; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
        return;
    }
    const u64 halves = (value / 10'000) | (static_cast<u64>(value % 10'000) << 32);
    const u64 hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007Full;
    const u64 pairs = hundreds | ((halves - hundreds * 100) << 16);
    const u64 tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;
    const u64 digits = tens | ((pairs - tens * 10) << 8);
    const u64 text = digits + 0x3030303030303030ull;
    std::memcpy(out, &text, 8);
}

// Exactly nine digits, leading zeros included.
void WriteNine(u32 value, char* out) {
    out[0] = static_cast<char>('0' + value / 100'000'000);
    WriteEight(value % 100'000'000, out + 1);
}

// Two limbs as eighteen digits: first `high` then `low`. The eight lower digits of both are
// split in the lanes of one vector register: halves of four digits (x 0xD1B71759 / 2^45 is
// / 10000), pairs (x 5243 / 2^19 is / 100), digits (x 6554 / 2^16 is / 10).
void WriteEighteen(u32 high, u32 low, char* out) {
#if defined(__SSE2__)
    const u32 highRest = high % 100'000'000;
    const u32 lowRest = low % 100'000'000;
    out[0] = static_cast<char>('0' + high / 100'000'000);
    out[9] = static_cast<char>('0' + low / 100'000'000);
    const __m128i values = _mm_set_epi64x(lowRest, highRest);
    const __m128i fours = _mm_srli_epi64(_mm_mul_epu32(values, _mm_set1_epi32(static_cast<int>(0xD1B71759u))), 45);
    const __m128i lastFours = _mm_sub_epi32(values, _mm_mul_epu32(fours, _mm_set1_epi32(10'000)));
    const __m128i quads = _mm_or_si128(fours, _mm_slli_epi64(lastFours, 32));
    const __m128i twos = _mm_srli_epi16(_mm_mulhi_epu16(quads, _mm_set1_epi32(5243)), 3);
    const __m128i lastTwos = _mm_sub_epi16(quads, _mm_mullo_epi16(twos, _mm_set1_epi32(100)));
    const __m128i pairs = _mm_or_si128(twos, _mm_slli_epi32(lastTwos, 16));
    const __m128i tens = _mm_mulhi_epu16(pairs, _mm_set1_epi16(6554));
    const __m128i ones = _mm_sub_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(10)));
    const __m128i digits = _mm_add_epi8(_mm_or_si128(tens, _mm_slli_epi16(ones, 8)), _mm_set1_epi8('0'));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 1), digits);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 10), _mm_srli_si128(digits, 8));
#else
    WriteNine(high, out);
    WriteNine(low, out + kDigitsPerLimb);
#endif
}

// Brings every column below the base, moving the excess into the next one.
void PropagateCarries(u64* column, int count) {
    u64 carry = 0;
    for (int k = 0; k < count; ++k) {
        const u64 v = column[k] + carry;
        carry = v / kBase;
        column[k] = v - carry * kBase;
    }
}

// w = w / divisor, divisor in 1..kBase-1.
void DivideSmall(Whole& w, u32 divisor) {
    u64 rest = 0;
    for (int i = w.size - 1; i >= 0; --i) {
        const u64 cur = rest * kBase + w.limb[i];
        w.limb[i] = static_cast<u32>(cur / divisor);
        rest = cur % divisor;
    }
    Trim(w);
}

// out[0 .. count] = in[0 .. count-1] x factor, factor below kBase; the top limb takes the carry.
void ScaleLimbs(u32* out, const u32* in, int count, u32 factor) {
    u64 carry = 0;
    for (int i = 0; i < count; ++i) {
        const u64 p = static_cast<u64>(in[i]) * factor + carry;
        carry = p / kBase;
        out[i] = static_cast<u32>(p - carry * kBase);
    }
    out[count] = static_cast<u32>(carry);
}

// Long division of normalised operands (Knuth's algorithm D in base 10^9).
// u has m + n + 1 limbs (top one may be 0), v has n >= 2 limbs with v[n-1] >= kBase / 2.
void DivideNormalised(Whole& q, u32* u, int m, const u32* v, int n) {
    q.size = m + 1;
    // Every row divides by the same top limb: one division for its reciprocal, then a
    // multiplication per row. The estimate is never above the true quotient and at most one
    // below it (top < 2^60 keeps the reciprocal's error under 1/16), which the loop makes up.
    const u64 reciprocal = ~u64{0} / v[n - 1];
    for (int j = m; j >= 0; --j) {
        const u64 top = static_cast<u64>(u[j + n]) * kBase + u[j + n - 1];
        u64 qhat = static_cast<u64>((static_cast<u128>(top) * reciprocal) >> 64);
        u64 rhat = top - qhat * v[n - 1];
        while (rhat >= v[n - 1]) {
            ++qhat;
            rhat -= v[n - 1];
        }
        while (qhat >= kBase || qhat * v[n - 2] > rhat * kBase + u[j + n - 2]) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= kBase) break;
        }
        // u[j .. j+n] -= qhat * v. Each product is split into its two limbs on its own, so
        // only the small borrow (0 to 2) runs from one limb to the next.
        std::int64_t borrow = 0;
        u64 carry = 0;  // the high limb of the previous product
        for (int i = 0; i < n; ++i) {
            const u64 p = qhat * v[i];
            const u64 high = p / kBase;
            const std::int64_t t = static_cast<std::int64_t>(u[i + j]) - static_cast<std::int64_t>(p - high * kBase) -
                                   static_cast<std::int64_t>(carry) - borrow;
            borrow = (t < 0 ? 1 : 0) + (t < -static_cast<std::int64_t>(kBase) ? 1 : 0);
            u[i + j] = static_cast<u32>(t + borrow * static_cast<std::int64_t>(kBase));
            carry = high;
        }
        std::int64_t t = static_cast<std::int64_t>(u[j + n]) - static_cast<std::int64_t>(carry) - borrow;
        if (t < 0) {
            // qhat was one too large: add v back.
            --qhat;
            u64 c = 0;
            for (int i = 0; i < n; ++i) {
                const u64 s = static_cast<u64>(u[i + j]) + v[i] + c;
                u[i + j] = static_cast<u32>(s % kBase);
                c = s / kBase;
            }
            t += static_cast<std::int64_t>(c);
        }
        u[j + n] = static_cast<u32>(t);
        q.limb[j] = static_cast<u32>(qhat);
    }
    Trim(q);
}

// out = a * b in base 10^9 limbs summed by column; every operand size.
bool MultiplyByColumns(Whole& out, const Whole& a, const Whole& b) {
    const int n = a.size + b.size;
    // Column sums without a carry per product: a column takes up to kRowsPerCarry products
    // before its excess must move up, so the divisions by the base happen once per column
    // and pass, not once per product.
    u64 column[2 * kMaxLimbs];
    std::fill(column, column + n, u64{0});
    for (int i = 0; i < a.size; ++i) {
        const u64 factor = a.limb[i];
        u64* row = column + i;
        for (int j = 0; j < b.size; ++j) row[j] += factor * b.limb[j];
        if ((i + 1) % kRowsPerCarry == 0) PropagateCarries(column, n);
    }
    PropagateCarries(column, n);
    int limbs = n;
    while (limbs > 0 && column[limbs - 1] == 0) --limbs;
    if (limbs > kMaxLimbs) return false;
    for (int k = 0; k < limbs; ++k) out.limb[k] = static_cast<u32>(column[k]);
    out.size = limbs;
    return true;
}

}  // namespace

bool FromDigits(Whole& out, std::string_view decimalDigits, int zeros) {
    out.size = 0;
    zeros = std::max(zeros, 0);
    const int n = static_cast<int>(decimalDigits.size());
    if (n + zeros > kMaxDecimalDigits) return false;
    // Implied zeros sit on the right: whole limbs of them, then `shift` zeros at the bottom
    // of the lowest limb that holds digits. The digits are then read in groups of nine
    // from the right.
    const int zeroLimbs = zeros / kDigitsPerLimb;
    const int shift = zeros % kDigitsPerLimb;
    std::fill(out.limb, out.limb + zeroLimbs, 0u);
    int l = zeroLimbs;
    const char* text = decimalDigits.data();
    int end = n;
    if (shift > 0 && end > 0) {
        const int take = std::min(kDigitsPerLimb - shift, end);
        out.limb[l++] = ParseShort(text + end - take, take) * kPowersOfTen[shift];
        end -= take;
    }
    for (; end >= kDigitsPerLimb; end -= kDigitsPerLimb) out.limb[l++] = ParseNine(text + end - kDigitsPerLimb);
    if (end > 0) out.limb[l++] = ParseShort(text, end);
    out.size = l;
    Trim(out);
    return true;
}

int ToDigits(const Whole& value, char* out) {
    if (value.IsZero()) {
        out[0] = '0';
        out[1] = '\0';
        return 1;
    }
    // The top limb without its leading zeros, then every other limb as nine digits.
    char top[kDigitsPerLimb];
    WriteNine(value.limb[value.size - 1], top);
    int start = 0;
    while (top[start] == '0') ++start;
    int n = kDigitsPerLimb - start;
    std::memcpy(out, top + start, static_cast<std::size_t>(n));
    int i = value.size - 2;
    for (; i >= 1; i -= 2, n += 2 * kDigitsPerLimb) WriteEighteen(value.limb[i], value.limb[i - 1], out + n);
    if (i == 0) {
        WriteNine(value.limb[0], out + n);
        n += kDigitsPerLimb;
    }
    out[n] = '\0';
    return n;
}

int Compare(const Whole& a, const Whole& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int i = a.size - 1; i >= 0; --i) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    }
    return 0;
}

bool Add(Whole& out, const Whole& a, const Whole& b) {
    const int n = std::max(a.size, b.size);
    u32 carry = 0;
    for (int i = 0; i < n; ++i) {
        const u32 s = (i < a.size ? a.limb[i] : 0) + (i < b.size ? b.limb[i] : 0) + carry;
        carry = s >= kBase ? 1 : 0;
        out.limb[i] = s - carry * kBase;
    }
    out.size = n;
    if (carry != 0) {
        if (n == kMaxLimbs) return false;
        out.limb[out.size++] = carry;
    }
    return true;
}

void Subtract(Whole& out, const Whole& a, const Whole& b) {
    std::int64_t borrow = 0;
    for (int i = 0; i < a.size; ++i) {
        std::int64_t t = static_cast<std::int64_t>(a.limb[i]) - (i < b.size ? b.limb[i] : 0) - borrow;
        borrow = t < 0 ? 1 : 0;
        out.limb[i] = static_cast<u32>(t + borrow * static_cast<std::int64_t>(kBase));
    }
    out.size = a.size;
    Trim(out);
}

bool Multiply(Whole& out, const Whole& a, const Whole& b) {
    if (a.IsZero() || b.IsZero()) {
        out.size = 0;
        return true;
    }
    if (a.size + b.size - 1 > kMaxLimbs) return false;
    const int shorter = (std::min(a.size, b.size) + 1) / 2;
    return shorter <= kMaxWideTerms ? MultiplyWide(out, a, b) : MultiplyByColumns(out, a, b);
}

void Divide(Whole& quotient, const Whole& a, const Whole& b) {
    if (Compare(a, b) < 0) {
        quotient.size = 0;
        return;
    }
    if (b.size == 1) {
        quotient = a;
        DivideSmall(quotient, b.limb[0]);
        return;
    }
    if (b.size >= 3) return DivideWide(quotient, a, b);
    // Normalise so that the divisor's top limb is at least half the base.
    const u32 d = static_cast<u32>(kBase / (static_cast<u64>(b.limb[b.size - 1]) + 1));
    u32 vn[kMaxLimbs + 1];
    u32 un[kMaxLimbs + 1];
    ScaleLimbs(vn, b.limb, b.size, d);
    ScaleLimbs(un, a.limb, a.size, d);
    DivideNormalised(quotient, un, a.size - b.size, vn, b.size);
}

void SquareRoot(Whole& out, const Whole& a) {
    if (a.IsZero()) {
        out.size = 0;
        return;
    }
    // Start above the root: 10^ceil(digits / 2) >= sqrt(a); Newton steps then fall to floor(sqrt(a)).
    char buffer[kMaxDecimalDigits + 1];
    const int digitCount = ToDigits(a, buffer);
    Whole x;
    FromDigits(x, "1", (digitCount + 1) / 2);
    Whole q;
    Whole next;
    for (;;) {
        Divide(q, a, x);
        Add(next, x, q);
        DivideSmall(next, 2);
        if (Compare(next, x) >= 0) break;
        x = next;
    }
    out = x;
}

}  // namespace nubra::digits

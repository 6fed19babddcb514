#include "decimal/decimal_digits.h"

#include <algorithm>
#include <cstring>

#include "decimal/digit_chunks.h"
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
    return MultiplyWide(out, a, b);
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

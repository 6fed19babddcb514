#include "decimal/decimal_digits.h"

#include <algorithm>

namespace nubra::digits {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

void Trim(Whole& w) {
    while (w.size > 0 && w.limb[w.size - 1] == 0) --w.size;
}

// w = w * factor + addend, factor and addend below kBase. False on capacity overflow.
bool MultiplySmallAdd(Whole& w, u32 factor, u32 addend) {
    u64 carry = addend;
    for (int i = 0; i < w.size; ++i) {
        const u64 p = static_cast<u64>(w.limb[i]) * factor + carry;
        w.limb[i] = static_cast<u32>(p % kBase);
        carry = p / kBase;
    }
    if (carry != 0) {
        if (w.size == kMaxLimbs) return false;
        w.limb[w.size++] = static_cast<u32>(carry);
    }
    Trim(w);
    return true;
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

// Long division of normalised operands (Knuth's algorithm D in base 10^9).
// u has m + n + 1 limbs (top one may be 0), v has n >= 2 limbs with v[n-1] >= kBase / 2.
void DivideNormalised(Whole& q, u32* u, int m, const u32* v, int n) {
    q.size = m + 1;
    for (int j = m; j >= 0; --j) {
        const u64 top = static_cast<u64>(u[j + n]) * kBase + u[j + n - 1];
        u64 qhat = top / v[n - 1];
        u64 rhat = top % v[n - 1];
        while (qhat >= kBase || qhat * v[n - 2] > rhat * kBase + u[j + n - 2]) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= kBase) break;
        }
        // u[j .. j+n] -= qhat * v
        std::int64_t borrow = 0;
        u64 carry = 0;
        for (int i = 0; i < n; ++i) {
            const u64 p = qhat * v[i] + carry;
            carry = p / kBase;
            std::int64_t t = static_cast<std::int64_t>(u[i + j]) - static_cast<std::int64_t>(p % kBase) - borrow;
            borrow = t < 0 ? 1 : 0;
            u[i + j] = static_cast<u32>(t + borrow * static_cast<std::int64_t>(kBase));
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
    const int total = static_cast<int>(decimalDigits.size()) + std::max(zeros, 0);
    if (total > kMaxDecimalDigits) return false;
    // Walk from the right in groups of nine digits; implied zeros sit on the right.
    int limbs = (total + kDigitsPerLimb - 1) / kDigitsPerLimb;
    for (int l = 0; l < limbs; ++l) {
        u32 value = 0;
        const int hi = total - l * kDigitsPerLimb;  // one past the group's last digit position
        const int lo = std::max(hi - kDigitsPerLimb, 0);
        for (int pos = lo; pos < hi; ++pos) {
            const int d = pos < static_cast<int>(decimalDigits.size()) ? decimalDigits[pos] - '0' : 0;
            value = value * 10 + static_cast<u32>(d);
        }
        out.limb[l] = value;
    }
    out.size = limbs;
    Trim(out);
    return true;
}

int ToDigits(const Whole& value, char* out) {
    if (value.IsZero()) {
        out[0] = '0';
        out[1] = '\0';
        return 1;
    }
    int n = 0;
    char group[kDigitsPerLimb];
    for (int i = value.size - 1; i >= 0; --i) {
        u32 v = value.limb[i];
        for (int k = kDigitsPerLimb - 1; k >= 0; --k) {
            group[k] = static_cast<char>('0' + v % 10);
            v /= 10;
        }
        int start = 0;
        if (i == value.size - 1) {
            while (start < kDigitsPerLimb - 1 && group[start] == '0') ++start;
        }
        for (int k = start; k < kDigitsPerLimb; ++k) out[n++] = group[k];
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
    const int n = a.size + b.size;
    if (n - 1 > kMaxLimbs) return false;
    const int limbs = std::min(n, kMaxLimbs);
    std::fill(out.limb, out.limb + limbs, 0u);
    for (int i = 0; i < a.size; ++i) {
        u64 carry = 0;
        for (int j = 0; j < b.size; ++j) {
            const u64 cur = out.limb[i + j] + static_cast<u64>(a.limb[i]) * b.limb[j] + carry;
            out.limb[i + j] = static_cast<u32>(cur % kBase);
            carry = cur / kBase;
        }
        if (i + b.size < kMaxLimbs) {
            out.limb[i + b.size] = static_cast<u32>(carry);
        } else if (carry != 0) {
            return false;
        }
    }
    out.size = limbs;
    Trim(out);
    return true;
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
    // Normalise so that the divisor's top limb is at least half the base.
    const u32 d = static_cast<u32>(kBase / (static_cast<u64>(b.limb[b.size - 1]) + 1));
    Whole v = b;
    Whole u = a;
    MultiplySmallAdd(v, d, 0);
    u32 un[kMaxLimbs + 1];
    u64 carry = 0;
    for (int i = 0; i < u.size; ++i) {
        const u64 p = static_cast<u64>(u.limb[i]) * d + carry;
        un[i] = static_cast<u32>(p % kBase);
        carry = p / kBase;
    }
    un[u.size] = static_cast<u32>(carry);
    DivideNormalised(quotient, un, u.size - v.size, v.limb, v.size);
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

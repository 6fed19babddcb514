#include "decimal/wide_limbs.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace nubra::digits {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i64 = std::int64_t;
__extension__ typedef unsigned __int128 u128;

constexpr u64 kWideBase = static_cast<u64>(kBase) * kBase;
constexpr int kMaxWideLimbs = kMaxLimbs / 2 + 1;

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

}  // namespace

bool MultiplyWide(Whole& out, const Whole& a, const Whole& b) {
    u64 wa[kMaxWideLimbs], wb[kMaxWideLimbs];
    const int na = ToWide(wa, a);
    const int nb = ToWide(wb, b);
    u64 product[2 * kMaxWideLimbs];
    u64 carry = 0;
    for (int k = 0; k < na + nb - 1; ++k) {
        u128 column = carry;
        const int first = std::max(0, k - nb + 1);
        const int last = std::min(k, na - 1);
        for (int i = first; i <= last; ++i) column += static_cast<u128>(wa[i]) * wb[k - i];
        const auto split = kByWideBase.Divide(column);
        product[k] = split.remainder;
        carry = split.quotient;
    }
    // The product is below 10^(18 (na + nb)), so the last carry is one wide limb.
    product[na + nb - 1] = carry;
    return FromWide(out, product, na + nb);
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

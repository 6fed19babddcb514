// Powers of two and integer powers: the scaling steps of the logarithm and the exponential,
// and the exact powers of the ^ operator.
#include <cstring>

#include "formula/wide_functions.h"

namespace nubra::wide {
namespace {

// 2^29 is the largest power of two below one limb (10^9).
constexpr int kChunkBits = 29;
constexpr std::uint32_t kChunk = 1u << kChunkBits;

// floor(a / b) for b > 0.
int FloorDiv(long long a, long long b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }

}  // namespace

Wide ScaleByPowerOfTwo(const Wide& m, int k, int w) {
    Wide r = m;
    int rest = k < 0 ? -k : k;
    while (rest > 0) {
        const int bits = rest < kChunkBits ? rest : kChunkBits;
        const std::uint32_t factor = bits == kChunkBits ? kChunk : (1u << bits);
        r = k > 0 ? MulSmall(r, factor, w) : DivSmall(r, factor, w);
        rest -= bits;
    }
    return r;
}

int HalvingCount(const Wide& x, int w) {
    if (x.IsZero()) return 0;
    // log2(10) = 3.321928...: the estimate from the decimal exponent is off by a few at most,
    // the loops below settle it.
    const long long e = LeadingDigitExponent(x);
    int k = FloorDiv(e * 3321928LL, 1000000LL) + 1;
    Wide y = ScaleByPowerOfTwo(Abs(x), -k, w);
    const Wide one = FromInteger(1);
    Wide half = FromInteger(5);
    half = DivSmall(half, 10, w);
    while (CompareMagnitude(y, one) >= 0) {
        y = DivSmall(y, 2, w);
        ++k;
    }
    while (CompareMagnitude(y, half) < 0) {
        y = MulSmall(y, 2, w);
        --k;
    }
    return k;
}

void ToBinaryDigits(char* out, std::uint64_t n) {
    char reversed[64];
    int count = 0;
    for (; n > 0; n /= 2) reversed[count++] = static_cast<char>('0' + n % 2);
    for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
    out[count] = '\0';
}

Wide IntPower(const Wide& x, std::uint64_t n, int w) {
    char bits[64];
    ToBinaryDigits(bits, n);
    Wide result = FromInteger(1);
    Wide base = x;
    // From the least significant bit: multiply the result by base^(2^i) for every set bit.
    for (int i = static_cast<int>(std::strlen(bits)) - 1; i >= 0; --i) {
        if (bits[i] == '1') result = Mul(result, base, w);
        if (i > 0) base = Mul(base, base, w);
    }
    return result;
}

Wide OddPowerSeries(const Wide& x, int w, bool alternating) {
    const Wide x2 = Mul(x, x, w);
    Wide sum = x;
    Wide power = x;
    for (std::uint32_t i = 1;; ++i) {
        const int limbs = TermLimbs(power, sum, w);
        power = Mul(power, x2, limbs);
        const Wide term = DivSmall(power, 2 * i + 1, limbs);
        if (Negligible(term, sum, w)) break;
        sum = (alternating && i % 2 == 1) ? Sub(sum, term, w) : Add(sum, term, w);
    }
    return sum;
}

}  // namespace nubra::wide

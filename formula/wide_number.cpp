#include "formula/wide_number.h"

#include <algorithm>
#include <cstring>

namespace nubra::wide {
namespace {

using digits::Whole;

constexpr std::uint32_t kBase = digits::kBase;

__extension__ typedef unsigned __int128 u128;

void TrimTop(Whole& w) {
    while (w.size > 0 && w.limb[w.size - 1] == 0) --w.size;
}

// Drops the lowest `count` limbs; true when one of them was non-zero.
bool DropLow(Whole& w, int count) {
    if (count <= 0) return false;
    if (count >= w.size) {
        const bool lost = !w.IsZero();
        w.size = 0;
        return lost;
    }
    bool lost = false;
    for (int i = 0; i < count; ++i) lost = lost || w.limb[i] != 0;
    std::memmove(w.limb, w.limb + count, static_cast<std::size_t>(w.size - count) * sizeof w.limb[0]);
    w.size -= count;
    return lost;
}

// Multiplies by 10^(9 x count); the caller keeps the size within capacity.
void ShiftUp(Whole& w, int count) {
    if (count <= 0 || w.IsZero()) return;
    std::memmove(w.limb + count, w.limb, static_cast<std::size_t>(w.size) * sizeof w.limb[0]);
    std::fill(w.limb, w.limb + count, 0u);
    w.size += count;
}

// The value with the limbs of its mantissa from `from` up (the rest of the capacity is not
// copied: most values use a small part of it).
Wide CopyFrom(const Wide& v, int from) {
    Wide r;
    r.exponent = v.exponent + from;
    r.negative = v.negative;
    r.exact = v.exact;
    r.mantissa.size = v.mantissa.size - from;
    std::memcpy(r.mantissa.limb, v.mantissa.limb + from,
                static_cast<std::size_t>(r.mantissa.size) * sizeof r.mantissa.limb[0]);
    return r;
}

// Removes low zero limbs into the exponent so that sizes stay small.
void Normalise(Wide& v) {
    TrimTop(v.mantissa);
    if (v.mantissa.IsZero()) {
        v.exponent = 0;
        v.negative = false;
        return;
    }
    int zeros = 0;
    while (zeros < v.mantissa.size && v.mantissa.limb[zeros] == 0) ++zeros;
    DropLow(v.mantissa, zeros);
    v.exponent += zeros;
}

// Lowers the value's exponent to `exponent` (shifting the mantissa up) or, when it is
// already below, drops the limbs under it.
void AlignTo(Wide& v, int exponent) {
    if (v.exponent > exponent) {
        ShiftUp(v.mantissa, v.exponent - exponent);
    } else if (v.exponent < exponent) {
        if (DropLow(v.mantissa, exponent - v.exponent)) v.exact = false;
    }
    v.exponent = exponent;
}

// Keeps the top `limbs` limbs of the value in place, noting a dropped non-zero limb.
void CutInPlace(Wide& v, int limbs) {
    const int excess = v.mantissa.size - limbs;
    if (excess <= 0) return;
    if (excess >= v.mantissa.size) {
        v.exact = v.exact && v.IsZero();
        v.mantissa.size = 0;
        Normalise(v);
        return;
    }
    if (DropLow(v.mantissa, excess)) v.exact = false;
    v.exponent += excess;
    Normalise(v);
}

// True when the value has a non-zero limb below position k.
bool NonZeroBelow(const Wide& v, int k) {
    const int count = std::min(k - v.exponent, v.mantissa.size);
    for (int i = 0; i < count; ++i) {
        if (v.mantissa.limb[i] != 0) return true;
    }
    return false;
}

// |a| + |b| (or |a| - |b| when subtract, with |a| >= |b|) from position `exponent` up to
// `top`, into r: a's limbs are copied, then b's are added or taken off with the carry.
void AddMagnitudes(Wide& r, const Wide& a, const Wide& b, bool subtract, int exponent, int top) {
    std::uint32_t* out = r.mantissa.limb;
    const int n = top - exponent;
    std::fill(out, out + n, 0u);
    const int aFrom = std::max(a.exponent, exponent);
    if (aFrom < a.Top()) {
        std::memcpy(out + (aFrom - exponent), a.mantissa.limb + (aFrom - a.exponent),
                    static_cast<std::size_t>(a.Top() - aFrom) * sizeof out[0]);
    }
    const int bFrom = std::max(b.exponent, exponent);
    int k = bFrom - exponent;
    std::uint32_t carry = 0;
    for (int i = bFrom - b.exponent; i < b.mantissa.size || (carry != 0 && k < n); ++i, ++k) {
        const std::uint32_t x = out[k];
        const std::uint32_t y = (i < b.mantissa.size ? b.mantissa.limb[i] : 0) + carry;
        if (subtract) {
            carry = x < y ? 1 : 0;
            out[k] = carry != 0 ? x + kBase - y : x - y;
        } else {
            const std::uint32_t sum = x + y;
            carry = sum >= kBase ? 1 : 0;
            out[k] = carry != 0 ? sum - kBase : sum;
        }
    }
    r.mantissa.size = n;
    if (carry != 0 && !subtract) out[r.mantissa.size++] = carry;
}

Wide AddSigned(const Wide& a, const Wide& b, bool negateB, int limbs) {
    const bool bNegative = negateB ? !b.negative : b.negative;
    if (b.IsZero()) return Truncate(a, limbs);
    if (a.IsZero()) {
        Wide r = Truncate(b, limbs);
        r.negative = bNegative && !r.IsZero();
        return r;
    }
    // Limbs more than limbs + 2 below the larger operand's top cannot reach the result.
    const int top = std::max(a.Top(), b.Top());
    const int exponent = std::max(std::min(a.exponent, b.exponent), top - (limbs + 2));
    Wide r;
    r.exponent = exponent;
    r.exact = a.exact && b.exact && !NonZeroBelow(a, exponent) && !NonZeroBelow(b, exponent);
    if (a.negative == bNegative) {
        AddMagnitudes(r, a, b, false, exponent, top);
        r.negative = a.negative;
    } else if (CompareMagnitude(a, b) >= 0) {
        // Truncation keeps the order of the magnitudes, so the larger stays the larger.
        AddMagnitudes(r, a, b, true, exponent, top);
        r.negative = a.negative;
    } else {
        AddMagnitudes(r, b, a, true, exponent, top);
        r.negative = bNegative;
    }
    Normalise(r);
    CutInPlace(r, limbs);
    return r;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Wide FromInteger(std::int64_t value) {
    Wide v;
    v.negative = value < 0;
    std::uint64_t m = v.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    while (m != 0) {
        v.mantissa.limb[v.mantissa.size++] = static_cast<std::uint32_t>(m % kBase);
        m /= kBase;
    }
    Normalise(v);
    return v;
}

bool FromText(Wide& out, std::string_view text) {
    out = Wide{};
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    char run[digits::kMaxDecimalDigits + 1];
    int n = 0;
    int fraction = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) return false;
        if (n == 0 && c == '0' && !point) continue;  // leading zeros carry nothing
        if (n >= digits::kMaxDecimalDigits - kLimbDigits) return false;
        run[n++] = c;
        if (point) ++fraction;
    }
    // Pad the fraction to whole limbs so the point falls on a limb boundary.
    const int pad = (kLimbDigits - fraction % kLimbDigits) % kLimbDigits;
    if (!digits::FromDigits(out.mantissa, std::string_view(run, static_cast<std::size_t>(n)), pad)) return false;
    out.exponent = -(fraction + pad) / kLimbDigits;
    out.negative = negative;
    Normalise(out);
    return true;
}

void ToTruncatedText(char* out, const Wide& value, int fractionDigits, int maxIntegerDigits) {
    char d[digits::kMaxDecimalDigits + 1];
    const int n = value.IsZero() ? 0 : digits::ToDigits(value.mantissa, d);
    // The point stands after `integerDigits` of the n digits (negative: leading zeros).
    const long integerDigits = static_cast<long>(n) + static_cast<long>(value.exponent) * kLimbDigits;
    if (integerDigits > maxIntegerDigits) {
        std::strcpy(out, "EF");
        return;
    }
    long t = 0;
    if (value.negative) out[t++] = '-';
    const long digitsFrom = t;
    if (integerDigits <= 0) {
        out[t++] = '0';
    } else {
        const long copied = std::min<long>(integerDigits, n);
        std::memcpy(out + t, d, static_cast<std::size_t>(copied));
        std::memset(out + t + copied, '0', static_cast<std::size_t>(integerDigits - copied));
        t += integerDigits;
    }
    // Fraction places past the value's last digit hold zeros and are not written.
    const long places = std::min<long>(fractionDigits, n - integerDigits);
    if (places > 0) {
        out[t++] = '.';
        const long zeros = integerDigits < 0 ? std::min(-integerDigits, places) : 0;
        std::memset(out + t, '0', static_cast<std::size_t>(zeros));
        std::memcpy(out + t + zeros, d + std::max(integerDigits, 0L), static_cast<std::size_t>(places - zeros));
        t += places;
        while (out[t - 1] == '0') --t;
        if (out[t - 1] == '.') --t;
    }
    out[t] = '\0';
    if (std::all_of(out + digitsFrom, out + t, [](char c) { return c == '0' || c == '.'; })) std::strcpy(out, "0");
}

Wide Negate(Wide value) {
    if (!value.IsZero()) value.negative = !value.negative;
    return value;
}

Wide Abs(Wide value) {
    value.negative = false;
    return value;
}

Wide Truncate(const Wide& value, int limbs) {
    const int excess = value.mantissa.size - limbs;
    if (excess <= 0) return CopyFrom(value, 0);
    if (excess >= value.mantissa.size) {
        Wide zero;
        zero.exact = value.exact && value.IsZero();
        return zero;
    }
    Wide r = CopyFrom(value, excess);
    for (int i = 0; i < excess && r.exact; ++i) r.exact = value.mantissa.limb[i] == 0;
    Normalise(r);
    return r;
}

Wide Add(const Wide& a, const Wide& b, int limbs) { return AddSigned(a, b, false, limbs); }

Wide Sub(const Wide& a, const Wide& b, int limbs) { return AddSigned(a, b, true, limbs); }

Wide Mul(const Wide& a, const Wide& b, int limbs) {
    // Operands that already fit are used as they are.
    Wide cutA;
    Wide cutB;
    if (a.mantissa.size > limbs) cutA = Truncate(a, limbs);
    if (b.mantissa.size > limbs) cutB = Truncate(b, limbs);
    const Wide& x = a.mantissa.size > limbs ? cutA : a;
    const Wide& y = b.mantissa.size > limbs ? cutB : b;
    Wide r;
    digits::Multiply(r.mantissa, x.mantissa, y.mantissa);
    r.exponent = x.exponent + y.exponent;
    r.negative = x.negative != y.negative;
    r.exact = x.exact && y.exact;
    Normalise(r);
    CutInPlace(r, limbs);
    return r;
}

Wide Div(const Wide& a, const Wide& b, int limbs) {
    const Wide y = Truncate(b, limbs + 1);
    Wide x = CopyFrom(a, 0);
    // Scale the dividend so that the quotient has limbs + 1 limbs or more.
    const int shift = limbs + 1 + y.mantissa.size - x.mantissa.size;
    AlignTo(x, x.exponent - shift);
    Wide q;
    digits::Divide(q.mantissa, x.mantissa, y.mantissa);
    q.exponent = x.exponent - y.exponent;
    q.negative = a.negative != b.negative;
    q.exact = x.exact && y.exact;
    if (q.exact) {
        Whole back;
        digits::Multiply(back, q.mantissa, y.mantissa);
        q.exact = digits::Compare(back, x.mantissa) == 0;
    }
    Normalise(q);
    CutInPlace(q, limbs);
    return q;
}

Wide MulSmall(const Wide& a, std::uint32_t factor, int limbs) {
    Wide r = Truncate(a, limbs);
    std::uint64_t carry = 0;
    for (int i = 0; i < r.mantissa.size; ++i) {
        const std::uint64_t p = static_cast<std::uint64_t>(r.mantissa.limb[i]) * factor + carry;
        r.mantissa.limb[i] = static_cast<std::uint32_t>(p % kBase);
        carry = p / kBase;
    }
    if (carry != 0) r.mantissa.limb[r.mantissa.size++] = static_cast<std::uint32_t>(carry);
    if (factor == 0) r.mantissa.size = 0;
    Normalise(r);
    CutInPlace(r, limbs);
    return r;
}

Wide DivSmall(const Wide& a, std::uint32_t divisor, int limbs) {
    // Long division from the top limb, continued into zero limbs until limbs + 1 quotient
    // limbs are found; what remains is the dropped part. Each step divides through the
    // divisor's reciprocal: a multiplication and at most one correction.
    const int lowest = std::max(a.exponent, a.Top() - (limbs + 1));  // a's limbs below are cut
    Wide q;
    q.negative = a.negative;
    q.exact = a.exact && !NonZeroBelow(a, lowest);
    const std::uint64_t reciprocal = ~std::uint64_t{0} / divisor;
    std::uint32_t quotient[digits::kMaxLimbs];
    int count = 0;
    std::uint64_t rest = 0;
    int position = a.Top() - 1;
    for (; count < limbs + 1 && (position >= lowest || rest != 0); --position) {
        const std::uint64_t current = rest * kBase + (position >= lowest ? a.mantissa.limb[position - a.exponent] : 0);
        auto limb = static_cast<std::uint64_t>((static_cast<u128>(current) * reciprocal) >> 64);
        rest = current - limb * divisor;
        if (rest >= divisor) {
            ++limb;
            rest -= divisor;
        }
        if (count > 0 || limb != 0) quotient[count++] = static_cast<std::uint32_t>(limb);
    }
    if (rest != 0 || position >= lowest) q.exact = false;
    for (int k = 0; k < count; ++k) q.mantissa.limb[k] = quotient[count - 1 - k];
    q.mantissa.size = count;
    q.exponent = position + 1;
    Normalise(q);
    CutInPlace(q, limbs);
    return q;
}

int CompareMagnitude(const Wide& a, const Wide& b) {
    if (a.IsZero() || b.IsZero()) return (a.IsZero() ? 0 : 1) - (b.IsZero() ? 0 : 1);
    if (a.Top() != b.Top()) return a.Top() < b.Top() ? -1 : 1;
    // Same top limb position: compare limb by limb from the top.
    for (int k = a.Top() - 1;; --k) {
        const int ia = k - a.exponent;
        const int ib = k - b.exponent;
        if (ia < 0 && ib < 0) return 0;
        const std::uint32_t la = ia >= 0 ? a.mantissa.limb[ia] : 0;
        const std::uint32_t lb = ib >= 0 ? b.mantissa.limb[ib] : 0;
        if (la != lb) return la < lb ? -1 : 1;
    }
}

int Compare(const Wide& a, const Wide& b) {
    const bool an = a.negative && !a.IsZero();
    const bool bn = b.negative && !b.IsZero();
    if (an != bn) return an ? -1 : 1;
    const int m = CompareMagnitude(a, b);
    return an ? -m : m;
}

Wide IntegerPart(const Wide& value) {
    Wide r = value;
    if (r.exponent < 0) {
        DropLow(r.mantissa, -r.exponent);
        r.exponent = 0;
    }
    r.exact = value.exact;
    Normalise(r);
    return r;
}

bool IsInteger(const Wide& value) { return value.IsZero() || value.exponent >= 0; }

Wide NearestInteger(const Wide& value) {
    Wide half = FromInteger(5);
    half.exponent = -1;
    half.mantissa.limb[0] = 500000000;
    half.negative = value.negative;
    const int limbs = std::max(value.Top(), 1) + 2;
    return IntegerPart(Add(value, half, limbs));
}

bool ToInt64(const Wide& value, std::int64_t& out) {
    if (!IsInteger(value) || value.Top() > 2) return false;
    std::int64_t m = 0;
    for (int k = value.Top() - 1; k >= 0; --k) {
        const int i = k - value.exponent;
        m = m * kBase + (i >= 0 ? value.mantissa.limb[i] : 0);
    }
    out = value.negative ? -m : m;
    return true;
}

int LeadingDigitExponent(const Wide& value) {
    if (value.IsZero()) return -1000000;
    std::uint32_t top = value.mantissa.limb[value.mantissa.size - 1];
    int d = 0;
    while (top >= 10) {
        top /= 10;
        ++d;
    }
    return (value.Top() - 1) * kLimbDigits + d;
}

Wide PowerOfTen(int k) {
    const int limb = k >= 0 ? k / kLimbDigits : -((-k + kLimbDigits - 1) / kLimbDigits);
    const int rest = k - limb * kLimbDigits;
    std::uint32_t p = 1;
    for (int i = 0; i < rest; ++i) p *= 10;
    Wide v = FromInteger(p);
    v.exponent += limb;
    return v;
}

}  // namespace nubra::wide

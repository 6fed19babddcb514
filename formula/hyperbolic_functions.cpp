// Hyperbolic sine, cosine and tangent.
//
// Below 1 the sine's own series keeps the relative precision that (e^x - e^-x)/2 would lose
// to cancellation; above, the exponential does. The cosine is 1 + 2 sinh^2(x/2), which is
// never below 1, and the tangent above 1 is 1 - 2/(e^2x + 1), which is never 1.
#include <algorithm>

#include "decimal/decimal.h"
#include "formula/elementary_functions.h"
#include "formula/function_argument.h"
#include "formula/truncated_result.h"
#include "formula/wide_functions.h"

namespace nubra {
namespace wide {
namespace {

// Beyond this |x| the tangent differs from +-1 by less than any working precision shows.
constexpr std::int64_t kTanhSaturation = 600;

Wide SinhSeries(const Wide& x, int w) {
    const Wide x2 = Mul(x, x, w);
    Wide sum = x;
    Wide term = x;
    for (std::uint32_t n = 1;; ++n) {
        const int limbs = TermLimbs(term, sum, w);
        term = DivSmall(Mul(term, x2, limbs), (2 * n) * (2 * n + 1), limbs);
        if (Negligible(term, sum, w)) break;
        sum = Add(sum, term, w);
    }
    return sum;
}

Wide Cosh(const Wide& x, int w) {
    const Wide s = Sinh(DivSmall(x, 2, w + 1), w + 1);
    return Add(FromInteger(1), MulSmall(Mul(s, s, w + 1), 2, w + 1), w);
}

Wide Tanh(const Wide& x, int w) {
    const Wide one = FromInteger(1);
    const Wide a = Abs(x);
    Wide r;
    if (CompareMagnitude(a, one) < 0) {
        const Wide s = Sinh(a, w);
        r = Div(s, Sqrt(Add(one, Mul(s, s, w), w), w), w);
    } else if (Compare(a, FromInteger(kTanhSaturation)) > 0) {
        Wide tiny = one;
        tiny.exponent = -(w + 3);
        r = Sub(one, tiny, w);
    } else {
        const Wide e2 = Exp(MulSmall(a, 2, w), w);
        r = Sub(one, Div(FromInteger(2), Add(e2, one, w), w), w);
    }
    return x.negative ? Negate(r) : r;
}

}  // namespace

Wide Sinh(const Wide& x, int w) {
    const Wide a = Abs(x);
    Wide r;
    if (CompareMagnitude(a, FromInteger(1)) < 0) {
        r = SinhSeries(a, w);
    } else {
        const Wide e = Exp(a, w + 1);
        r = DivSmall(Sub(e, Div(FromInteger(1), e, w + 1), w + 1), 2, w);
    }
    return x.negative ? Negate(r) : r;
}

}  // namespace wide

namespace {

using wide::Wide;

// Reads x and settles the cases without a computation; false when out is already written.
bool PrepareHyperbolic(char* out, std::size_t capacity, std::string_view x, Wide& a, const char* atZero) {
    if (!wide::ReadArgument(x, a)) {
        CanonicalNumber(out, capacity, "EF");
        return false;
    }
    if (a.IsZero()) {
        CanonicalNumber(out, capacity, atZero);
        return false;
    }
    return true;
}

bool Overflows(const Wide& a) {
    const wide::OutputLimits limits = wide::CurrentOutputLimits();
    return wide::ExpRangeOf(wide::Abs(a), limits.maxIntegerDigits, limits.fractionDigits) == wide::ExpRange::kOverflows;
}

int MagnitudeDigits(const Wide& a) { return wide::ExpMagnitudeDigits(wide::Abs(a)); }

}  // namespace

void DecimalSinh(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!PrepareHyperbolic(out, capacity, x, a, "0")) return;
    if (Overflows(a)) return CanonicalNumber(out, capacity, "EF");
    wide::WriteTruncated(out, capacity, MagnitudeDigits(a), [&](int limbs) { return wide::Sinh(a, limbs + 1); });
}

void DecimalCosh(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!PrepareHyperbolic(out, capacity, x, a, "1")) return;
    if (Overflows(a)) return CanonicalNumber(out, capacity, "EF");
    wide::WriteTruncated(out, capacity, MagnitudeDigits(a), [&](int limbs) { return wide::Cosh(a, limbs + 1); });
}

void DecimalTanh(char* out, std::size_t capacity, std::string_view x) {
    Wide a;
    if (!PrepareHyperbolic(out, capacity, x, a, "0")) return;
    wide::WriteTruncated(out, capacity, 0, [&](int limbs) { return wide::Tanh(a, limbs + 1); });
}

}  // namespace nubra

#include "formula/error_interval.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace nubra {
namespace {

constexpr double kUnknown = std::numeric_limits<double>::infinity();
// The relative slack added to every bound computed in floating point: far above its
// rounding, far below anything that changes a decision.
constexpr double kSlack = 1e-9;
constexpr int kSignificantDigits = 17;
constexpr double kPiAbove = 3.1415926535897936;

double Up(double x) { return x * (1 + kSlack); }
double Down(double x) { return x * (1 - kSlack); }

bool IsNegative(std::string_view v) { return !v.empty() && v[0] == '-'; }

ErrorInterval Unknown() { return Symmetric(kUnknown); }

// The interval times a factor of magnitude at most `factor` and of the sign given.
ErrorInterval Scaled(const ErrorInterval& e, double factor, bool negative) {
    if (e.Exact()) return {};
    if (!e.Known() || !std::isfinite(factor)) return Unknown();
    const ErrorInterval scaled{Up(e.below * factor), Up(e.above * factor)};
    return negative ? ErrorInterval{-scaled.above, -scaled.below} : scaled;
}

// The leading significant digits of a number text as an integer and the power of ten of its
// last one; zero gives mantissa 0.
struct Leading {
    std::uint64_t mantissa = 0;
    int scale = 0;
    bool more = false;  // a non-zero digit follows the ones read
};

Leading LeadingDigits(std::string_view number) {
    Leading lead;
    const std::size_t point = number.find('.');
    const std::size_t integerEnd = point == std::string_view::npos ? number.size() : point;
    int digitsRead = 0;
    int position = 0;  // power of ten of the digit at index i
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        if (c < '0' || c > '9') continue;
        position = i < integerEnd ? static_cast<int>(integerEnd - i) - 1
                                  : -static_cast<int>(i - integerEnd);
        if (digitsRead == kSignificantDigits) {
            if (c != '0') lead.more = true;
            continue;
        }
        if (digitsRead == 0 && c == '0') continue;
        lead.mantissa = lead.mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        lead.scale = position;
        ++digitsRead;
    }
    return lead;
}

// The fraction part of a number text as its own number text ("" when it has none).
std::string_view FractionDigitsOf(std::string_view number, std::size_t& point) {
    point = number.find('.');
    return point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
}

struct Range {
    double low;
    double high;
};

Range Complement(const Range& r) { return {Down(1 - r.high), Up(1 - r.low)}; }

// Whether x + e, for every e in the interval, has the floor (or ceiling) of x.
bool KeepsWholePart(std::string_view x, const ErrorInterval& e, bool ceiling) {
    std::size_t point = 0;
    const bool hasFraction =
        FractionDigitsOf(x, point).find_first_not_of('0') != std::string_view::npos;
    // f: the fraction part of |x|; g = x - floor(x), c = ceil(x) - x.
    const Range f = hasFraction
                        ? Range{MagnitudeBelow(x.substr(point)), MagnitudeAbove(x.substr(point))}
                        : Range{0, 0};
    const Range other = hasFraction ? Complement(f) : Range{0, 0};
    const bool negative = IsNegative(x);
    const Range g = negative ? other : f;
    const Range c = negative ? f : other;
    if (ceiling) return e.above <= c.low && -e.below < Down(1 - c.high);
    return -e.below <= g.low && e.above < Down(1 - g.high);
}

ErrorInterval WholePartError(std::string_view x, const ErrorInterval& e, bool ceiling) {
    return KeepsWholePart(x, e, ceiling) ? ErrorInterval{} : Unknown();
}

}  // namespace

bool ErrorInterval::Known() const { return std::isfinite(below) && std::isfinite(above); }

ErrorInterval Symmetric(double bound) { return {-bound, bound}; }

ErrorInterval CutOf(std::string_view value, int fractionDigits) {
    const double unit = Up(std::pow(10.0, -fractionDigits));
    const bool zero = std::none_of(value.begin(), value.end(), [](char c) { return c >= '1' && c <= '9'; });
    ErrorInterval cut = zero                ? Symmetric(unit)
                        : IsNegative(value) ? ErrorInterval{-unit, 0}
                                            : ErrorInterval{0, unit};
    cut.truncation = true;
    return cut;
}

ErrorInterval WithCut(const ErrorInterval& carried, const ErrorInterval& cut) {
    if (carried.Exact()) return cut;
    return Sum(carried, cut);
}

ErrorInterval Sum(const ErrorInterval& a, const ErrorInterval& b) {
    if (a.Exact() && b.Exact()) return {};
    return {Up(a.below + b.below), Up(a.above + b.above)};
}

ErrorInterval Difference(const ErrorInterval& a, const ErrorInterval& b) {
    return Sum(a, ErrorInterval{-b.above, -b.below});
}

double MagnitudeAbove(std::string_view number) {
    const Leading lead = LeadingDigits(number);
    if (lead.mantissa == 0) return 0;
    return Up(static_cast<double>(lead.mantissa + (lead.more ? 1 : 0)) *
              std::pow(10.0, lead.scale));
}

double MagnitudeBelow(std::string_view number) {
    const Leading lead = LeadingDigits(number);
    if (lead.mantissa == 0) return 0;
    return Down(static_cast<double>(lead.mantissa) * std::pow(10.0, lead.scale));
}

ErrorInterval ProductError(std::string_view a, const ErrorInterval& ea, std::string_view b,
                           const ErrorInterval& eb) {
    if (ea.Exact() && eb.Exact()) return {};
    // (a + alpha)(b + beta) - ab = a beta + b alpha + alpha beta
    ErrorInterval e = Scaled(eb, MagnitudeAbove(a), IsNegative(a));
    e = Sum(e, Scaled(ea, MagnitudeAbove(b), IsNegative(b)));
    if (!ea.Exact() && !eb.Exact()) e = Sum(e, Symmetric(Up(ea.Width() * eb.Width())));
    return e;
}

ErrorInterval QuotientError(std::string_view dividend, const ErrorInterval& dividendError,
                            std::string_view divisor, const ErrorInterval& divisorError) {
    if (dividendError.Exact() && divisorError.Exact()) return {};
    // (t + alpha)/(d + beta) - t/d = (alpha - q beta)/(d + beta), q = t/d
    const double divisorLow = MagnitudeBelow(divisor) - divisorError.Width();
    if (!(divisorLow > 0)) return Unknown();
    const double quotient = MagnitudeAbove(dividend) / divisorLow;
    const bool quotientNegative = IsNegative(dividend) != IsNegative(divisor);
    const ErrorInterval numerator =
        Sum(dividendError, Scaled(divisorError, quotient, !quotientNegative));
    return Scaled(numerator, 1 / divisorLow, IsNegative(divisor));
}

ErrorInterval PowerError(std::string_view base, const ErrorInterval& baseError,
                         std::string_view exponent, const ErrorInterval& exponentError,
                         std::string_view power, double unit) {
    if (baseError.Exact() && exponentError.Exact()) return {};
    if (!baseError.Known() || !exponentError.Known()) return Unknown();
    const double wa = baseError.Width();
    const double aHigh = MagnitudeAbove(base) + wa;
    const double aLow = MagnitudeBelow(base) - wa;
    const double n = MagnitudeAbove(exponent);
    std::size_t point = 0;
    const bool whole =
        FractionDigitsOf(exponent, point).find_first_not_of('0') == std::string_view::npos;
    if (whole && exponentError.Exact()) {
        // d/da a^n = n a^(n-1): its largest value over the interval of a.
        const double m = std::round(MagnitudeBelow(exponent));
        if (!IsNegative(exponent)) return Symmetric(Up(m * std::pow(aHigh, m - 1) * wa));
        if (!(aLow > 0)) return Unknown();
        return Symmetric(Up(m * std::pow(aLow, -m - 1) * wa));
    }
    // a^b = e^(b ln a) for a > 0: the error of b ln a, then of e^x.
    if (IsNegative(base) || !(aLow > 0)) return Unknown();
    const double lnError = wa / aLow;
    const double lnMagnitude = std::max(std::fabs(std::log(aLow)), std::fabs(std::log(aHigh)));
    const double wb = exponentError.Width();
    const double delta = Up((n + wb) * lnError + lnMagnitude * wb);
    if (!(delta <= 1)) return Unknown();
    return Symmetric(Up((MagnitudeAbove(power) + unit) * delta * (1 + 2 * delta)));
}

ErrorInterval FunctionError(FormulaFunction function, std::string_view x, const ErrorInterval& ex,
                            std::string_view y, double unit) {
    if (ex.Exact()) return {};
    if (!ex.Known()) return Unknown();
    const double w = ex.Width();
    switch (function) {
        case FormulaFunction::kNone:
            return ex;
        case FormulaFunction::kTimesPi:
            return Scaled(ex, kPiAbove, false);
        case FormulaFunction::kAbs:
        case FormulaFunction::kSin:
        case FormulaFunction::kCos:
        case FormulaFunction::kAtan:
        case FormulaFunction::kTanh:
            return Symmetric(w);
        case FormulaFunction::kTan: {
            // d/dx tan x = 1/cos^2 x, and |cos x| = 1/sqrt(1 + tan^2 x).
            const double tangent = MagnitudeAbove(y) + unit;
            const double cosineLow = Down(1 / std::sqrt(1 + tangent * tangent)) - w;
            if (!(cosineLow > 0)) return Unknown();
            return Symmetric(Up(w / (cosineLow * cosineLow)));
        }
        case FormulaFunction::kAsin:
        case FormulaFunction::kAcos: {
            const double m = MagnitudeAbove(x) + w;
            if (!(m < 1)) return Unknown();
            return Symmetric(Up(w / std::sqrt(Down((1 - m) * (1 + m)))));
        }
        case FormulaFunction::kLn:
        case FormulaFunction::kLog10: {
            const double low = MagnitudeBelow(x) - w;
            if (!(low > 0)) return Unknown();
            return Symmetric(Up(w / low));
        }
        case FormulaFunction::kSquareRoot: {
            // |sqrt a - sqrt b| <= sqrt |a - b|, and <= |a - b| / sqrt(min(a, b)).
            double bound = Up(std::sqrt(w));
            const double low = MagnitudeBelow(x) - w;
            if (low > 0) bound = std::min(bound, Up(w / std::sqrt(low)));
            return Symmetric(bound);
        }
        case FormulaFunction::kExp:
            if (!(w <= 1)) return Unknown();
            return Symmetric(Up((MagnitudeAbove(y) + unit) * w * (1 + 2 * w)));
        case FormulaFunction::kSinh:
        case FormulaFunction::kCosh:
            // Both slopes are below cosh(|x| + w) <= (|sinh x| + 1) e^w and cosh x e^w.
            if (!(w <= 1)) return Unknown();
            return Symmetric(Up((MagnitudeAbove(y) + unit + 1) * w * (1 + 2 * w)));
        case FormulaFunction::kFloor:
            return WholePartError(x, ex, false);
        case FormulaFunction::kCeil:
            return WholePartError(x, ex, true);
        case FormulaFunction::kUnknown:
            break;
    }
    return Unknown();
}

}  // namespace nubra

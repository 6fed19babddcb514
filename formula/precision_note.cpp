#include "formula/precision_note.h"

#include "decimal/decimal.h"

namespace nubra {
namespace {

// Digits after the point as written (trailing zeros included, which only errs toward a cut).
int FractionDigits(std::string_view v) {
    const std::size_t point = v.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(v.size() - point - 1);
}

int FractionLimit() { return CurrentDecimalLimits().fractionDigitLimit; }

// A non-negative integer exponent (a fraction of zeros allowed, as the power reads it) up to
// 100 (larger ones are refused before the power), else -1.
int SmallWholeExponent(std::string_view b) {
    if (!b.empty() && b[0] == '+') b.remove_prefix(1);
    int value = 0;
    std::size_t i = 0;
    for (; i < b.size() && b[i] >= '0' && b[i] <= '9'; ++i) {
        value = value * 10 + (b[i] - '0');
        if (value > 100) return -1;
    }
    if (i < b.size() && b[i] == '.') {
        for (++i; i < b.size(); ++i) {
            if (b[i] != '0') return -1;
        }
    }
    return i == b.size() ? value : -1;
}

}  // namespace

void PrecisionNote::Written(std::string_view number) {
    if (FractionDigits(number) > FractionLimit()) Cut();
}

void PrecisionNote::Product(std::string_view a, std::string_view b) {
    if (FractionDigits(a) + FractionDigits(b) > FractionLimit()) Cut();
}

void PrecisionNote::Power(std::string_view a, std::string_view b) {
    const int n = SmallWholeExponent(b);
    if (n < 0 || FractionDigits(a) * n > FractionLimit()) Cut();
}

void PrecisionNote::Quotient(std::string_view quotient, std::string_view dividend, std::string_view divisor) {
    if (IsZeroText(divisor)) return;  // the division-by-zero error is the same at every precision
    // A truncated quotient times the divisor falls short of the dividend unless nothing was
    // dropped; the product's own cut only makes it shorter still.
    char back[kDecimalTextCapacity];
    DecimalMul(back, sizeof back, quotient, divisor);
    DecimalSub(back, sizeof back, back, dividend, 0);
    if (!IsZeroText(back)) Cut();
}

}  // namespace nubra

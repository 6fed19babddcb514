#include "formula/precision_note.h"

#include <algorithm>
#include <cmath>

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

double PrecisionNote::Unit() { return std::pow(10.0, -FractionLimit()); }

ErrorInterval PrecisionNote::OfNumber(const FormulaText& text, std::string_view token) const {
    const char* base = text.View().data();
    if (token.data() >= base && token.data() + token.size() <= base + text.Length()) {
        const std::size_t begin = static_cast<std::size_t>(token.data() - base);
        const std::size_t end = begin + token.size();
        const auto at =
            std::lower_bound(m_written.begin(), m_written.end(), begin,
                             [](const Written& w, std::size_t place) { return w.start < place; });
        if (at != m_written.end() && at->start < end) return at->error;
    }
    return WrittenCut(token);
}

void PrecisionNote::Wrote(std::size_t start, std::size_t removed, std::size_t length,
                          const ErrorInterval& error) {
    const std::size_t end = start + removed;
    auto first =
        std::lower_bound(m_written.begin(), m_written.end(), start,
                         [](const Written& w, std::size_t place) { return w.start < place; });
    auto last = first;
    while (last != m_written.end() && last->start < end) ++last;
    for (auto later = last; later != m_written.end(); ++later)
        later->start = later->start + length - removed;
    first = m_written.erase(first, last);
    if (!error.Exact()) m_written.insert(first, Written{start, error});
}

ErrorInterval PrecisionNote::WrittenCut(std::string_view number) {
    return FractionDigits(number) > FractionLimit() ? CutOf(number, FractionLimit())
                                                    : ErrorInterval{};
}

ErrorInterval PrecisionNote::ProductCut(std::string_view a, std::string_view b,
                                        std::string_view product) {
    return FractionDigits(a) + FractionDigits(b) > FractionLimit() ? CutOf(product, FractionLimit())
                                                                   : ErrorInterval{};
}

ErrorInterval PrecisionNote::PowerCut(std::string_view a, std::string_view b,
                                      std::string_view power) {
    const int n = SmallWholeExponent(b);
    if (n < 0 || FractionDigits(a) * n > FractionLimit()) return CutOf(power, FractionLimit());
    return {};
}

ErrorInterval PrecisionNote::QuotientCut(std::string_view quotient, std::string_view dividend,
                                         std::string_view divisor) {
    if (IsZeroText(divisor))
        return {};  // the division-by-zero error is the same at every precision
    // A truncated quotient times the divisor falls short of the dividend unless nothing was
    // dropped; the product's own cut only makes it shorter still.
    char back[kDecimalTextCapacity];
    DecimalMul(back, sizeof back, quotient, divisor);
    DecimalSub(back, sizeof back, back, dividend, 0);
    return IsZeroText(back) ? ErrorInterval{} : CutOf(quotient, FractionLimit());
}

ErrorInterval PrecisionNote::ValueCut(std::string_view value) {
    return CutOf(value, FractionLimit());
}

}  // namespace nubra

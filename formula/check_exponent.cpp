// Stage 6 of the check: exponent notation (1.5e3, 2e-3) to plain numbers.
//
// An "e" is the exponent marker only when it stands alone between non-letters: the e of a
// name (exp, ceil, or a misspelt sine) belongs to the name, which the token check judges.
#include <cstring>

#include "decimal/decimal.h"
#include "formula/check_stages.h"

namespace nubra::check {
namespace {

constexpr std::size_t kLongestToken = 300;
constexpr int kLargestExponent = 300;

std::size_t FindMarker(const FormulaText& text) {
    for (std::size_t i = 0; i < text.Length(); ++i) {
        if (text.At(i) != 'e') continue;
        const bool letterBefore = i > 0 && IsLetterChar(text.At(i - 1));
        if (!letterBefore && !IsLetterChar(text.At(i + 1))) return i;
    }
    return std::string_view::npos;
}

// Start of the mantissa: the digits, with at most one point, directly before the marker.
std::size_t MantissaStart(const FormulaText& text, std::size_t marker) {
    std::size_t b = marker;
    bool point = false;
    while (b > 0) {
        const char c = text.At(b - 1);
        if (c == '.' && !point) {
            point = true;
        } else if (!IsDigitChar(c)) {
            break;
        }
        --b;
    }
    return b;
}

// 10^k or 10^-k as a number text.
void PowerOfTen(char* out, bool negative, int k) {
    std::size_t n = 0;
    if (negative && k > 0) {
        out[n++] = '0';
        out[n++] = '.';
        for (int i = 1; i < k; ++i) out[n++] = '0';
        out[n++] = '1';
    } else {
        out[n++] = '1';
        for (int i = 0; i < k; ++i) out[n++] = '0';
    }
    out[n] = '\0';
}

// The exponent's value, or -1 when it is above the largest exponent.
int ExponentValue(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > kLargestExponent) return -1;
    }
    return value;
}

// Expands the first marker; false when there is none left or an error was recorded.
bool ExpandOne(FormulaErrorState& state, FormulaText& text) {
    const std::size_t marker = FindMarker(text);
    if (marker == std::string_view::npos) return false;
    const int markerPosition = static_cast<int>(marker) + 1;
    if (marker == 0 || marker + 1 == text.Length()) {
        ReportFormulaError(state, text, text.View(), markerPosition, kExponentMarkerAtEdge);
        return false;
    }
    const std::size_t start = MantissaStart(text, marker);
    if (start == marker) {
        ReportFormulaError(state, text, text.View(), markerPosition, kExponentNoMantissa);
        return false;
    }
    std::size_t k = marker + 1;
    const bool negative = text.At(k) == '-';
    if (IsSignChar(text.At(k))) ++k;
    const std::size_t digitsStart = k;
    while (IsDigitChar(text.At(k))) ++k;
    if (k == digitsStart || text.At(k) == '.') {
        ReportFormulaError(state, text, text.View(), markerPosition, kExponentNoDigits);
        return false;
    }
    const std::size_t tokenLength = k - start;
    if (tokenLength > kLongestToken) {
        ReportFormulaError(state, text, text.View(), static_cast<int>(start) + 1, kExponentTokenTooLong);
        return false;
    }
    const std::string_view exponentDigits = text.View().substr(digitsStart, k - digitsStart);
    const int exponent = ExponentValue(exponentDigits);
    if (exponent < 0) {
        char shown[kLongestToken + 1];
        const std::size_t n = std::min(exponentDigits.size(), kLongestToken);
        std::memcpy(shown, exponentDigits.data(), n);
        ReportFormulaError(state, text, std::string_view(shown, n), 0, kExponentTooLarge);
        return false;
    }
    char multiplier[kLargestExponent + 4];
    PowerOfTen(multiplier, negative, exponent);
    char value[kDecimalTextCapacity];
    DecimalMul(value, sizeof value, text.View().substr(start, marker - start), multiplier);
    if (value[0] == 'E') {
        ReportFormulaError(state, text, "EF", 0, kExponentValueTooLong);
        return false;
    }
    if (!text.Replace(start, tokenLength, value)) {
        ReportFormulaError(state, text, text.View(), 0, kExponentExpandsTooLong);
        return false;
    }
    return true;
}

}  // namespace

void ExpandExponents(FormulaErrorState& state, FormulaText& text) {
    while (ExpandOne(state, text)) {
    }
}

}  // namespace nubra::check

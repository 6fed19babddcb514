#include "formula/truncated_result.h"

#include <algorithm>
#include <cstring>

#include "decimal/decimal.h"

namespace nubra::wide {
namespace {

constexpr std::size_t kTextSize = digits::kMaxDecimalDigits + 8;

// The decimal digit of |value| at position p (the digit of 10^p).
int DigitAt(const Wide& value, int p) {
    const int limb = p >= 0 ? p / kLimbDigits : -((-p + kLimbDigits - 1) / kLimbDigits);
    const int i = limb - value.exponent;
    if (i < 0 || i >= value.mantissa.size) return 0;
    std::uint32_t x = value.mantissa.limb[i];
    for (int d = p - limb * kLimbDigits; d > 0; --d) x /= 10;
    return static_cast<int>(x % 10);
}

}  // namespace

OutputLimits CurrentOutputLimits() {
    const DecimalLimits& l = CurrentDecimalLimits();
    return {std::clamp(l.fractionDigitLimit, 0, kMaxFractionDigitLimit),
            2 * std::clamp(l.integerHalfWidth, 1, kMaxIntegerHalfWidth)};
}

int StartingLimbs(int magnitudeDigits) {
    const OutputLimits limits = CurrentOutputLimits();
    const int digitsNeeded = limits.fractionDigits + std::max(magnitudeDigits, 0) + kSettlingDigits;
    return std::min(LimbsForDigits(digitsNeeded) + kUnsureLimbs, kMaxWorkingLimbs);
}

void WriteValue(char* out, std::size_t capacity, const Wide& value) {
    const OutputLimits limits = CurrentOutputLimits();
    char text[kTextSize];
    ToTruncatedText(text, value, limits.fractionDigits, limits.maxIntegerDigits);
    // The text is canonical already; only one that does not fit goes through the cut.
    const std::size_t length = std::strlen(text);
    if (length < capacity) {
        std::memcpy(out, text, length + 1);
        return;
    }
    CanonicalNumber(out, capacity, text);
}

// value - bound and value + bound, with the bound one unit of the first limb that is not
// guaranteed, truncate alike when the digits of |value| from the last shown one's right
// down to the bound's unit are neither all 9 (the upper end would carry into the shown
// digits) nor all 0 (the lower end would borrow from them) - unless nothing is shown above
// them, where both ends truncate to zero.
bool IsSettled(const Wide& value, int limbs, const OutputLimits& limits) {
    if (value.exact) return true;
    // "EF" either way: the bound cannot take the value below the largest integer part.
    if (!value.IsZero() && LeadingDigitExponent(value) > limits.maxIntegerDigits) return true;
    const int boundDigit = (std::max(value.Top(), 1) - (limbs - kUnsureLimbs)) * kLimbDigits;
    bool nonZero = false;
    bool notNine = false;
    for (int p = -limits.fractionDigits - 1; p >= boundDigit; --p) {
        const int digit = DigitAt(value, p);
        nonZero = nonZero || digit != 0;
        notNine = notNine || digit != 9;
    }
    if (!notNine) return false;  // also when the bound reaches the shown digits
    return nonZero || LeadingDigitExponent(value) < -limits.fractionDigits;
}

}  // namespace nubra::wide

#include "formula/truncated_result.h"

#include <algorithm>
#include <cstring>

#include "decimal/decimal.h"

namespace nubra::wide {
namespace {

constexpr std::size_t kTextSize = digits::kMaxDecimalDigits + 8;

// One unit of the first limb that is not guaranteed.
Wide ErrorBound(const Wide& value, int limbs) {
    Wide unit = FromInteger(1);
    unit.exponent = std::max(value.Top(), 1) - (limbs - kUnsureLimbs);
    return unit;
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
    CanonicalNumber(out, capacity, text);
}

bool IsSettled(const Wide& value, int limbs, const OutputLimits& limits) {
    if (value.exact) return true;
    const Wide bound = ErrorBound(value, limbs);
    const int wide = limbs + 4;
    char low[kTextSize];
    char high[kTextSize];
    ToTruncatedText(low, Sub(value, bound, wide), limits.fractionDigits, limits.maxIntegerDigits);
    ToTruncatedText(high, Add(value, bound, wide), limits.fractionDigits, limits.maxIntegerDigits);
    return std::strcmp(low, high) == 0;
}

}  // namespace nubra::wide

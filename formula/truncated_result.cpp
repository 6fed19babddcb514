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

// The value truncated toward zero after `fractionDigits` fraction digits.
Wide CutAtFraction(const Wide& value, int fractionDigits) {
    // The limb that holds the last kept digit, and how many digits below it that limb holds.
    const int lastLimb = -((fractionDigits + kLimbDigits - 1) / kLimbDigits);
    const int digitsBelow = -lastLimb * kLimbDigits - fractionDigits;
    Wide cut = Truncate(value, value.Top() - lastLimb);
    if (digitsBelow == 0 || cut.exponent != lastLimb || cut.IsZero()) return cut;
    std::uint32_t scale = 1;
    for (int i = 0; i < digitsBelow; ++i) scale *= 10;
    Wide below = FromInteger(cut.mantissa.limb[0] % scale);
    below.exponent = lastLimb;
    below.negative = cut.negative;
    return Sub(cut, below, cut.mantissa.size + 1);
}

// True when the value's integer part has more digits than the output holds.
bool TooLong(const Wide& value, const OutputLimits& limits) {
    return !value.IsZero() && LeadingDigitExponent(value) >= limits.maxIntegerDigits;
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
    const Wide low = Sub(value, bound, wide);
    const Wide high = Add(value, bound, wide);
    if (TooLong(low, limits) && TooLong(high, limits)) return true;  // "EF" either way
    return Compare(CutAtFraction(low, limits.fractionDigits), CutAtFraction(high, limits.fractionDigits)) == 0;
}

}  // namespace nubra::wide

/*
 * Turns number texts from the decimal arithmetic into display texts, working on bounded character
 * buffers. FinishDisplayResult drives the normal path: chain operators are only cut to the digit
 * setting, while other keys go through RoundToSelector, which fits its own result, and then get
 * fixed zeros appended. IsOverflow also reads the divide-by-zero flag from CurrentDecimalLimits,
 * so its answer depends on more than its arguments. The ADD2 and thousands-separator functions are
 * independent text edits.
 */
#include "decimal/number_format.h"

#include <algorithm>
#include <cstring>

#include "decimal/decimal.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

std::string_view View(const char* text, std::size_t capacity) { return {text, strnlen(text, capacity)}; }

// Drops trailing fraction zeros and a trailing point; a zero that is left loses its sign.
void TrimToCanonical(char* text, std::size_t capacity) {
    std::size_t n = strnlen(text, capacity);
    // Zeros are dropped only behind a point; without this test "100" would shrink to "1".
    if (std::memchr(text, '.', n) != nullptr) {
        while (n > 0 && text[n - 1] == '0') --n;
        if (n > 0 && text[n - 1] == '.') --n;
        text[n] = '\0';
    }
    // Cutting can leave forms such as "-0", which become plain "0". A text starting with E is kept
    // as it is.
    if (IsZeroText(View(text, capacity)) && text[0] != 'E') CopyBounded(text, capacity, "0");
}

// One unit of the last kept place: "1", "0.1" ... "0.00001".
std::string UnitOfPlace(int places) {
    // Zero places must return early, because places - 1 would turn into a huge string length.
    if (places <= 0) return "1";
    return "0." + std::string(static_cast<std::size_t>(places - 1), '0') + "1";
}

// The first dropped digit must be greater than this character for the kept part to move. Half up
// therefore starts at '5', and no digit exceeds '9'.
char RoundThreshold(int roundMode) {
    switch (roundMode) {
        case kRoundUp: return '0';
        case kRoundHalfUp: return '4';
        default: return '9';  // CUT never rounds up
    }
}

bool IsChainOperator(int keyCode) { return keyCode >= 17 && keyCode <= 20; }

}  // namespace

void FitToDigits(char* text, std::size_t capacity, int digits) {
    const std::string_view view = View(text, capacity);
    if (view.find('.') == std::string_view::npos) return;
    // The point and a minus sign take room without counting as digits. At 8 digits "-1234.567891"
    // has width 10 and becomes "-1234.5678".
    const std::size_t width = static_cast<std::size_t>(digits) + 1 + (view.starts_with('-') ? 1 : 0);
    if (view.size() <= width) return;
    text[width] = '\0';
    TrimToCanonical(text, capacity);
}

void RoundToSelector(char* out, std::size_t capacity, std::string_view in, int decimalMode, int roundMode,
                     int digits) {
    const std::size_t point = in.find('.');
    const int places = DecimalPlaces(decimalMode);
    // Rounding needs more fraction digits than the selector keeps; otherwise the text is only
    // copied and fitted.
    const bool rounds = RoundingApplies(roundMode, decimalMode) && point != std::string_view::npos &&
                        in.size() - point - 1 > static_cast<std::size_t>(places);
    if (!rounds) {
        CopyBounded(out, capacity, in);
        FitToDigits(out, capacity, digits);
        return;
    }
    // With "2.345" at two places the dropped digit is '5' and kept is "2.34". Half up then adds
    // "0.01" and gives 2.35.
    const char dropped = in[point + 1 + static_cast<std::size_t>(places)];
    char kept[kDecimalTextCapacity];
    CopyBounded(kept, sizeof kept, in.substr(0, point + 1 + static_cast<std::size_t>(places)));
    // At zero places the kept text still ends in its point, so "2." is trimmed to "2" before any
    // arithmetic.
    TrimToCanonical(kept, sizeof kept);
    if (dropped > RoundThreshold(roundMode)) {
        // Away from zero; the sign comes from the unrounded value, since -0.005 cuts to 0.
        const std::string unit = UnitOfPlace(places);
        if (in.starts_with('-')) {
            DecimalSub(out, capacity, kept, unit, digits);
        } else {
            DecimalAdd(out, capacity, kept, unit, digits);
        }
    } else {
        CopyBounded(out, capacity, kept);
    }
    FitToDigits(out, capacity, digits);
}

std::string FixedDecimalPadding(std::string_view text, int decimalMode, int digits) {
    const int places = DecimalPlaces(decimalMode);
    const std::size_t point = text.find('.');
    const bool hasPoint = point != std::string_view::npos;
    // The point widens the limit only when the text already has one; the branch for whole numbers
    // adds its point outside this count.
    const int width = digits + (text.starts_with('-') ? 1 : 0) + (hasPoint ? 1 : 0);
    const int length = static_cast<int>(text.size());
    if (length >= width) return {};
    const int room = width - length;
    if (hasPoint) {
        const int present = static_cast<int>(text.size() - point - 1);
        // The digit setting wins over the fixed places: at 8 digits and two places, "1234567" has
        // room for one zero and gets ".0".
        const int count = std::min(places - present, room);
        return count > 0 ? std::string(static_cast<std::size_t>(count), '0') : std::string();
    }
    const int count = std::min(places, room);
    return count > 0 ? "." + std::string(static_cast<std::size_t>(count), '0') : std::string();
}

void FinishDisplayResult(char* out, std::size_t capacity, std::string_view in, int keyCode,
                         const CalculatorConfig& config, int errorState) {
    CopyBounded(out, capacity, in);
    if (errorState != 0) return;
    if (IsChainOperator(keyCode)) {  // intermediate results are never rounded
        FitToDigits(out, capacity, config.digits);
        return;
    }
    // A separate buffer is needed because the input is a view of out, which would otherwise be
    // read and written in the same call.
    char rounded[kDecimalTextCapacity];
    RoundToSelector(rounded, sizeof rounded, View(out, capacity), config.decimalMode, config.roundMode,
                    config.digits);
    CopyBounded(out, capacity, View(rounded, sizeof rounded));
    // Padding comes last because rounding trims zeros: 1.204 at two places by half up is kept as
    // "1.2" and shown as "1.20".
    if (config.RoundingApplies()) {
        AppendBounded(out, capacity, FixedDecimalPadding(View(out, capacity), config.decimalMode, config.digits));
    }
}

bool IsOverflow(std::string_view text, int digits, int errorState) {
    if (errorState != 0 || CurrentDecimalLimits().divideByZero) return true;
    // The largest value that fits is all nines, so at 8 digits 99999999 itself is no overflow. The
    // clamp keeps a negative setting from becoming a huge length.
    const std::string bound(static_cast<std::size_t>(std::max(digits, 0)), '9');
    return CompareMagnitude(text, bound) == '>';
}

void OverflowDisplayValue(char* out, std::size_t capacity, std::string_view text, int digits) {
    const std::string factor = "0." + std::string(static_cast<std::size_t>(std::max(digits - 1, 0)), '0') + "1";
    char scaled[kDecimalTextCapacity];
    DecimalMul(scaled, sizeof scaled, text, factor);
    // An error text from the multiplication is passed on unpadded.
    if (scaled[0] == 'E') {
        CopyBounded(out, capacity, scaled);
        return;
    }
    FitToDigits(scaled, sizeof scaled, digits);
    std::string padded = scaled;
    const std::size_t width = static_cast<std::size_t>(digits) + (padded.starts_with('-') ? 1 : 0);
    if (padded.find('.') == std::string::npos) padded += '.';
    // Full width is the digit setting plus the point and any minus sign. At 8 digits 500000000
    // scales to 5 and is shown as "5.0000000".
    if (padded.size() < width + 1) padded.append(width + 1 - padded.size(), '0');
    CopyBounded(out, capacity, padded);
}

bool Add2Applies(const CalculatorConfig& config, int lastSpecial, int pendingOperator, int keyCode) {
    if (!config.RoundingApplies() || config.decimalMode != kDecimalAdd2) return false;
    if (lastSpecial != 0 || keyCode == 1) return false;
    // A pending 19 or 20 rules the point out whatever key follows.
    if (pendingOperator == 19 || pendingOperator == 20) return false;
    // With another operator pending the entry is its second operand and takes the point even
    // before key 19 or 20. Those keys block it only for a first operand.
    return pendingOperator != 0 || (keyCode != 19 && keyCode != 20);
}

void Add2Point(char* out, std::size_t capacity, std::string_view entry) {
    if (entry.find('.') != std::string_view::npos) {
        CopyBounded(out, capacity, entry);
        return;
    }
    std::string sign;
    // The sign is set aside so that the size tests below count digits only: "-5" becomes "-0.05".
    if (entry.starts_with('-') || entry.starts_with('+')) {
        sign = entry.substr(0, 1);
        entry.remove_prefix(1);
    }
    std::string result(entry);
    if (entry.size() == 1) {
        result = "0.0" + result;
    } else if (entry.size() == 2) {
        result = "0." + result;
    } else if (entry.size() > 2) {
        result.insert(result.size() - 2, ".");
    }
    CopyBounded(out, capacity, sign + result);
}

void InsertThousandsSeparators(char* out, std::size_t capacity, std::string_view text) {
    if (text.empty()) {
        CopyBounded(out, capacity, "0");
        return;
    }
    if (text.ends_with('.')) text.remove_suffix(1);
    // Without a point find returns npos; clamping it to the size makes the whole text the integer
    // part and keeps the later substr in range.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view integer = text.substr(0, point);
    std::string grouped;
    // Walk the integer part from the right; a comma goes in after each third digit unless
    // all that is left is a lone sign.
    int digitsInGroup = 0;
    for (std::size_t i = integer.size(); i-- > 0;) {
        grouped.insert(grouped.begin(), integer[i]);
        if (++digitsInGroup == 3 && i > 0) {
            // A sign counts as a character of the integer part, so "-123" reaches its third digit
            // with one character left and must not become "-,123".
            const bool loneSign = i == 1 && !(integer[0] >= '0' && integer[0] <= '9');
            if (!loneSign) grouped.insert(grouped.begin(), ',');
            digitsInGroup = 0;
        }
    }
    grouped.append(text.substr(point));
    CopyBounded(out, capacity, grouped);
}

}  // namespace nubra

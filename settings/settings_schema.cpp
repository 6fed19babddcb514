/*
 * Applies a declaration's check to a value already read, returning either an acceptable value or a
 * substitute.
 */
#include "settings/settings_schema.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/sjis_text.h"

namespace nubra {

int ValidatedInt(const IntSetting& setting, int value) {
    const IntRule& rule = setting.rule;
    const bool inRange = value >= rule.low && value <= rule.high;
    const bool listed = rule.allowed.empty() ||
                        std::find(rule.allowed.begin(), rule.allowed.end(), value) != rule.allowed.end();
    if (inRange && listed) return value;
    // A KenzanFontSize of 13 is in range but unlisted, so it reads as 14, its fallback, not the
    // default 12.
    return rule.fallback.value_or(setting.defaultValue);
}

std::string ValidatedText(const TextSetting& setting, std::string_view value) {
    std::string text = setting.rule.maxBytes > 0 ? CutToBytes(value, setting.rule.maxBytes) : std::string(value);
    // Tested after the cut, since the shortened text is what callers receive.
    if (setting.rule.numberText && !IsNumberText(text)) return std::string(setting.defaultValue);
    return text;
}

}  // namespace nubra

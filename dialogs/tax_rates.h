// The tax-rate window's rules: the rates are shown and typed as percentages ("8") and held by
// the engine and the settings file as fractions ("0.08"); the conversion is exact decimal
// arithmetic. Applying checks both texts, stores what changed, writes the setting line on the
// tape and flushes the settings file, and says what happened for the window's message area.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nubra {

class CalculatorEngine;
class SettingsFile;

// The input fields take at most this many characters.
inline constexpr std::size_t kTaxRateFieldLength = 10;

// The message area at opening (two lines).
std::string TaxRateGreeting();
// "0.08" shows as "8", "0.1" as "10".
std::string PercentOfRate(std::string_view rate);
// The fraction for a typed percentage ("8" gives "0.08", "." gives "0"); nullopt when the text
// is no number text, is longer than the field, or gives a rate with more digits than the
// display holds (the engine could not keep it).
std::optional<std::string> RateOfPercent(std::string_view percent, int displayDigits);
// The tape's setting line without its end mark: "税:8% 2:10%".
std::string TaxSettingLine(std::string_view percent1, std::string_view percent2);

struct TaxRateOutcome {
    int invalidField = 0;         // 1 or 2: that field's text was refused and nothing stored
    std::string percent1;         // the texts trimmed of blanks, written back into the fields
    std::string percent2;
    bool changed1 = false;
    bool changed2 = false;
    std::string message;          // for the message area, lines joined with CR LF
};

// The window's 更新: trims, checks (rate 1 first), stores changed rates in the engine and the
// settings, writes the setting line and flushes when at least one changed.
TaxRateOutcome ApplyTaxRates(std::string_view percent1, std::string_view percent2, CalculatorEngine& engine,
                             SettingsFile& settings);

}  // namespace nubra

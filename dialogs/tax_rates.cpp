#include "dialogs/tax_rates.h"

#include <algorithm>

#include "decimal/decimal.h"
#include "engine/calculator_engine.h"
#include "platform/number_text.h"
#include "settings/settings_file.h"

namespace nubra {
namespace {

std::string Trimmed(std::string_view text) {
    // Control characters count as blanks too, as the field's trimming treats them.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string Product(std::string_view x, std::string_view y) {
    char out[kDecimalTextCapacity];
    DecimalMul(out, sizeof out, x, y);
    return out;
}

int DigitCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

std::string Outcome(int rate, bool changed) {
    return "税率" + std::to_string(rate) + (changed ? ": 更新しました。" : ": 変更ありません。");
}

}  // namespace

std::string TaxRateGreeting() { return "税率の設定を行います。\r\n税率は％の値で入力してください。"; }

std::string PercentOfRate(std::string_view rate) { return Product(rate, "100"); }

std::optional<std::string> RateOfPercent(std::string_view percent, int displayDigits) {
    if (percent.size() > kTaxRateFieldLength || !IsNumberText(percent)) return std::nullopt;
    // "+8", "8." and "." are number texts; the product is taken of their plain form.
    const std::string plain = StripTrailingFractionZeros(StripLeadingZeros(percent));
    std::string rate = Product(plain, "0.01");
    if (DigitCount(rate) > displayDigits) return std::nullopt;
    return rate;
}

std::string TaxSettingLine(std::string_view percent1, std::string_view percent2) {
    return "税:" + std::string(percent1) + "% 2:" + std::string(percent2) + "%";
}

TaxRateOutcome ApplyTaxRates(std::string_view percent1, std::string_view percent2, CalculatorEngine& engine,
                             SettingsFile& settings) {
    TaxRateOutcome outcome;
    outcome.percent1 = Trimmed(percent1);
    outcome.percent2 = Trimmed(percent2);
    const int digits = engine.Config().digits;
    const std::optional<std::string> rate1 = RateOfPercent(outcome.percent1, digits);
    const std::optional<std::string> rate2 = RateOfPercent(outcome.percent2, digits);
    if (!rate1 || !rate2) {
        outcome.invalidField = rate1 ? 2 : 1;
        outcome.message = "税率" + std::to_string(outcome.invalidField) + "の数値が正しくありません。";
        return outcome;
    }
    outcome.changed1 = *rate1 != engine.Config().taxRate1;
    outcome.changed2 = *rate2 != engine.Config().taxRate2;
    if (outcome.changed1) settings.Write(settings::kZeiritu, *rate1);
    if (outcome.changed2) settings.Write(settings::kZeiritu2, *rate2);
    if (outcome.changed1 || outcome.changed2) {
        engine.ChangeTaxRates(*rate1, *rate2, TaxSettingLine(outcome.percent1, outcome.percent2));
        settings.Flush();
    }
    outcome.message = Outcome(1, outcome.changed1) + "\r\n" + Outcome(2, outcome.changed2);
    return outcome;
}

}  // namespace nubra

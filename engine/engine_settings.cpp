// The setting changes of the menus and the switch panel. Once start-up is over each change
// leaves one setting line on the tape (a change repeated at once replaces its line).
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/calculator_engine.h"
#include "decimal/decimal.h"
#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "platform/number_text.h"
#include "tape/line_codes.h"

namespace nubra {
namespace {

constexpr std::string_view kDefaultTaxRate1 = "0.08";
constexpr std::string_view kDefaultTaxRate2 = "0.1";
constexpr std::string_view kSettingLineEnd = " >>";
constexpr std::string_view kAnswerCheckPrefix = "ｱﾝｻｰﾁｪｯｸ:";
constexpr std::string_view kGrandTotalPrefix = "ｸﾞﾗﾝﾄﾞﾄｰﾀﾙ:";

// A stored number is taken only as the engine could have produced it: a number text with no
// more digits than the display holds. Anything else (cut, garbled, from a wider setting) would
// show as another number or overflow at the next key.
bool FitsTheDigits(std::string_view text, int digits) {
    if (!IsNumberText(text)) return false;
    const auto count = std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return count <= digits;
}

std::string ValidRate(std::string_view rate, std::string_view fallback, int digits) {
    return std::string(FitsTheDigits(rate, digits) ? rate : fallback);
}

}  // namespace

void CalculatorEngine::WriteSettingLine(std::string_view prefix, std::string_view text) {
    m_lineWriter.RemoveTrailingSetting(prefix);
    AppendLine(std::string(text) + std::string(kSettingLineEnd), kCodeSetting);
    RefreshTape();
}

void CalculatorEngine::SetDigits(int digits) {
    const int value = NormaliseDigits(digits);
    const bool changed = value != m_config.digits;
    if (m_initialised && !changed) return;
    m_config.digits = value;
    if (m_initialised) WriteSettingLine("DIGIT:", "DIGIT:" + std::to_string(value));
    m_listener->SettingsChanged();
}

void CalculatorEngine::SetRoundMode(int code) {
    const int value = NormaliseRoundMode(m_config.makerStyle, code);
    if (m_initialised && value == m_config.roundMode) return;
    m_config.roundMode = value;
    if (m_initialised)
        WriteSettingLine("Rs:", SelectorSummary(m_config.roundMode, m_config.decimalMode));
    m_listener->SettingsChanged();
}

void CalculatorEngine::SetDecimalMode(int code) {
    const int value = NormaliseDecimalMode(m_config.makerStyle, code);
    if (m_initialised && value == m_config.decimalMode) return;
    m_config.decimalMode = value;
    if (m_initialised)
        WriteSettingLine("Rs:", SelectorSummary(m_config.roundMode, m_config.decimalMode));
    m_listener->SettingsChanged();
}

// The F position moves between the switches: SHARP's decimal F is CASIO's round F with five
// places, and back. Before start-up ends the modes are only made allowed for the new style.
void CalculatorEngine::SetMakerStyle(int style) {
    const int value = NormaliseMakerStyle(style);
    if (value == m_config.makerStyle) return;
    if (m_initialised && value == kMakerCasio && m_config.decimalMode == kDecimalFloating) {
        m_config.roundMode = kRoundFull;
        m_config.decimalMode = 5;
    } else if (m_initialised && value == kMakerSharp && m_config.roundMode == kRoundFull) {
        m_config.roundMode = kRoundCut;
        m_config.decimalMode = kDecimalFloating;
    }
    if (value == kMakerSharp) m_reg.casioPercentBase.Clear();
    m_config.makerStyle = value;
    m_config.roundMode = NormaliseRoundMode(value, m_config.roundMode);
    m_config.decimalMode = NormaliseDecimalMode(value, m_config.decimalMode);
    ClearConstant();
    m_reg.constantRepeatCount = 0;
    if (m_initialised) {
        WriteSettingLine("TYPE:", "TYPE:" + MakerName(value));
        m_listener->PanelRepaintRequested();
    }
    m_listener->SettingsChanged();
}

void CalculatorEngine::SetAnswerCheck(bool on) {
    if (on == m_config.answerCheckOn) return;
    m_config.answerCheckOn = on;
    m_reg.answerCheckPrevious = kAnswerCheckCleared;
    if (m_initialised)
        WriteSettingLine(kAnswerCheckPrefix,
                         std::string(kAnswerCheckPrefix) + OnOffName(on, false));
    m_listener->SettingsChanged();
}

// The grand total starts again from zero whenever the setting is switched.
void CalculatorEngine::SetGrandTotalOn(bool on) {
    if (on == m_config.grandTotalOn) return;
    m_config.grandTotalOn = on;
    m_reg.grandTotal = "0";
    SetMark(mark::kGrandTotal, false);
    if (m_initialised)
        WriteSettingLine(kGrandTotalPrefix, std::string(kGrandTotalPrefix) + OnOffName(on, false));
    m_listener->SettingsChanged();
}

void CalculatorEngine::SetTaxRates(std::string_view rate1, std::string_view rate2) {
    m_config.taxRate1 = ValidRate(rate1, kDefaultTaxRate1, m_config.digits);
    m_config.taxRate2 = ValidRate(rate2, kDefaultTaxRate2, m_config.digits);
    m_listener->SettingsChanged();
}

void CalculatorEngine::SetActiveTaxRate(int rate) {
    m_config.activeTaxRate = rate == 2 ? 2 : 1;
    SetMark(mark::kSecondTaxRate, m_config.activeTaxRate == 2);
    m_listener->SettingsChanged();
}

void CalculatorEngine::SetKeepMemory(bool keep) { m_config.keepMemory = keep; }

void CalculatorEngine::RestoreMemory(std::string_view text) {
    char canonical[kDecimalTextCapacity] = "0";
    if (IsNumberText(text)) CanonicalNumber(canonical, RegisterText::kCapacity, text);
    // A number whose integer part the register cannot hold comes back as the overflow form, and
    // one with more digits than the display holds was never saved by the calculator: no memory.
    if (canonical[0] == 'E' || !FitsTheDigits(canonical, m_config.digits)) std::strcpy(canonical, "0");
    m_reg.memory = canonical;
    MemoryEnd();
}

void CalculatorEngine::SetCheckOn(bool on) { m_check.enabled = on; }

void CalculatorEngine::SwitchCheck(bool on) {
    m_check.enabled = on;
    WriteSettingLine("検算機能:", on ? "検算機能:ON" : "検算機能:OFF");
}

void CalculatorEngine::SetAutoDate(bool on) { m_autoDate = on; }

void CalculatorEngine::SetNewMarkLayout(bool newLayout) { m_newMarkLayout = newLayout; }

void CalculatorEngine::ApplyLegacyPercentType(int perType, MessageSink& messages) {
    if (perType != 2) return;
    SetMakerStyle(kMakerCasio);
    messages.ShowMessage(
        "以前の設定でパーセント計算がカシオ式で選択されていますので、カシオ式として起動します。");
}

}  // namespace nubra

// The tax-included and tax-excluded keys, the tax-rate switch and the answer check.
#include <cstring>
#include <string>

#include "engine/calculator_engine.h"
#include "decimal/number_format.h"
#include "engine/operate.h"
#include "tape/operation_codes.h"
#include "tape/line_codes.h"

namespace nubra {
namespace {

constexpr int kRecomputeView = 999;
// The tax-rate window's setting line begins so; a newer one replaces a trailing one.
constexpr std::string_view kTaxSettingPrefix = "税:";
constexpr std::size_t kTaxRoundingCapacity = 60;

bool IsTaxView(int code) {
    return code == mark::kTaxIncluded || code == mark::kTaxExcluded ||
           code == mark::kTaxAmountIncluded || code == mark::kTaxAmountExcluded;
}

bool ViewsFromExcluded(int view) {
    return view == mark::kTaxExcluded || view == mark::kTaxAmountExcluded;
}

}  // namespace

std::string_view CalculatorEngine::ActiveRate() const {
    return m_config.activeTaxRate == 2 ? m_config.taxRate2 : m_config.taxRate1;
}

// 11 shows the price with tax, 12 the amount without, 48 and 49 the tax itself (the same key
// pressed again).
int CalculatorEngine::TaxView(int code) const {
    if (code == opcode::kTaxIncluded && m_reg.lastSpecial == mark::kTaxIncluded)
        return mark::kTaxAmountIncluded;
    if (code == opcode::kTaxExcluded && m_reg.lastSpecial == mark::kTaxExcluded)
        return mark::kTaxAmountExcluded;
    return code;
}

void CalculatorEngine::TaxKey(int code) {
    if (m_reg.errorState > 0) return;
    if (code == kRecomputeView) {
        // Turn the view back one step, so that the step below reproduces it with the new rate.
        switch (m_reg.lastSpecial) {
            case mark::kTaxIncluded:
                m_reg.lastSpecial = mark::kTaxAmountIncluded;
                code = opcode::kTaxIncluded;
                break;
            case mark::kTaxAmountIncluded:
                m_reg.lastSpecial = mark::kTaxIncluded;
                code = opcode::kTaxIncluded;
                break;
            case mark::kTaxExcluded:
                m_reg.lastSpecial = mark::kTaxAmountExcluded;
                code = opcode::kTaxExcluded;
                break;
            case mark::kTaxAmountExcluded:
                m_reg.lastSpecial = mark::kTaxExcluded;
                code = opcode::kTaxExcluded;
                break;
            default:
                return;
        }
    }
    if (code != opcode::kTaxIncluded && code != opcode::kTaxExcluded) return;
    TakeShownNumber();
    const int view = TaxView(code);
    const int last = m_reg.lastSpecial;
    const bool afterOtherKey = !IsTaxView(last);
    if (afterOtherKey || (last == mark::kTaxAmountExcluded && code == opcode::kTaxIncluded) ||
        (last == mark::kTaxAmountIncluded && code == opcode::kTaxExcluded)) {
        m_reg.taxBase = m_reg.display;
        if (afterOtherKey && m_config.RoundingApplies() && m_config.decimalMode == kDecimalAdd2 &&
            last == 0) {
            char pointed[kDecimalTextCapacity];
            Add2Point(pointed, sizeof pointed, m_reg.taxBase);
            m_reg.taxBase = pointed;
        }
        m_reg.lastTaxKey = view;
        ShowInput(m_reg.taxBase);
    }
    SwitchGroupOff(mark::kGroupSpecial);

    char price[kDecimalTextCapacity];
    char tax[kDecimalTextCapacity];
    char remainder[kDecimalTextCapacity];
    ComputeTax(view, price, tax, remainder);
    const char* shown =
        view == mark::kTaxIncluded ? price : (view == mark::kTaxExcluded ? remainder : tax);
    SetMark(view, true);

    if (IsOverflow(shown, m_config.digits, m_reg.errorState)) {
        CurrentDecimalLimits().divideByZero = false;
        ShowError(error::kDivideByZero, "0");
        m_reg.entryMade = false;
        RefreshTape();
        return;
    }
    char finished[kDecimalTextCapacity];
    std::strcpy(finished, shown);
    FitToDigits(finished, sizeof finished, m_config.digits);
    if (m_config.RoundingApplies()) {
        FinishDisplayResult(finished, sizeof finished, std::string(finished), opcode::kEquals,
                            m_config, 0);
    }
    DrawNumber(finished);
    m_reg.entryMade = true;
    const bool fromExcluded = ViewsFromExcluded(view);
    WriteTaxLines(view, m_reg.display, fromExcluded ? price : remainder, tax);
}

// price: the amount with tax, tax: the tax (rounded by the selectors), remainder: price - tax.
void CalculatorEngine::ComputeTax(int view, char* price, char* tax, char* remainder) const {
    const std::string_view rate = ActiveRate();
    const std::string_view base = m_reg.taxBase;
    constexpr std::size_t cap = kDecimalTextCapacity;
    char onePlusRate[kDecimalTextCapacity];
    Operate(onePlusRate, cap, "1", false, opcode::kModePlain, rate, opcode::kPlus, m_config);
    Operate(tax, cap, base, true, opcode::kModePlain, rate, opcode::kTimes, m_config);
    if (m_reg.lastTaxKey == opcode::kTaxIncluded) {  // the base is before tax
        Operate(price, cap, base, false, opcode::kModePlain, tax, opcode::kPlus, m_config);
        if (ViewsFromExcluded(view)) {  // the tax contained in the price
            Operate(tax, cap, price, true, opcode::kModePlain, rate, opcode::kTimes, m_config);
            Operate(tax, cap, tax, false, opcode::kModePlain, onePlusRate, opcode::kDivide,
                    m_config);
        }
    } else {  // the base includes tax
        std::strcpy(price, base.data());
        if (!ViewsFromExcluded(view)) {
            Operate(tax, cap, base, false, opcode::kModePlain, tax, opcode::kMinus, m_config);
            Operate(tax, cap, tax, false, opcode::kModePlain, rate, opcode::kTimes, m_config);
        } else {
            Operate(tax, cap, tax, false, opcode::kModePlain, onePlusRate, opcode::kDivide,
                    m_config);
        }
    }
    char rounded[kTaxRoundingCapacity];
    RoundToSelector(rounded, sizeof rounded, tax, m_config.decimalMode, m_config.roundMode,
                    m_config.digits);
    std::strcpy(tax, rounded);
    Operate(remainder, cap, price, false, opcode::kModePlain, tax, opcode::kMinus, m_config);
}

// A repeated tax key (or a root before it) gives up its lines to the new ones.
void CalculatorEngine::WriteTaxLines(int view, std::string_view shown, std::string_view base,
                                     std::string_view tax) {
    RemoveReplacedSpecialLines();
    AppendLine(base, kCodeTaxBase);
    const bool fromExcluded = ViewsFromExcluded(view);
    AppendLine(tax, fromExcluded ? mark::kTaxAmountExcluded : mark::kTaxAmountIncluded);
    if (view == mark::kTaxIncluded || view == mark::kTaxExcluded) AppendLine(shown, view);
    RefreshTape();
}

void CalculatorEngine::SwitchTaxRate() {
    SetActiveTaxRate(m_config.activeTaxRate == 2 ? 1 : 2);
    if (IsTaxView(m_reg.lastSpecial)) TaxKey(kRecomputeView);
}

void CalculatorEngine::ChangeTaxRates(std::string_view rate1, std::string_view rate2, std::string_view settingLine) {
    const std::string activeBefore(ActiveRate());
    m_config.taxRate1 = std::string(rate1);
    m_config.taxRate2 = std::string(rate2);
    WriteSettingLine(kTaxSettingPrefix, settingLine);
    if (ActiveRate() != activeBefore && IsTaxView(m_reg.lastSpecial)) TaxKey(kRecomputeView);
    m_listener->SettingsChanged();
}

void CalculatorEngine::AnswerCheck(int key, std::string_view result) {
    if (m_reg.errorState != error::kNone || !m_config.answerCheckOn) return;
    if (key != opcode::kEquals && key != opcode::kPercent) return;
    if (m_reg.answerCheckPrevious == result) SetMark(mark::kAnswerMatch, true);
    m_reg.answerCheckPrevious = result;
}

}  // namespace nubra

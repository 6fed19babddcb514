// The memory keys (MC, MR, M+, M-), the GT key and the grand total's accumulation.
#include "engine/calculator_engine.h"
#include "decimal/decimal.h"
#include "decimal/number_format.h"
#include "engine/operate.h"
#include "tape/operation_codes.h"
#include "tape/line_codes.h"

namespace nubra {

void CalculatorEngine::MemoryClear() {
    if (m_reg.errorState > 0) return;
    m_reg.memory = "0";
    SetMark(mark::kMemoryRecall, false);
    if (LastLineCode() != opcode::kMemoryClear) {
        AppendLine("", opcode::kMemoryClear);
        RefreshTape();
    }
    MemoryEnd();
}

// The recalled value is the entry; a digit after it starts a new number.
void CalculatorEngine::MemoryRecall() {
    if (m_reg.errorState > 0) return;
    SwitchGroupOff(mark::kGroupSpecial);
    DrawNumber(m_reg.memory);
    SetMark(mark::kMemoryRecall, true);
    if (LastLineCode() != opcode::kMemoryRecall) {
        AppendLine(m_reg.memory, opcode::kMemoryRecall);
        RefreshTape();
    }
    MemoryEnd();
    m_reg.entryMade = true;
}

// A pending calculation is completed first (5 x 3 M+ adds 15), then the shown result goes
// into the memory, rounded like an equals result.
void CalculatorEngine::MemoryPlusMinus(int key) {
    if (m_reg.errorState > 0) return;
    const int pendingBefore = m_reg.pendingOperator;
    const bool entryBefore = m_reg.entryMade;
    OperatorKey(key);
    if (pendingBefore != 0 && !entryBefore) {
        ClearConstant();
        m_reg.pendingOperator = 0;
    }
    if (m_reg.errorState == error::kNone) {
        char sum[kDecimalTextCapacity];
        Operate(sum, sizeof sum, m_reg.memory, false, opcode::kModePlain, m_reg.display,
                key == opcode::kMemoryPlus ? opcode::kPlus : opcode::kMinus, m_config);
        if (IsOverflow(sum, m_config.digits, m_reg.errorState)) {
            ShowError(error::kMemoryOverflow, "0");
        } else {
            StoreRounded(m_reg.memory, sum);
            SetMark(mark::kEquals, true);
        }
    }
    MemoryEnd();
}

void CalculatorEngine::MemoryEnd() { SetMark(mark::kMemory, !IsZeroText(m_reg.memory)); }

// GT once recalls the grand total as an entry; GT twice in a row clears it.
void CalculatorEngine::GrandTotalKey() {
    if (m_reg.errorState > 0) return;
    const bool clearing = m_reg.lastSpecial == mark::kGrandTotalRecall;
    SwitchGroupOff(mark::kGroupSpecial);
    if (clearing) {
        m_reg.grandTotal = "0";
        SetMark(mark::kGrandTotal, false);
        SetMark(mark::kGrandTotalRecall, false);
        AppendLine("0", kCodeGrandTotalClear);
    } else {
        DrawNumber(m_reg.grandTotal);
        SetMark(mark::kGrandTotalRecall, true);
        AppendLine(m_reg.grandTotal, mark::kGrandTotalRecall);
    }
    RefreshTape();
    m_reg.entryMade = true;
}

// Results of = (and of % in SHARP style) add up in the grand total while the setting is on.
void CalculatorEngine::AccumulateGrandTotal(int key, std::string_view result) {
    if (m_reg.errorState != error::kNone || !m_config.grandTotalOn) return;
    const bool sharpPercent = key == opcode::kPercent && m_config.makerStyle == kMakerSharp;
    if (key != opcode::kEquals && !sharpPercent) return;
    char sum[kDecimalTextCapacity];
    Operate(sum, sizeof sum, m_reg.grandTotal, false, opcode::kModePlain, result, opcode::kCharPlus,
            m_config);
    if (IsOverflow(sum, m_config.digits, m_reg.errorState)) {
        ShowError(error::kGrandTotalOverflow, "0");
        return;
    }
    StoreRounded(m_reg.grandTotal, sum);
    SetMark(mark::kGrandTotal, !IsZeroText(m_reg.grandTotal));
}

// Memory and grand total are rounded by the selectors and shown with their fixed places.
void CalculatorEngine::StoreRounded(RegisterText& target, std::string_view value) const {
    char rounded[kDecimalTextCapacity];
    RoundToSelector(rounded, RegisterText::kCapacity, value, m_config.decimalMode,
                    m_config.roundMode, m_config.digits);
    std::string text(rounded);
    if (m_config.RoundingApplies())
        text += FixedDecimalPadding(text, m_config.decimalMode, m_config.digits);
    target = text;
}

}  // namespace nubra

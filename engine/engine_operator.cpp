// The operator keys + - x /, = and % (and M+/M- completing a calculation): which operands a
// key combines, and the constant of the two maker styles.
#include <cstring>

#include "engine/calculator_engine.h"
#include "decimal/number_format.h"
#include "engine/operate.h"
#include "tape/operation_codes.h"
#include "tape/line_codes.h"

namespace nubra {
namespace {

bool IsAddOrSubtract(int op) { return op == opcode::kPlus || op == opcode::kMinus; }

void CopyText(char* out, std::string_view text) {
    const std::size_t n =
        text.size() < kDecimalTextCapacity ? text.size() : kDecimalTextCapacity - 1;
    std::memmove(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace

void CalculatorEngine::Calculate(char* out, std::string_view x, int op, std::string_view y,
                                 int mode) const {
    Operate(out, kDecimalTextCapacity, x, false, mode, y, op, m_config);
}

// SHARP style ignores % where it has nothing to work on: with nothing entered after + or -,
// and with nothing entered and no constant to apply (or an additive one).
bool CalculatorEngine::OperatorKeyIgnored(int key) const {
    if (key != opcode::kPercent || m_config.makerStyle != kMakerSharp || m_reg.entryMade)
        return false;
    if (m_reg.pendingOperator == 0) {
        return m_reg.constantOperator == 0 || IsAddOrSubtract(m_reg.constantOperator);
    }
    return IsAddOrSubtract(m_reg.pendingOperator);
}

void CalculatorEngine::OperatorKey(int key) {
    if (m_reg.errorState > 0 || OperatorKeyIgnored(key)) return;
    TakeShownNumber();
    if (Add2Applies(m_config, m_reg.lastSpecial, m_reg.pendingOperator, key)) {
        char pointed[kDecimalTextCapacity];
        Add2Point(pointed, sizeof pointed, m_reg.display);
        m_reg.display = pointed;
    }
    OperatorStep step;
    if (m_reg.pendingOperator == 0) {
        NoPendingOperator(key, step);
    } else if (m_reg.entryMade) {
        PendingWithEntry(key, step);
    } else {
        PendingWithoutEntry(key, step);
    }
    if (!step.finished) FinishOperatorKey(key, step);
}

// The first operator of a calculation, or = and % applying the constant to the display.
void CalculatorEngine::NoPendingOperator(int key, OperatorStep& step) {
    m_reg.accumulator = m_reg.display;
    // The result of a CASIO mark-up is taken as this key's operand: recorded as a number line,
    // not as an operator replacing the code of the total before the mark-up.
    if (!m_reg.entryMade && LastLineCode() == opcode::kTaxIncluded) m_reg.entryMade = true;
    const bool sharp = m_config.makerStyle == kMakerSharp;
    const bool hasConstant = m_reg.constantOperator != 0;
    const bool finishing = key == opcode::kPercent || key == opcode::kEquals;
    if (finishing && hasConstant) {
        // SHARP keeps the multiplicand as the constant factor: it comes first on the tape.
        const bool constantFirst = sharp && m_reg.constantOperator == opcode::kTimes &&
                                   (key == opcode::kEquals || m_reg.entryMade);
        ConstantFromAccumulator(key, step, constantFirst);
    } else if (finishing && sharp && key == opcode::kPercent) {
        m_reg.accumulator = "0";  // % alone shows 0
        CopyText(step.out, "0");
    } else if (!sharp && !m_reg.casioPercentBase.Empty() && IsAddOrSubtract(key)) {
        CasioMarkUp(key);
        step.finished = true;
        return;
    } else {
        CopyText(step.out, m_reg.accumulator);
    }
    m_reg.casioPercentBase.Clear();
}

void CalculatorEngine::ConstantFromAccumulator(int key, OperatorStep& step, bool constantFirst) {
    if (constantFirst) {
        Calculate(step.out, m_reg.constantOperand, opcode::kTimes, m_reg.accumulator, key);
        step.firstOperand = m_reg.constantOperand;
        step.operandShown = m_reg.accumulator;
    } else {
        Calculate(step.out, m_reg.accumulator, m_reg.constantOperator, m_reg.constantOperand, key);
        step.firstOperand = m_reg.accumulator;
        step.operandShown = m_reg.constantOperand;
    }
    step.hasFirstOperand = true;
    step.constantUsed = true;
    m_reg.entryMade = true;
    m_reg.pendingOperator = m_reg.constantOperator;  // for this key only
}

// A chain: the pending operation with the number just entered.
void CalculatorEngine::PendingWithEntry(int key, OperatorStep& step) {
    m_reg.casioPercentBase.Clear();
    step.operandShown = m_reg.display;
    const bool casio = m_config.makerStyle == kMakerCasio;
    if (casio && m_reg.constantOperator != 0 &&
        (key == opcode::kPercent || key == opcode::kEquals)) {
        m_reg.accumulator = m_reg.display;
        Calculate(step.out, m_reg.accumulator, m_reg.constantOperator, m_reg.constantOperand, key);
        step.constantUsed = true;
        return;
    }
    Calculate(step.out, m_reg.accumulator, m_reg.pendingOperator, m_reg.display, key);
    if (casio && key == opcode::kPercent && m_reg.pendingOperator == opcode::kTimes) {
        m_reg.casioPercentBase = m_reg.accumulator;
    }
}

// A key right after an operator: another operator replaces it; =, % and M+/M- work the
// accumulator with itself (5 x = is 25, SHARP 4 / = is 0.25, SHARP 5 - = is -5).
void CalculatorEngine::PendingWithoutEntry(int key, OperatorStep& step) {
    m_reg.casioPercentBase.Clear();
    if (IsOperator(key)) {
        CopyText(step.out, m_reg.accumulator);
        step.skipInputLabel = true;
        return;
    }
    const bool casio = m_config.makerStyle == kMakerCasio;
    const bool hasConstant = m_reg.constantOperator != 0;
    const int pending = m_reg.pendingOperator;
    const std::string_view acc = m_reg.accumulator;
    if (IsAddOrSubtract(pending)) {
        if (hasConstant) {
            Calculate(step.out, m_reg.constantOperand, pending, acc, key);
            step.operandShown = m_reg.constantOperand;
            m_reg.entryMade = true;
        } else if (casio) {
            CopyText(step.out, acc);
        } else {
            Calculate(step.out, acc, opcode::kTimes, pending == opcode::kPlus ? "1" : "-1", key);
        }
    } else if (pending == opcode::kTimes) {
        Calculate(step.out, acc, opcode::kTimes, acc, key);
        if (casio && key == opcode::kPercent) m_reg.casioPercentBase = acc;
    } else if (casio) {
        Calculate(step.out, acc, opcode::kDivide, acc, key);
    } else {
        Calculate(step.out, "1", opcode::kDivide, acc, key);
    }
    if (casio && hasConstant) step.constantUsed = true;
}

// Called before the accumulator and the pending operator take the key's result.
void CalculatorEngine::RegisterConstant(int key, std::string_view operandShown) {
    if (m_config.makerStyle == kMakerSharp) {
        if (m_reg.pendingOperator == 0) return;
        if (IsOperator(key)) {
            ClearConstant();
        } else {
            SetConstant(key, operandShown);
        }
        return;
    }
    if (!IsOperator(key)) return;
    // CASIO: the same operator twice makes the constant (K).
    if (key == m_reg.pendingOperator && !m_reg.entryMade && m_reg.constantOperator == 0) {
        SetConstant(key, operandShown);
    } else {
        ClearConstant();
    }
}

void CalculatorEngine::SetConstant(int key, std::string_view operandShown) {
    const int pending = m_reg.pendingOperator;
    m_reg.constantOperator = pending;
    if (operandShown.empty()) {
        m_reg.constantOperand = m_reg.accumulator;
    } else if (key == opcode::kPercent) {
        m_reg.constantOperand =
            pending == opcode::kDivide ? operandShown : m_reg.accumulator.View();
    } else {
        m_reg.constantOperand = pending == opcode::kTimes ? m_reg.accumulator.View() : operandShown;
    }
}

// K shows that a constant exists, so it goes off with the constant, whatever cleared it.
void CalculatorEngine::ClearConstant() {
    m_reg.constantOperator = 0;
    m_reg.constantOperand = "0";
    SetMark(mark::kConstant, false);
}

// CASIO: + or - after a x ... % adds the percentage to its base or takes it off (mark-up and
// discount). The accumulator already holds the percentage amount shown.
void CalculatorEngine::CasioMarkUp(int key) {
    char out[kDecimalTextCapacity];
    Calculate(out, m_reg.casioPercentBase, key, m_reg.accumulator, key);
    SwitchGroupOff(mark::kGroupSpecial);
    SwitchGroupOff(mark::kGroupOperator);
    m_reg.entryMade = false;
    if (IsOverflow(out, m_config.digits, m_reg.errorState)) {
        ShowOverflow(out);
    } else {
        FitToDigits(out, sizeof out, m_config.digits);  // not rounded, but within the display
        DrawNumber(out);
        AppendLine(m_reg.casioPercentBase, opcode::kTaxIncluded);
        AppendLine(m_reg.accumulator,
                   key == opcode::kPlus ? mark::kTaxAmountIncluded : mark::kTaxAmountExcluded);
        AppendLine(m_reg.display, opcode::kTaxIncluded);
        RefreshTape();
    }
    m_reg.casioPercentBase.Clear();
}

}  // namespace nubra

// The second half of an operator key: the constant bookkeeping, the lines, the result's
// rounding or error, the marks, the answer check and the grand total.
#include <cstring>

#include "engine/calculator_engine.h"
#include "decimal/number_format.h"
#include "tape/operation_codes.h"

namespace nubra {
namespace {

bool IsMemoryKey(int key) { return key == opcode::kMemoryPlus || key == opcode::kMemoryMinus; }

}  // namespace

void CalculatorEngine::FinishOperatorKey(int key, OperatorStep& step) {
    if (!step.constantUsed && !IsMemoryKey(key)) RegisterConstant(key, step.operandShown);
    if (!step.skipInputLabel)
        ShowInput(step.operandShown.Empty() ? m_reg.display : step.operandShown);
    const bool casio = m_config.makerStyle == kMakerCasio;
    if (step.constantUsed && casio && m_reg.constantRepeatCount < 100) {
        ++m_reg.constantRepeatCount;
    } else {
        m_reg.constantRepeatCount = 0;
    }
    WriteOperandLines(key, step);

    const bool failed = !CheckResult(key, step);
    SwitchGroupOff(mark::kGroupSpecial);
    SwitchGroupOff(mark::kGroupOperator);
    SetMark(key, true);  // each of these keys lights the mark of its own code
    if (!failed) {
        DrawNumber(step.out);
    } else {
        if (IsMemoryKey(key) || m_reg.errorState == error::kPendingDivide) {
            ShowError(error::kDivideByZero, "0");
        } else {
            ShowOverflow(step.out);
        }
        std::strcpy(step.out, m_reg.display.CStr());
        ClearCurrentMarks();
    }
    CurrentDecimalLimits().divideByZero = false;
    m_reg.accumulator = step.out;

    if (!failed && !IsOperator(key)) {
        RecordKey(m_reg.accumulator, key, true);
        RefreshTape();
    }
    m_reg.pendingOperator = !failed && IsOperator(key) ? key : 0;
    AnswerCheck(key, m_reg.accumulator);
    AccumulateGrandTotal(key, m_reg.accumulator);
    ShowAnswer(m_reg.accumulator);
    m_reg.entryMade = false;
}

// A constant calculation writes its first operand with the constant's operator before the
// operand line of the key.
void CalculatorEngine::WriteOperandLines(int key, const OperatorStep& step) {
    if (step.hasFirstOperand) RecordKey(step.firstOperand, m_reg.constantOperator, false);
    RecordKey(step.operandShown.Empty() ? m_reg.accumulator : step.operandShown, key, false);
}

// False when the result is an error (division by zero or overflow, still transient here);
// otherwise the result becomes what the display shows for this key.
bool CalculatorEngine::CheckResult(int key, OperatorStep& step) {
    if (CurrentDecimalLimits().divideByZero) {
        m_reg.errorState = error::kPendingDivide;
        return false;
    }
    if (IsOverflow(step.out, m_config.digits, m_reg.errorState) || step.out[0] == 'E') {
        m_reg.errorState = error::kPendingOverflow;
        return false;
    }
    char finished[kDecimalTextCapacity];
    FinishDisplayResult(finished, sizeof finished, step.out, key, m_config, m_reg.errorState);
    std::strcpy(step.out, finished);
    return true;
}

}  // namespace nubra

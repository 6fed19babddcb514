// Keys that change the shown value or undo work: square root, sign change, CE, C and CA.
#include <string>

#include "engine/calculator_engine.h"
#include "decimal/decimal.h"
#include "decimal/number_format.h"
#include "tape/operation_codes.h"
#include "tape/line_codes.h"

namespace nubra {

// The root is taken as an entered number: 2 + 9 √ = gives 5.
void CalculatorEngine::SquareRoot() {
    if (m_reg.errorState > 0) return;
    SwitchGroupOff(mark::kGroupSpecial);
    RemoveReplacedSpecialLines();
    TakeShownNumber();
    const std::string operand(m_reg.display.View());
    AppendLine(operand, kCodeRootOperand);
    if (operand.starts_with('-')) {
        ShowError(error::kNegativeRoot, "0");
    } else {
        char root[kDecimalTextCapacity] = "0";
        if (!IsZeroText(operand)) {
            DecimalSqrt(root, sizeof root, operand);
            FitToDigits(root, sizeof root, m_config.digits);
        }
        AppendLine(root, opcode::kRoot);
        m_reg.entryMade = true;
        DrawNumber(root);
        SetMark(mark::kRoot, true);
    }
    RefreshTape();
}

// During an entry only the entry's sign flips; on a result the result changes sign, stays a
// result and leaves one sign-change line on the tape. A result of zero stays "0".
void CalculatorEngine::ChangeSign() {
    if (m_reg.errorState > 0) return;
    SwitchGroupOff(mark::kGroupSpecial);
    const std::string_view shown = m_reg.display;
    const std::string flipped =
        shown.starts_with('-') ? std::string(shown.substr(1)) : "-" + std::string(shown);
    m_reg.display = flipped;
    if (!m_reg.entryMade) {
        if (IsSignChangeCode(LastLineCode())) RemoveLastLines(1);
        const int code = flipped.starts_with('-') ? kCodeSignMinus : kCodeSignPlus;
        RecordKey("0", code, false);
        m_reg.lastSpecial = code;
        RefreshTape();
        m_reg.display = WithoutZeroSign(flipped);
        m_reg.accumulator = m_reg.display;
    }
    DrawNumber(m_reg.display);
    if (m_reg.lastSpecial != 0) m_reg.entryMade = false;
}

void CalculatorEngine::ClearKey(int code) {
    // CE acts on an error only to continue from an overflow or an entry overflow; 807 and the
    // others wait for C or CA, whether or not an entry was in progress.
    if (code == opcode::kClearEntry && (m_reg.errorState > 0 || !m_reg.entryMade)) {
        ContinueAfterError();
        return;
    }
    DrawNumber("0");
    SwitchGroupOff(mark::kGroupSpecial);
    SetMark(mark::kError, false);
    ShowInput("0");
    m_reg.errorState = error::kNone;
    if (code != opcode::kClearEntry) ClearCalculation(code);
}

void CalculatorEngine::ClearCalculation(int code) {
    const bool casio = m_config.makerStyle == kMakerCasio;
    if (m_reg.pendingOperator != 0) ClearCurrentMarks();
    const int last = LastLineCode();
    const bool alreadyCleared =
        last == opcode::kClearAll || (code == opcode::kClear && last == opcode::kClear);
    if (!alreadyCleared) {
        if (m_reg.pendingOperator == 0) AppendLine("", kCodeSeparator);
        AppendLine("", code);
    }
    SwitchGroupOff(mark::kGroupOperator);
    ShowAnswer("0");
    m_reg.accumulator = "0";
    m_reg.pendingOperator = 0;
    m_reg.entryMade = false;
    ClearConstant();
    CheckRestartCalculation(m_check);
    m_reg.casioPercentBase.Clear();
    if (code == opcode::kClearAll) {
        m_reg.memory = "0";
        SetMark(mark::kMemory, false);
    }
    // C of a CASIO calculator is AC: it clears the grand total as well.
    if (code == opcode::kClearAll || casio) {
        m_reg.grandTotal = "0";
        SetMark(mark::kGrandTotal, false);
        m_reg.answerCheckPrevious = kAnswerCheckCleared;
    }
    RefreshTape();
}

}  // namespace nubra

// The engine's side of the tape: the line writer's view of the registers, and the few tape
// operations the keys use directly.
#include "engine/calculator_engine.h"
#include "tape/operation_codes.h"
#include "tape/line_codes.h"

namespace nubra {

bool EngineLineHost::EntryMade() const { return m_engine.m_reg.entryMade; }
int EngineLineHost::ConstantRepeatCount() const { return m_engine.m_reg.constantRepeatCount; }
int EngineLineHost::ConstantOperator() const { return m_engine.m_reg.constantOperator; }
std::string EngineLineHost::ConstantOperand() const {
    return std::string(m_engine.m_reg.constantOperand.View());
}
bool EngineLineHost::GrandTotalOn() const { return m_engine.m_config.grandTotalOn; }
bool EngineLineHost::AutoDateOn() const { return m_engine.m_autoDate; }
std::tm EngineLineHost::CurrentTime() const { return m_engine.m_clock(); }
void EngineLineHost::RefreshTapeWindow() { m_engine.RefreshTape(); }

void CalculatorEngine::RecordKey(std::string_view text, int code, bool isTotal) {
    m_lineWriter.RecordKey(text, code, isTotal);
}

void CalculatorEngine::AppendLine(std::string_view text, int code) {
    m_lineWriter.AppendLine(text, code);
}

int CalculatorEngine::LastLineCode() const {
    return m_tape.Count() > 0 ? m_tape.Line(m_tape.LastIndex()).code : 0;
}

void CalculatorEngine::RemoveLastLines(int count) { m_tape.RemoveLast(count); }

// A root or a tax key replaces the lines of a root or tax key pressed just before it.
void CalculatorEngine::RemoveReplacedSpecialLines() {
    switch (LastLineCode()) {
        case opcode::kRoot:
        case mark::kTaxAmountIncluded:
        case mark::kTaxAmountExcluded:
            RemoveLastLines(2);
            break;
        case opcode::kTaxIncluded:
        case opcode::kTaxExcluded:
            RemoveLastLines(3);
            break;
        default:
            break;
    }
}

void CalculatorEngine::ClearCurrentMarks() { CheckClearMarks(m_tape, m_tape.LastIndex()); }

void CalculatorEngine::RefreshTape() { m_listener->TapeChanged(); }

void CalculatorEngine::ClearTape() {
    m_lineWriter.ClearTape(CalculationInProgress());
    RefreshTape();
}

bool CalculatorEngine::CalculationInProgress() const {
    switch (m_reg.lastSpecial) {
        case mark::kTaxIncluded:
        case mark::kTaxExcluded:
        case mark::kTaxAmountIncluded:
        case mark::kTaxAmountExcluded:
        case mark::kGrandTotalRecall:
        case kCodeSignPlus:
        case kCodeSignMinus:
            return true;
        default:
            return m_reg.pendingOperator != 0;
    }
}

// The recalculation of a calculation still being entered hands it back here.
void CalculatorEngine::TakeOverCalculation(std::string_view accumulator, int pendingOperator,
                                           std::string_view entry,
                                           std::string_view inputLabel) {
    m_reg.accumulator = accumulator;
    m_reg.pendingOperator = IsOperator(pendingOperator) ? pendingOperator : 0;
    m_reg.errorState = error::kNone;
    SwitchGroupOff(mark::kGroupSpecial);
    SwitchGroupOff(mark::kGroupOperator);
    SetMark(mark::kError, false);
    if (m_reg.pendingOperator != 0) SetMark(m_reg.pendingOperator, true);
    m_reg.entryMade = !entry.empty();
    DrawNumber(entry.empty() ? accumulator : entry);
    ShowAnswer(accumulator);
    if (!inputLabel.empty()) {
        ShowInput(inputLabel);
    } else {
        ShowInput(entry.empty() ? accumulator : entry);
    }
}

}  // namespace nubra

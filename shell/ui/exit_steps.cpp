#include "shell/ui/exit_steps.h"

#include "shell/instances/instance_session.h"
#include "tape/check.h"

namespace nubra {

void CalculatorExitSteps::FinishTape(bool appendToLog) {
    Tape& tape = m_engine.GetTape();
    if (m_engine.Registers().pendingOperator != 0) CheckClearMarks(tape, tape.LastIndex());
    if (appendToLog) m_log.WriteLogFile(tape, m_engine.Config().makerStyle, true);
}

void CalculatorExitSteps::CloseChildInstances() {
    if (m_session != nullptr) m_session->CloseChildren(m_paths);
}

}  // namespace nubra

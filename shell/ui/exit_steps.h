// The main instance's exit steps that SaveSettings runs in their place: the tape goes to the
// operation log, the children are closed.
#pragma once

#include "engine/calculator_engine.h"
#include "platform/data_paths.h"
#include "shell/settings_steps.h"
#include "tape/log_file.h"

namespace nubra {

class InstanceSession;

class CalculatorExitSteps : public ExitSteps {
public:
    CalculatorExitSteps(CalculatorEngine& engine, OperationLog& log, const DataPaths& paths, InstanceSession* session)
        : m_engine(engine), m_log(log), m_paths(paths), m_session(session) {}

    // An unfinished calculation leaves no verified marks behind; then the tape is logged.
    void FinishTape(bool appendToLog) override;
    void CloseChildInstances() override;

private:
    CalculatorEngine& m_engine;
    OperationLog& m_log;
    const DataPaths& m_paths;
    InstanceSession* m_session;
};

}  // namespace nubra

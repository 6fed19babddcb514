// The program's state for the whole run: the settings file, the engine with its tape, the key
// table, the window settings, the operation log and the instance session. It is built before
// any window, so the stored settings reach the engine while nothing listens yet; the windows
// are views that receive it. Its exit steps run once, however the program ends.
#pragma once

#include <functional>
#include <string_view>

#include "dialogs/key_table.h"
#include "engine/calculator_engine.h"
#include "platform/data_paths.h"
#include "settings/settings_file.h"
#include "shell/settings_steps.h"
#include "tape/log_file.h"

namespace nubra {

class InstanceSession;
class MessageSink;
class QuestionSink;

class ProgramState {
public:
    // paths: after the instance decision. session: null runs as a lone instance (tests).
    // Reads the early settings (maker style, window toggles) into the engine and window state.
    ProgramState(DataPaths& paths, InstanceSession* session);
    // Runs the exit steps if nothing ran them before.
    ~ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    CalculatorEngine& Engine() { return m_engine; }
    SettingsFile& Settings() { return m_settings; }
    KeyTable& Keys() { return m_keys; }
    DataPaths& Paths() { return m_paths; }
    InstanceSession* Session() const { return m_session; }
    bool IsMainInstance() const { return m_paths.IsMainInstance(); }
    // The window settings: positions, the open-window list (KasaneAwase), the toggles.
    WindowSettings& WindowState() { return m_window; }
    OperationLog& Log() { return m_log; }

    // The settings of the first activation: the calculator's configuration, the key set and,
    // in a child, its own settings copy. Returns false when it had already run.
    bool FinishStartup(MessageSink& messages, QuestionSink& questions);
    bool StartupFinished() const { return m_startupFinished; }

    // What a view stores before the settings are written (its position, its open windows).
    // One view at a time; an empty function removes it.
    void SetBeforeExit(std::function<void()> beforeExit) { m_beforeExit = std::move(beforeExit); }
    // Settings written, the tape logged, children closed, the child folder emptied. Once.
    void RunExitSteps();
    bool ExitStepsDone() const { return m_exitDone; }

private:
    void SetUpChild();

    DataPaths& m_paths;
    InstanceSession* m_session;
    SettingsFile m_settings;
    CalculatorEngine m_engine;
    KeyTable m_keys;
    WindowSettings m_window;
    OperationLog m_log;
    std::function<void()> m_beforeExit;
    bool m_startupFinished = false;
    bool m_exitDone = false;
};

}  // namespace nubra

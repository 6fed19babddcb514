#include "shell/ui/program_state.h"

#include <QCoreApplication>

#include "platform/file_ops.h"
#include "shell/instances/child_instance.h"
#include "settings/data_folder.h"
#include "shell/instances/instance_session.h"
#include "shell/ui/exit_steps.h"

namespace nubra {
namespace {

// The child set-up reopens the program's settings object on the child's copy.
class SettingsSwitch : public ChildSettingsSwitch {
public:
    explicit SettingsSwitch(SettingsFile& settings) : m_settings(settings) {}
    void Flush() override { m_settings.Flush(); }
    void ReopenOn(const std::string& path) override { m_settings.Open(path); }

private:
    SettingsFile& m_settings;
};

}  // namespace

ProgramState::ProgramState(DataPaths& paths, InstanceSession* session)
    : m_paths(paths), m_session(session), m_log(paths.Get(PathKind::TapeLogFile)) {
    // A settings write or a standard skin copy cut short by the end of an earlier run leaves
    // its temporary behind.
    if (IsMainInstance()) {
        RemoveStrayTemporaryFiles(paths.Get(PathKind::SystemFolder));
        RemoveStrayTemporaryFiles(paths.Get(PathKind::ChildFolder));
        RemoveStrayTemporaryFiles(paths.Get(PathKind::DefaultSkinFolder));
    }
    m_window = LoadEarlySettings(m_paths, m_settings, m_engine, kProgramVersion);
}

ProgramState::~ProgramState() {
    m_beforeExit = nullptr;
    RunExitSteps();
}

bool ProgramState::FinishStartup(MessageSink& messages, QuestionSink& questions) {
    if (m_startupFinished) return false;
    m_startupFinished = true;
    LoadSettings(m_paths, m_settings, m_engine, m_window, messages);
    m_keys.SetActiveKeySet(m_window.keySetType);
    m_keys.LoadKeySet(m_settings, questions);
    if (!IsMainInstance()) SetUpChild();
    return true;
}

void ProgramState::SetUpChild() {
    SettingsSwitch settings(m_settings);
    if (m_session != nullptr) {
        m_session->BecomeChild(m_paths, settings);
    } else {
        SetUpChildFiles(m_paths, static_cast<std::uint32_t>(QCoreApplication::applicationPid()), settings);
    }
}

void ProgramState::RunExitSteps() {
    if (m_exitDone) return;
    m_exitDone = true;
    // Before the first activation the engine holds only the early settings: writing them
    // back would replace the stored configuration with defaults.
    if (!m_startupFinished) return;
    if (m_beforeExit) m_beforeExit();
    CalculatorExitSteps steps(m_engine, m_log, m_paths, m_session);
    SaveSettings(m_paths, m_settings, m_engine, m_window, steps);
}

}  // namespace nubra

#include "shell/ui/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "shell/data_folder.h"
#include "shell/ui/message_boxes.h"

namespace nubra {

// The window's pictures and child controls; filled in by the skin painting.
class MainWindowParts {
public:
    explicit MainWindowParts(QWidget* window) : boxes(window) {}
    MessageBoxes boxes;
};

TfrmMain::TfrmMain(DataPaths& paths, InstanceSession* session, QWidget* parent)
    : QMainWindow(parent), m_paths(paths), m_session(session), m_engine(this), m_parts(std::make_unique<MainWindowParts>(this)) {
    m_window = LoadEarlySettings(m_paths, m_settings, m_engine, kProgramVersion);
}

TfrmMain::~TfrmMain() { m_menus.reset(); }

void TfrmMain::InstallMenus(std::unique_ptr<MainWindowMenus> menus) { m_menus = std::move(menus); }

QuestionSink& TfrmMain::Questions() const { return m_questions ? *m_questions : m_parts->boxes; }
MessageSink& TfrmMain::Messages() const { return m_parts->boxes; }
void TfrmMain::SetQuestionSink(QuestionSink* questions) { m_questions = questions; }
void TfrmMain::FinishStartup() { m_startupFinished = true; }
void TfrmMain::SetMiniSize(bool on) { m_window.miniSize = on; }
void TfrmMain::SetAlwaysOnTop(bool on) { m_window.alwaysOnTop = on; }
void TfrmMain::SetKeyButtonsShown(bool on) { m_window.keyButtonsShown = on; }
void TfrmMain::SetKeyNavigation(bool on) { m_window.keyNavigation = on; }
void TfrmMain::OpenSelector(SelectorKind) {}
void TfrmMain::CloseSelector() {}
bool TfrmMain::SelectorOpen() const { return false; }
void TfrmMain::CopyDisplay() {}
void TfrmMain::SwitchTaxRate() { m_engine.SwitchTaxRate(); }
void TfrmMain::AskToQuit() { close(); }
QPoint TfrmMain::ContextMenuKeyPosition() const { return pos(); }
QWidget* TfrmMain::ClientArea() const { return centralWidget(); }

bool TfrmMain::event(QEvent* event) { return QMainWindow::event(event); }
void TfrmMain::keyPressEvent(QKeyEvent* event) { HandleKeyDown(event); }
void TfrmMain::keyReleaseEvent(QKeyEvent* event) { HandleKeyUp(event); }
void TfrmMain::closeEvent(QCloseEvent* event) { event->accept(); }
void TfrmMain::changeEvent(QEvent* event) { QMainWindow::changeEvent(event); }
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) { return QMainWindow::eventFilter(watched, event); }

void TfrmMain::KeyFacePressed(int) {}
void TfrmMain::NumberDrawn(std::string_view) {}
void TfrmMain::MarkChanged(int, bool) {}
void TfrmMain::AnswerLabelChanged(std::string_view) {}
void TfrmMain::InputLabelChanged(std::string_view) {}
void TfrmMain::SettingsChanged() { emit settingsChanged(); }
void TfrmMain::PanelRepaintRequested() {}
void TfrmMain::TapeChanged() {}
void TfrmMain::WindowKeyPressed(int code) {
    if (m_menus) m_menus->EngineWindowKey(code);
}
void TfrmMain::FocusReturned() {}

void TfrmMain::ApplySkin() {}
void TfrmMain::HandleKeyDown(QKeyEvent*) {}
void TfrmMain::HandleKeyUp(QKeyEvent*) {}
void TfrmMain::ReleaseAllKeys() {}
void TfrmMain::Activated() {}
void TfrmMain::SaveAtExit() {}

}  // namespace nubra

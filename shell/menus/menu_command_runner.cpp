/*
 * Turns a MenuCommand into an action. Run tries the groups that share a pattern first, namely
 * window toggles, switch selectors and zoom steps, and leaves the rest to one switch statement. It
 * keeps no state of its own: the on/off commands read the current value from the window, engine or
 * tray and set the opposite. The window, registry and tray are held by reference and must outlive
 * the runner.
 */
#include "shell/menus/menu_command_runner.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "shell/instances/instance_session.h"
#include "shell/menus/tray_residency.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_registry.h"

namespace nubra {
namespace {

// The maker's home page, opened in the browser.
const QString kHomePage = u"https://nubra.example/"_qs;
const QString kManualStartPage = u"index.htm"_qs;

struct SwitchOfCommand {
    MenuCommand command;
    SelectorKind kind;
};

// Commands that open a selector on the calculator. A command missing here falls through to the
// later steps of Run, so a new selector needs just a row.
constexpr SwitchOfCommand kSwitches[] = {
    {MenuCommand::RoundSelector, SelectorKind::Round},
    {MenuCommand::DecimalSelector, SelectorKind::Decimal},
    {MenuCommand::DigitSelector, SelectorKind::Digits},
    {MenuCommand::MakerSelector, SelectorKind::Maker},
    {MenuCommand::AnswerCheckSelector, SelectorKind::AnswerCheck},
    {MenuCommand::GrandTotalSelector, SelectorKind::GrandTotal},
};

}  // namespace

MenuCommandRunner::MenuCommandRunner(TfrmMain& window, WindowRegistry& registry, TrayResidency& tray)
    : m_window(window), m_registry(registry), m_tray(tray) {}

// The two helpers report whether the command was theirs, and the first match ends the run. A
// command that nothing handles, such as a separator, is ignored.
void MenuCommandRunner::Run(MenuCommand command) {
    if (RunWindowToggle(command) || RunSwitch(command)) return;
    // 0 means the command is not a zoom step; another value is the percentage to set.
    if (const int percent = ZoomOfCommand(command)) {
        m_window.SetZoom(percent);
        return;
    }
    switch (command) {
        case MenuCommand::CopyDisplay: m_window.CopyDisplay(); break;
        case MenuCommand::ToggleKeyNavigation: m_window.SetKeyNavigation(!m_window.KeyNavigation()); break;
        case MenuCommand::ToggleRememberPositions:
            // Changes the live state only. CalculatorMenus reads the same flag when it places a
            // window or reopens the earlier ones.
            m_window.State().WindowState().rememberPositions = !m_window.State().WindowState().rememberPositions;
            break;
        case MenuCommand::ToggleMiniSize: m_window.SetMiniSize(!m_window.MiniSize()); break;
        case MenuCommand::ToggleKeyButtons: m_window.SetKeyButtonsShown(!m_window.KeyButtonsShown()); break;
        case MenuCommand::ToggleAlwaysOnTop: m_window.SetAlwaysOnTop(!m_window.AlwaysOnTop()); break;
        case MenuCommand::ToggleTrayResidency: m_tray.SetResident(!m_tray.Resident()); break;
        case MenuCommand::MoveMainToCentre:
            // The request goes to the main instance and does not move this window. Without a
            // session there is nobody to ask and the command does nothing.
            if (InstanceSession* session = m_window.State().Session()) {
                session->AskMainInstance(InstanceRequest::MoveToCornerAndRestore);
            }
            break;
        case MenuCommand::Quit: Quit(); break;
        case MenuCommand::ToggleKeepMemory:
            m_window.State().Engine().SetKeepMemory(!m_window.State().Engine().Config().keepMemory);
            break;
        case MenuCommand::SwitchTaxRate: m_window.SwitchTaxRate(); break;
        case MenuCommand::OpenHelp: OpenHelp(); break;
        case MenuCommand::OpenHomePage: QDesktopServices::openUrl(QUrl(kHomePage)); break;
        case MenuCommand::ReleaseTray: ReleaseTray(); break;
        case MenuCommand::CloseMenu: ReturnFocus(); break;
        default: break;
    }
}

bool MenuCommandRunner::RunWindowToggle(MenuCommand command) {
    const char code = WindowOfCommand(command);
    // The code 0 marks a command that belongs to no window, which lets Run go on to the next
    // group.
    if (code == 0) return false;
    m_registry.ToggleWindow(code, false);
    return true;
}

bool MenuCommandRunner::RunSwitch(MenuCommand command) {
    for (const SwitchOfCommand& entry : kSwitches) {
        if (entry.command != command) continue;
        m_window.OpenSelector(entry.kind);
        return true;
    }
    return false;
}

// The quit items always end the program: the close must not turn into hiding to the tray.
void MenuCommandRunner::Quit() {
    // Has to come before close(): with residency off, CalculatorMenus::HideToTray returns false
    // and hides nothing.
    m_tray.SetResident(false);
    m_window.close();
}

void MenuCommandRunner::RestoreWindows() {
    m_registry.RestoreAll();
    // Activated after the others have been restored, so the calculator ends up as the active
    // window.
    m_window.activateWindow();
}

// Restores before giving up the tray, so no window is left hidden once the residency has ended.
void MenuCommandRunner::ReleaseTray() {
    RestoreWindows();
    m_tray.SetResident(false);
}

void MenuCommandRunner::OpenHelp() {
    // The start page is appended directly, so the folder's path must end in a separator.
    const QString folder = QFile::decodeName(m_window.State().Paths().Get(PathKind::ManualFolder).c_str());
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder + kManualStartPage));
}

// Activating brings the window to the front for input; setFocus then puts the keyboard on the
// calculator itself and not on one of its child widgets.
void MenuCommandRunner::ReturnFocus() {
    m_window.activateWindow();
    m_window.setFocus();
}

}  // namespace nubra

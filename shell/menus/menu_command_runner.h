// What each menu command does to the calculator window, its engine and the other windows.
// Every menu (the main menu's tabs, the right-click menu, the tray menu) and the keypad's
// window keys end here, so a command behaves the same from wherever it was chosen.
#pragma once

#include "shell/windows/menu_model.h"

namespace nubra {

class TfrmMain;
class TrayResidency;
class WindowRegistry;

class MenuCommandRunner {
public:
    MenuCommandRunner(TfrmMain& window, WindowRegistry& registry, TrayResidency& tray);

    void Run(MenuCommand command);
    // The tray's restore: every window back, the calculator in its normal state.
    void RestoreWindows();

private:
    bool RunWindowToggle(MenuCommand command);
    bool RunSwitch(MenuCommand command);
    void Quit();
    void ReleaseTray();
    void OpenHelp();
    void ReturnFocus();

    TfrmMain& m_window;
    WindowRegistry& m_registry;
    TrayResidency& m_tray;
};

}  // namespace nubra

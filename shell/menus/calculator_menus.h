// The calculator window's menus, tray and secondary windows, installed into TfrmMain: the
// main menu with its three tabs, the owner-drawn right-click menu, the tray icon and the
// window registry. Later windows plug themselves in with PlugWindow; until a window is
// plugged in, its menu items stay disabled.
#pragma once

#include <QMenu>
#include <map>
#include <memory>
#include <string_view>

#include "shell/windows/menu_model.h"
#include "shell/menus/drawn_menu.h"
#include "shell/menus/menu_command_runner.h"
#include "shell/menus/menu_from_table.h"
#include "shell/menus/qt_secondary_window.h"
#include "shell/menus/tray_residency.h"
#include "shell/ui/main_window_menus.h"
#include "shell/windows/window_registry.h"

namespace nubra {

class TfrmMain;

// The registry's view of the calculator window.
class MainWindowBridge : public MainWindowControl {
public:
    explicit MainWindowBridge(TfrmMain& window) : m_window(window) {}
    void ReturnFocus() override;
    void SetShown(bool shown) override;
    void AskToQuit() override;

private:
    TfrmMain& m_window;
};

class CalculatorMenus : public MainWindowMenus {
public:
    explicit CalculatorMenus(TfrmMain& window);
    ~CalculatorMenus() override;

    // Gives the window of a code its opener: its menu item, function key and F8 work from now.
    void PlugWindow(char code, QtSecondaryWindow::Factory make);

    WindowRegistry& Registry() { return m_registry; }
    TrayResidency& Tray() { return m_tray; }
    // The menus as built, for the window's own tests and screenshots.
    QMenu& ContextMenu() { return m_contextMenu; }
    QMenu& MainMenuTab(MenuId tab);
    // Runs a command as its menu item would.
    void Run(MenuCommand command) { m_runner.Run(command); }

    // MainWindowMenus
    void ShowContextMenu(const QPoint& globalPosition) override;
    bool WindowKey(int virtualKey) override;
    bool CloseLatestWindow() override;
    void EngineWindowKey(int code) override;
    bool HideToTray() override;
    void RestoreFromTray() override;
    void ReopenWindows() override;
    std::string OpenWindowCodes() override;
    void BeforeExit() override;
    void BecameChild() override;

private:
    struct Tab {
        std::unique_ptr<QMenu> menu;
        std::unique_ptr<MenuFromTable> items;
    };

    MenuContext Context() const;
    void BuildMainMenu();
    void TabOpening(MenuId tab);
    void DropHiddenUpdateWindow();
    void RefreshContextMenu();
    std::optional<WindowPosition> Place(char code, QSize frameSize) const;
    void WriteOpenWindowPositions();

    TfrmMain& m_window;
    MainWindowBridge m_bridge;
    WindowRegistry m_registry;
    TrayResidency m_tray;
    MenuCommandRunner m_runner;
    std::map<MenuId, Tab> m_tabs;
    DrawnMenu m_switchMenu;
    DrawnMenu m_contextMenu;
    MenuFromTable m_switchItems;
    MenuFromTable m_contextItems;
    std::map<char, std::unique_ptr<QtSecondaryWindow>> m_windows;
};

// Builds the menus for the window and installs them; the window owns them from then on.
CalculatorMenus& InstallCalculatorMenus(TfrmMain& window);

// The menu bar's titles as one text, for measuring them ahead in the menu bar's font.
QString MenuBarText();

}  // namespace nubra

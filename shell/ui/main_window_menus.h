// What the main window asks of its menus, tray and window registry. The menus are built
// elsewhere and installed into the window once (TfrmMain::InstallMenus); without them the
// window still calculates, and F8 with no secondary window asks to quit.
#pragma once

#include <QPoint>
#include <string>

namespace nubra {

class MainWindowMenus {
public:
    virtual ~MainWindowMenus() = default;

    // The owner-drawn right-click menu at a global position.
    virtual void ShowContextMenu(const QPoint& /*globalPosition*/) {}
    // F1, F2, F3, F4, F6 pressed in the main window (virtual-key codes); F5 reloads the log
    // viewer. Returns whether the key was one of the window keys.
    virtual bool WindowKey(int /*virtualKey*/) { return false; }
    // F8: closes the most recently activated secondary window; false when none is open, and
    // the main window then asks to quit.
    virtual bool CloseLatestWindow() { return false; }
    // A key of the keypad that opens a window (operation codes 10, 22..26).
    virtual void EngineWindowKey(int /*code*/) {}

    // The main window was activated (always on top is already applied) or lost activation.
    virtual void MainWindowActivated() {}
    // The main instance's minimize and close with tray residency on: everything hides to the
    // tray instead. Returns whether that happened.
    virtual bool HideToTray() { return false; }
    // Another instance asked the main instance to show itself again.
    virtual void RestoreFromTray() {}
    // First activation, after the settings are loaded: reopens the windows of the last run.
    virtual void ReopenWindows() {}
    // The open-window list (KasaneAwase) as the close writes it: codes, oldest first.
    virtual std::string OpenWindowCodes() { return {}; }
    // Before the settings are written at exit: positions of open windows, the tray icon.
    virtual void BeforeExit() {}
    // The child set-up: position, tray, update and memory items disabled, MoveToCenter shown.
    virtual void BecameChild() {}
    // The selector, digit, maker or tax settings changed: captions and checks follow.
    virtual void SettingsChanged() {}
};

}  // namespace nubra

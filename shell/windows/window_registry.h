// The calculator's secondary windows as one registry: which ones the program can open (one
// opener slot per window code, filled by the window's own code once it exists), which are
// open, and the order they were last activated in (the KasaneAwase list: oldest first, most
// recent last). Menus, function keys and F8 go through it, so every window opens, focuses and
// closes the same way whichever key or item asked.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace nubra {

// What the registry needs of one secondary window. The window's code plugs an implementation
// into the registry's slot for its window code.
class SecondaryWindow {
public:
    virtual ~SecondaryWindow() = default;
    // Creates and shows the window; false when it could not be opened.
    virtual bool Open() = 0;
    // Closes and frees the window.
    virtual void Close() = 0;
    virtual void Focus() = 0;
    // Hides the window to the tray or shows it again, keeping it open.
    virtual void SetShown(bool shown) = 0;
};

// What the registry needs of the calculator window.
class MainWindowControl {
public:
    virtual ~MainWindowControl() = default;
    // The keyboard focus goes back to the calculator.
    virtual void ReturnFocus() = 0;
    virtual void SetShown(bool shown) = 0;
    // F8 with no secondary window open: the main instance asks whether to quit, a child
    // instance closes at once.
    virtual void AskToQuit() = 0;
};

class WindowRegistry {
public:
    explicit WindowRegistry(MainWindowControl& main) : m_main(main) {}
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // Plugs a window into the slot of its code (null empties the slot). The window must
    // outlive the registry or be unplugged first.
    void SetOpener(char code, SecondaryWindow* window);
    // Whether the program can open the window of this code.
    bool Available(char code) const;
    bool IsOpen(char code) const;
    // The codes of the open windows, oldest activation first.
    const std::string& OpenWindows() const { return m_order; }

    // Closed: opens it. Open: closes it from a menu (byKey false), focuses it from a function
    // key (byKey true). After opening or closing, the focus goes back to the calculator. A
    // window that fails to open leaves everything as it was.
    void ToggleWindow(char code, bool byKey);
    // F1, F2, F3, F4 or F6 pressed in the window of code currentWindow: closes that window
    // when the key is its own, else toggles the key's window by key. False for other keys.
    bool FunctionKey(char currentWindow, int virtualKey);
    // F8: closes the most recently activated window; false when none is open.
    bool CloseLatestWindow();
    // F8 in a secondary window: the same, and with none open the calculator asks to quit.
    void CloseLatestOrQuit();

    // A secondary window was activated: it becomes the most recent one (not while all
    // windows are being shown at once).
    void PushActivation(char code);
    // A secondary window closed, by itself or through the registry.
    void RemoveWindow(char code);
    // Empties the list (a child starts with none; the exit without remembered positions
    // saves none). The windows stay as they are.
    void ClearList() { m_order.clear(); }

    // Hides or shows every window in the list, then the calculator.
    void ShowAll(bool shown);
    // The tray's restore: all windows come back without reordering the list.
    void RestoreAll();
    // At start: opens the windows of a saved list that come back (tape, enlarged display,
    // formula, skin chooser, log viewer), in the saved order.
    void ReopenWindows(std::string_view saved);

private:
    SecondaryWindow* Slot(char code) const;
    void CloseWindow(char code);

    MainWindowControl& m_main;
    std::map<char, SecondaryWindow*> m_slots;
    std::string m_order;
    std::string m_open;
    bool m_showingAll = false;
};

}  // namespace nubra

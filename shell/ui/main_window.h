// TfrmMain: the calculator window. It is painted from the skin (background, LCD panel, the 32
// keypad images, the number panel and mark strip, the labels beside them) and turns mouse and
// keyboard into operation codes for the engine. The settings file, the engine with its tape
// and the key table belong to the program state it receives; menus, tray and the secondary
// windows are installed into it (InstallMenus) and reach the state through the accessors.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <memory>
#include <string_view>

#include "dialogs/key_table.h"
#include "engine/calculator_engine.h"
#include "engine/engine_listener.h"
#include "platform/data_paths.h"
#include "settings/settings_file.h"
#include "shell/settings_steps.h"
#include "shell/ui/lcd_snapshot.h"
#include "shell/ui/main_window_menus.h"
#include "shell/ui/program_state.h"
#include "shell/ui/selector_kind.h"
#include "skins/skin_apply.h"

namespace nubra {

struct SkinFilesReadAhead;

class InstanceSession;
enum class InstanceRequest;
class QuestionSink;
class MainWindowParts;

class TfrmMain : public QMainWindow, private EngineListener {
    Q_OBJECT

public:
    // Client area sizes: the whole calculator, or the LCD only.
    static constexpr int kClientWidth = 272;
    static constexpr int kClientHeight = 400;
    static constexpr int kMiniClientHeight = 116;

    // The state holds the early settings already; construction paints the skin and only then
    // listens to the engine. The first activation (or FinishStartup, for tests without a
    // window system) loads the rest of the settings.
    explicit TfrmMain(ProgramState& state, QWidget* parent = nullptr);
    // At start: the standard skin's pictures the start-up read ahead are not read again.
    TfrmMain(ProgramState& state, const SkinFilesReadAhead& standardSkin, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The menus, tray and window registry. The window owns them and deletes them first when
    // it goes away (so they must not also be parented to it as QObjects).
    void InstallMenus(std::unique_ptr<MainWindowMenus> menus);
    MainWindowMenus* Menus() const { return m_menus.get(); }

    // What the whole program shares: settings, engine and tape, key table, paths, session.
    ProgramState& State() { return m_state; }
    bool IsMainInstance() const { return m_paths.IsMainInstance(); }
    // Questions and messages in message boxes captioned "Nubra"; tests answer them instead.
    QuestionSink& Questions() const;
    MessageSink& Messages() const;
    void SetQuestionSink(QuestionSink* questions);  // null: message boxes again
    void SetMessageSink(MessageSink* messages);     // null: message boxes again
    // The settings steps of the first activation: LoadSettings, the key set, the child
    // set-up, reopening windows. Runs once; the first activation calls it.
    void FinishStartup();

    // The menu toggles.
    bool MiniSize() const { return m_window.miniSize; }
    void SetMiniSize(bool on);
    bool AlwaysOnTop() const { return m_window.alwaysOnTop; }
    void SetAlwaysOnTop(bool on);
    bool KeyButtonsShown() const { return m_window.keyButtonsShown; }
    void SetKeyButtonsShown(bool on);
    bool KeyNavigation() const { return m_window.keyNavigation; }
    void SetKeyNavigation(bool on);
    // The zoom in percent the window shows at: the one chosen, else the screen's.
    int Zoom() const { return m_zoom; }
    // A percent from the menu (100, 150, 200), applied at once and kept in the settings.
    void SetZoom(int percent);
    // The key table changed: the key names on the keypad follow it.
    void RefreshKeyNavigation();

    // The selector overlay over the keypad (TSwitchPnl); opening one closes any other.
    void OpenSelector(SelectorKind kind);
    void CloseSelector();
    bool SelectorOpen() const;

    // The display's number as clipboard text, with the copy mark.
    void CopyDisplay();
    // Tax rate 1 <-> 2, the navigation text follows.
    void SwitchTaxRate();
    // The close question of F8 with nothing else open: the main instance asks first.
    void AskToQuit();
    // The main instance's open-window list (KasaneAwase) into the settings, as closing the
    // calculator stores it; for an end that closes no window (a signal, the desktop's logout).
    void StoreOpenWindows();
    // Where the context-menu key opens the right-click menu.
    QPoint ContextMenuKeyPosition() const;
    // The painted client area (background, LCD and keypad), for placing other windows.
    QWidget* ClientArea() const;
    // ApplySkinFolder: the mode's file work and settings, then the pictures layered over what
    // the window shows, the LCD laid out and everything repainted (the skin chooser's modes).
    void ApplySkinFolder(const std::string& folder, SkinApplyMode mode);
    // The whole window as it shows, for a saved set's preview.
    QImage Picture();
    // The LCD as it shows now, for the enlarged display.
    LcdSnapshot Lcd() const;

signals:
    // A selector, the maker style, the digits or the tax rate changed.
    void settingsChanged();
    // The engine's tape gained or lost lines: an open tape window follows.
    void tapeChanged();
    // Shift + Delete, Up, Down, PageUp, PageDown (virtual-key codes) for the open tape window.
    void tapeWindowKey(int virtualKey);
    // The wheel over the calculator: 10000 away from the user, 10001 towards.
    void tapeWindowScroll(int scrollCode);
    // F5 on the calculator: an open log viewer reloads.
    void logReloadRequested();
    // A key was handled: an open enlarged display copies the LCD again.
    void lcdRefreshRequested();
    // Another skin was applied: the LCD's areas may have other heights.
    void skinApplied();
    // Another process installed skins into the library: an open skin chooser lists them.
    void skinLibraryChanged();
    // The window's zoom changed: the enlarged display and the tape grid follow it.
    void zoomChanged(int percent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // EngineListener: the engine tells the window what to draw.
    void KeyFacePressed(int code) override;
    void NumberDrawn(std::string_view text) override;
    void MarkChanged(int code, bool on) override;
    void AnswerLabelChanged(std::string_view text) override;
    void InputLabelChanged(std::string_view text) override;
    void SettingsChanged() override;
    void PanelRepaintRequested() override;
    void TapeChanged() override;
    void EnlargedDisplayRefreshRequested() override;
    void WindowKeyPressed(int code) override;
    void FocusReturned() override;

    // main_window.cpp: the controls and what they show.
    void BuildControls();
    SkinApplyPlan StartSkinPlan();
    void ApplySkin(const SkinFilesReadAhead* standardSkin);
    void ShowAppliedSkin();
    void PlaceLcdAreas();
    void RedrawDisplay();
    void RebuildKeyImages();
    void DrawFace(int code, bool pressed);
    void RefreshSettingsLabels();
    void FitClientArea();
    void ApplyZoom();
    // Moved to another screen: a zoom that follows the screen is worked out again.
    void FollowScreen();
    void PlaceAtStart();

    // main_window_input.cpp: mouse and keyboard.
    void ConnectKeypad();
    void ConnectLabels();
    void KeypadPressed(int code, Qt::MouseButton button, QPoint globalPosition);
    void HandleKeyDown(QKeyEvent* event);
    void HandleKeyUp(QKeyEvent* event);
    void ShowContextMenu(QPoint globalPosition);
    void CloseLatestOrQuit();

    // main_window_life.cpp: activation, start-up steps, closing.
    void Activated();
    void ApplyAlwaysOnTop();
    void BecameChild();
    void AnswerRequest(InstanceRequest request);
    void StoreBeforeExit();

    ProgramState& m_state;
    DataPaths& m_paths;
    InstanceSession* m_session;
    SettingsFile& m_settings;
    CalculatorEngine& m_engine;
    KeyTable& m_keys;
    WindowSettings& m_window;
    std::unique_ptr<MainWindowParts> m_parts;
    std::unique_ptr<MainWindowMenus> m_menus;
    QuestionSink* m_questions = nullptr;
    MessageSink* m_messages = nullptr;
    bool m_startupFinished = false;
    int m_zoom = 100;
};

}  // namespace nubra

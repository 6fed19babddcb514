// TfrmKenzan, the tape window ("検算 :F1"): the tape as a grid of numbered lines with a cursor
// line, editing through the input panel (the core commits and recalculates), the inner popup,
// the clear, and the switches of the check, the date lines and the two-colour display. What it
// shows comes from the tape view model; the window lays out and wires its controls.
// tape_window.cpp: layout, drawing, settings and life; tape_window_keys.cpp: the keyboard;
// tape_window_edit.cpp: the input panel; tape_window_menus.cpp: the menus.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "recalc/edit_commit.h"
#include "shell/menus/drawn_menu.h"
#include "shell/menus/qt_secondary_window.h"
#include "shell/tape_window_settings.h"
#include "shell/ui/drag_mover.h"
#include "shell/ui/export_output.h"
#include "shell/ui/status_bar.h"
#include "tape/tape_view.h"

namespace nubra {

class PictureView;
class ProgramState;
class TapeGridView;
class TapeInnerPopup;
class TapeInputPanel;
class TapeKeypad;
class TfrmMain;
class WindowRegistry;

// What the tape window keeps while it is closed: the cursor, the view's place.
struct TapeWindowMemory {
    TapeView view;
    int savedScrollPosition = 0;
};

class TfrmKenzan : public QMainWindow, public StoresAtExit {
    Q_OBJECT

public:
    TfrmKenzan(TfrmMain& main, WindowRegistry& registry, std::shared_ptr<TapeWindowMemory> memory);
    ~TfrmKenzan() override;

    // TapeWindowRefresh: redraws after the tape changed (position 0: the last page).
    void RefreshTape(int position);
    // TapeWindowScroll; false when nothing moved.
    bool ScrollTape(int code, int position = 0);
    // The clear of "クリア(&D)" and Shift+Delete: the tape goes to the log first.
    void ClearTape();
    // The grid menu's change, add and delete of the cursor line.
    void ChangeLine();
    void AddLine();
    void DeleteLine();
    // "更新", Enter: commits the open edit.
    void CommitEdit();
    // The calculation under the cursor in the inner popup; the menu puts the focus into it.
    void PopupInside(bool focusText);

    // The window's settings and the switches, written and flushed.
    void StoreSettings();
    void StoreAtExit() override { StoreSettings(); }

    // For the window's tests and screenshots.
    const TapeView& View() const { return m_memory.view; }
    std::vector<TapeViewRow> VisibleRows() const;
    const TapeWindowSettings& Settings() const { return m_settings; }
    TapeInputPanel& InputPanel() const { return *m_input; }
    TapeKeypad& Keypad() const { return *m_keypad; }
    TapeInnerPopup& InnerPopup() const { return *m_popup; }
    const TStatus& Status() const { return *m_status; }
    DrawnMenu& GridMenu() { return m_gridMenu; }
    TapeGridView& Grid() const { return *m_grid; }
    QScrollBar& ScrollBar() const { return *m_scrollBar; }
    QLabel& AutoScrollOffLabel() const { return *m_scrollOffLabel; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // tape_window.cpp
    void BuildControls();
    void ConnectControls();
    void LayOut();
    void Redraw();
    void UpdateScrollBar();
    void UpdateStatus();
    void SetFontSize(int points);
    void SetAutoScroll(bool on);
    void FocusGrid();
    void ClickRow(int row);
    void ReadSettings();
    const Tape& GetTape() const;

    // tape_window_keys.cpp
    void WatchKeys(QWidget* control);
    bool WindowKey(QKeyEvent& event);
    bool GridKey(QKeyEvent& event);
    bool FocusRingKey(QKeyEvent& event);
    void OpenGridMenuAtCentre();

    // tape_window_edit.cpp
    void OpenInputPanel(EditAction action);
    void LayOutInputPanel();
    void HideInputPanel();
    bool InputPanelHasFocus() const;
    void ApplyCommit(const TapeEdit& edit);
    void ShowMessage(std::string_view text);

    // tape_window_menus.cpp
    void BuildMainMenu();
    void BuildExportItems(QMenu& file);
    void Export(bool calculation, ExportFormat format);
    void BuildGridMenu();
    void RefreshMenuChecks();
    void ShowGridMenu(QPoint globalPosition);

    TfrmMain& m_main;
    ProgramState& m_state;
    WindowRegistry& m_registry;
    // Shared with the plug: a window still open when the calculator goes (its menus, and the
    // plug with them, first) keeps the memory until its own end, which writes into it.
    std::shared_ptr<TapeWindowMemory> m_memoryOwner;
    TapeWindowMemory& m_memory;
    TapeWindowSettings m_settings;

    TapeGridView* m_grid = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    QScrollBar* m_dummy = nullptr;
    PictureView* m_statusView = nullptr;
    std::unique_ptr<TStatus> m_status;
    PictureView* m_sizeGrip = nullptr;
    QLineEdit* m_focusEdit = nullptr;
    QPushButton* m_logView = nullptr;
    QPushButton* m_clearRun = nullptr;
    QPushButton* m_closeRun = nullptr;
    QLabel* m_scrollOffLabel = nullptr;
    TapeInputPanel* m_input = nullptr;
    TapeKeypad* m_keypad = nullptr;
    TapeInnerPopup* m_popup = nullptr;
    DrawnMenu m_gridMenu;
    std::vector<QAction*> m_editActions;
    QAction* m_autoScrollAction = nullptr;

    EditAction m_editAction = EditAction::kChange;
    bool m_editOpen = false;
    bool m_resizedOnce = false;
    bool m_scrollingBar = false;
    DragMover m_windowDrag;
    DragMover m_labelDrag;
};

}  // namespace nubra

// TfrmKenzan: the keyboard. The window's own keys come first for every control; then the grid
// (the hidden focus field) moves the cursor, and the grid and the three buttons pass the focus
// round among themselves.
#include <QKeyEvent>
#include <QMouseEvent>

#include "shell/tape_window/panel_placement.h"
#include "shell/tape_window/tape_inner_popup.h"
#include "shell/tape_window/tape_input_panel.h"
#include "shell/tape_window/tape_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/secondary_window_keys.h"
#include "shell/windows/window_kinds.h"
#include "shell/windows/window_registry.h"

namespace nubra {
namespace {


// Qt reports the main Return key and the keypad's Enter as two codes; both have to act alike here.
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Gives 0 for a key that does not scroll. GridKey tests for that 0, so no tape_scroll code
// returned here may be 0 itself.
int ScrollCodeOf(int key) {
    switch (key) {
        case Qt::Key_Up: return tape_scroll::kUp;
        case Qt::Key_Down: return tape_scroll::kDown;
        case Qt::Key_PageUp: return tape_scroll::kPageUp;
        case Qt::Key_PageDown: return tape_scroll::kPageDown;
        default: return 0;
    }
}

}  // namespace

// Makes the window an event filter of the control, so eventFilter sees a key press before the
// control does.
void TfrmKenzan::WatchKeys(QWidget* control) { control->installEventFilter(this); }

// Returning true ends the event, so the order of the handlers decides who gets a key. Down on the
// grid is taken by GridKey and never reaches the focus ring, while Down on a button passes GridKey
// by and moves the focus.
bool TfrmKenzan::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scrollOffLabel) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
            case QEvent::MouseButtonDblClick: SetAutoScroll(true); return true;
            case QEvent::MouseButtonPress: m_labelDrag.Begin(m_scrollOffLabel, mouse->position().toPoint()); return true;
            case QEvent::MouseMove:
                if (m_labelDrag.Dragging()) {
                    m_labelDrag.Move(mouse->position().toPoint());
                    KeepInsideParent(*m_scrollOffLabel);
                }
                return true;
            case QEvent::MouseButtonRelease: m_labelDrag.End(); return true;
            default: break;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto& key = *static_cast<QKeyEvent*>(event);
        if (WindowKey(key)) return true;
        if (watched == m_focusEdit && GridKey(key)) return true;
        if (FocusRingKey(key)) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmKenzan::WindowKey(QKeyEvent& event) {
    const int key = event.key();
    // Qt marks keypad keys with a modifier of their own; without this mask they would fail the
    // exact comparisons below.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // An open edit takes just Enter and Escape. The early return keeps the other window keys out
    // of it, so Shift+Delete does not clear the tape while a line is being edited.
    if (m_editOpen) {
        if (IsEnter(key)) {
            CommitEdit();
            return true;
        }
        if (key == Qt::Key_Escape) {
            FocusGrid();
            return true;
        }
        return false;
    }
    if (modifiers == Qt::ShiftModifier && key == Qt::Key_Delete) {
        ClearTape();
        return true;
    }
    const SecondaryWindowKeys shared{*this, m_main, m_registry, window::kTape, Qt::Key_F1};
    if (HandleSecondaryWindowKey(shared, event)) return true;
    // Escape counts only without modifiers; a modified key that the shared handler refused goes on
    // to the later handlers.
    if (modifiers != Qt::NoModifier) return false;
    if (key == Qt::Key_Escape) {
        // Escape works in two stages: the first press hides a visible popup and returns to the
        // grid, the next one closes the window.
        if (m_popup->isVisible()) {
            m_popup->hide();
            FocusGrid();
        } else {
            close();
        }
        return true;
    }
    return false;
}

// Swallows keys that carry text, but lets Tab and Backtab through to FocusRingKey, since Tab
// carries text too. Left and Right carry none and pass as well.
bool TfrmKenzan::GridKey(QKeyEvent& event) {
    const int key = event.key();
    if (IsEnter(key) || key == Qt::Key_Menu) {
        OpenGridMenuAtCentre();
        return true;
    }
    if (const int code = ScrollCodeOf(key); code != 0) {
        // With Shift the key goes to ScrollTape; without it the cursor in the kept view state
        // moves, which shows only after the redraw.
        if (event.modifiers().testFlag(Qt::ShiftModifier)) {
            ScrollTape(code);
        } else {
            m_memory.view.CursorKey(GetTape(), code);
            Redraw();
        }
        return true;
    }
    // The focus field only holds the focus: what is typed goes nowhere.
    return !event.text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab;
}

// Up and Down move the focus only from the buttons, because on the grid they belong to the cursor.
// Focus on a control outside the ring leaves the key unhandled.
bool TfrmKenzan::FocusRingKey(QKeyEvent& event) {
    QWidget* ring[] = {m_focusEdit, m_logView, m_clearRun, m_closeRun};
    const auto current = std::find(std::begin(ring), std::end(ring), focusWidget());
    if (current == std::end(ring)) return false;
    const int key = event.key();
    const bool onGrid = current == std::begin(ring);
    const bool forward = key == Qt::Key_Tab || key == Qt::Key_Right || (!onGrid && key == Qt::Key_Down);
    const bool backward = key == Qt::Key_Backtab || key == Qt::Key_Left || (!onGrid && key == Qt::Key_Up);
    if (!forward && !backward) {
        if (!onGrid && IsEnter(key)) {
            // The cast holds because the grid, the one entry that is no button, is ruled out by
            // onGrid.
            static_cast<QPushButton*>(*current)->click();
            return true;
        }
        return false;
    }
    const int count = static_cast<int>(std::size(ring));
    const int index = static_cast<int>(current - std::begin(ring));
    // The log viewer's button sits out the ring until the viewer exists.
    int next = index;
    do {
        // Going back adds count - 1 so that the remainder never turns negative: with 4 entries, 0
        // goes to (0 + 3) % 4 = 3, and forward 3 goes to 0. The loop ends at the latest on the
        // control it started from, which has the focus and so is enabled.
        next = (next + (forward ? 1 : count - 1)) % count;
    } while (!ring[next]->isEnabled());
    ring[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TfrmKenzan::OpenGridMenuAtCentre() {
    const QWidget* client = centralWidget();
    // The point is the menu's top left corner, moved left and up from the middle: a client area of
    // 380 by 660 gives (90, 278).
    ShowGridMenu(client->mapToGlobal(QPoint(client->width() / 2 - 100, client->height() / 2 - 52)));
}

}  // namespace nubra

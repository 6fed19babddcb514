// What the small secondary windows (tax rates, key assignment, version, update check) share:
// the caption with a child's suffix and the calculator's icon, a left press on the background
// drags the window, Ctrl + an arrow moves it by 10 pixels, and with no modifier the window
// keys open or focus the other windows, F8 closes the most recent one and Escape this one.
// The keys are taken before the window's controls see them.
#pragma once

#include <QWidget>

#include "shell/ui/drag_mover.h"

class QKeyEvent;

namespace nubra {

class ProgramState;
class WindowRegistry;

class SmallWindow : public QWidget {
    Q_OBJECT

public:
    SmallWindow(ProgramState& state, WindowRegistry& registry, char code, const QString& caption, QWidget* mainWindow);

protected:
    // Call once the controls exist: their keys pass through the window's key handling first.
    void WatchControlKeys();
    // A key the window handles itself before the shared ones (Enter in a field and the like).
    virtual bool OwnKey(QObject* /*target*/, QKeyEvent& /*event*/) { return false; }
    // Escape with no modifier: closes the window unless a window has something to stop first.
    virtual void EscapePressed() { close(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    ProgramState& m_state;
    WindowRegistry& m_registry;

private:
    bool SharedKey(QKeyEvent& event);

    char m_code;
    DragMover m_mover;
};

}  // namespace nubra

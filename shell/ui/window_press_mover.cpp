/*
 * Press asks the window system to move the window and, if it declines, records the pointer's
 * offset for Move to follow. Release then ends the manual move and restores the height.
 */
#include "shell/ui/window_press_mover.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace nubra {

void WindowPressMover::Press(QWidget& window, const QMouseEvent& event) {
    m_heightAtGrab = window.height();
    if (window.windowHandle() && window.windowHandle()->startSystemMove()) return;
    m_movingByHand = true;
    // A pointer at (500, 300) on a window at (400, 250) gives (100, 50); moving the pointer to
    // (520, 310) then puts the window at (420, 260).
    m_grabOffset = event.globalPosition().toPoint() - window.pos();
}

void WindowPressMover::Move(QWidget& window, const QMouseEvent& event) {
    if (m_movingByHand) window.move(event.globalPosition().toPoint() - m_grabOffset);
}

void WindowPressMover::Release(QWidget& window) {
    if (!m_movingByHand) return;
    m_movingByHand = false;
    if (window.height() != m_heightAtGrab) window.resize(window.width(), m_heightAtGrab);
}

}  // namespace nubra

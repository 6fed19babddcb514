// A left press on a window's client area moves the window, as a press on its caption would:
// the window manager moves it when it can, else the window follows the pointer. A window
// dragged above the screen's top keeps the height it had when the press began.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace nubra {

class WindowPressMover {
public:
    void Press(QWidget& window, const QMouseEvent& event);
    void Move(QWidget& window, const QMouseEvent& event);
    void Release(QWidget& window);

private:
    bool m_movingByHand = false;
    QPoint m_grabOffset;
    int m_heightAtGrab = 0;
};

}  // namespace nubra

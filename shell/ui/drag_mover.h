// Moves a control with the mouse: the point where the drag began stays under the pointer.
// Positions are in the dragged control's own coordinates, as its mouse events give them.
#pragma once

#include <QPoint>

class QWidget;

namespace nubra {

class DragMover {
public:
    void Begin(QWidget* control, QPoint position);
    void Move(QPoint position);
    void End();
    bool Dragging() const { return m_dragging; }

private:
    QWidget* m_control = nullptr;
    QPoint m_start;
    bool m_dragging = false;
};

}  // namespace nubra

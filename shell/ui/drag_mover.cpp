#include "shell/ui/drag_mover.h"

#include <QWidget>

namespace nubra {

void DragMover::Begin(QWidget* control, QPoint position) {
    m_control = control;
    m_start = position;
    m_dragging = control != nullptr;
}

void DragMover::Move(QPoint position) {
    if (!m_dragging) return;
    m_control->move(m_control->pos() + (position - m_start));
}

void DragMover::End() { m_dragging = false; }

}  // namespace nubra

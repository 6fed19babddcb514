// The resize mark in the corner of the resizable windows: six plus-shaped dots in a
// staircase on the button-face colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QSize>

class QWidget;

namespace nubra {

void DrawSizeGrip(QImage& image, QColor buttonFace, QColor dots);
// A square grip picture of that size in the palette's button face and text colours.
QImage SizeGripPicture(int size, const QPalette& palette);

// Dragging the grip resizes the window by the pointer's offset from where it was pressed,
// once the pointer has moved more than 5 pixels.
class GripResize : public QObject {
public:
    GripResize(QWidget& grip, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    bool m_pressed = false;
    QPoint m_start;
    QSize m_sizeAtPress;
};

}  // namespace nubra

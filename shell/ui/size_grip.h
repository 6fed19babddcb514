// The resize mark in the corner of the resizable windows: six plus-shaped dots in a
// staircase on the button-face colour.
#pragma once

#include <QColor>
#include <QImage>

namespace nubra {

void DrawSizeGrip(QImage& image, QColor buttonFace, QColor dots);

}  // namespace nubra

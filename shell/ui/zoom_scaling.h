// The calculator's zoom on Qt's types: skin rectangles and pictures scaled up for the window,
// window points mapped back to the skin, and the zoom the screen asks for.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QWidget;

namespace nubra {

QRect ZoomedRect(const QRect& skinRect, int percent);
QPoint ZoomedPoint(QPoint skinPoint, int percent);
// A length from the skin's origin, such as a font's pixel size.
int ZoomedLength(int skinLength, int percent);
QRect UnzoomedRect(const QRect& windowRect, int percent);
// A picture that sits at skinRect.topLeft() on the skin, sized to cover its zoomed rectangle:
// whole multiples repeat pixels exactly, 150 % blends them.
QImage ZoomedPicture(const QImage& picture, QPoint skinTopLeft, int percent);
QPoint UnzoomedPoint(QPoint windowPoint, int percent);
// The chosen percent, or, when none was chosen, the one for the screen the widget is on: the
// scale its desktop asks for beyond what the window system already applies (a desktop set to
// 192 dots per inch with Qt's own scaling switched off gives 200).
int EffectiveZoom(const QWidget& widget, int chosen);

}  // namespace nubra

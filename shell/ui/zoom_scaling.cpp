/*
 * Adapts the zoom arithmetic of display/zoom.h to Qt's rectangles, points and images. Skin
 * coordinates go through Scaled towards the window, and window coordinates go through Unscaled
 * back to the skin.
 */
#include "shell/ui/zoom_scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "display/zoom.h"

namespace nubra {
namespace {

constexpr double kStandardDotsPerInch = 96.0;

}  // namespace

QRect ZoomedRect(const QRect& skinRect, int percent) {
    const zoom::Rect zoomed =
        zoom::Scaled(zoom::Rect{skinRect.left(), skinRect.top(), skinRect.width(), skinRect.height()}, percent);
    return {zoomed.left, zoomed.top, zoomed.width, zoomed.height};
}

QPoint ZoomedPoint(QPoint skinPoint, int percent) {
    return {zoom::Scaled(skinPoint.x(), percent), zoom::Scaled(skinPoint.y(), percent)};
}

int ZoomedLength(int skinLength, int percent) { return zoom::Scaled(skinLength, percent); }

// Maps the two corners and takes the difference, rather than unscaling the width itself, so
// rectangles that touch in the window still touch on the skin. The end is computed from the width
// because QRect::bottomRight lies one pixel short of it.
QRect UnzoomedRect(const QRect& windowRect, int percent) {
    const QPoint topLeft = UnzoomedPoint(windowRect.topLeft(), percent);
    const QPoint end = UnzoomedPoint(windowRect.topLeft() + QPoint(windowRect.width(), windowRect.height()), percent);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QImage ZoomedPicture(const QImage& picture, QPoint skinTopLeft, int percent) {
    // A null picture or an unzoomed one comes back as it is, without resampling.
    if (picture.isNull() || percent == zoom::kNone) return picture;
    // The size is taken from the rectangle at its place on the skin, so the picture matches what
    // ZoomedRect gives for that same area.
    const QSize size = ZoomedRect(QRect(skinTopLeft, picture.size()), percent).size();
    const Qt::TransformationMode mode =
        zoom::IsWholeMultiple(percent) ? Qt::FastTransformation : Qt::SmoothTransformation;
    return picture.scaled(size, Qt::IgnoreAspectRatio, mode);
}

QPoint UnzoomedPoint(QPoint windowPoint, int percent) {
    return {zoom::Unscaled(windowPoint.x(), percent), zoom::Unscaled(windowPoint.y(), percent)};
}

int EffectiveZoom(const QWidget& widget, int chosen) {
    // A widget without a screen falls back to the primary one, and with no screen at all the ratio
    // is 1.0. The standard density is 96, so 144 dots per inch gives 1.5.
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->logicalDotsPerInch() / kStandardDotsPerInch : 1.0;
    return zoom::Effective(chosen, ratio);
}

}  // namespace nubra

#include "shell/ui/size_grip.h"

#include <QMouseEvent>
#include <QWidget>
#include <array>
#include <utility>

namespace nubra {
namespace {

// (row, column) of each dot on the 3 × 3 grid: one, two, then three dots towards the corner.
constexpr int kGripThreshold = 5;

constexpr std::array<std::pair<int, int>, 6> kDots = {{{0, 2}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}};

void PlotPlus(QImage& image, int x, int y, QRgb colour) {
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (image.valid(x + dx, y + dy)) image.setPixel(x + dx, y + dy, colour);
}

}  // namespace

void DrawSizeGrip(QImage& image, QColor buttonFace, QColor dots) {
    image.fill(buttonFace);
    const int cell = image.width() / 3;
    for (auto [row, column] : kDots) PlotPlus(image, column * cell + cell / 2, row * cell + cell / 2, dots.rgb());
}

QImage SizeGripPicture(int size, const QPalette& palette) {
    QImage grip(size, size, QImage::Format_RGB32);
    DrawSizeGrip(grip, palette.color(QPalette::Button), palette.color(QPalette::WindowText));
    return grip;
}

GripResize::GripResize(QWidget& grip, QWidget& window) : QObject(&grip), m_window(window) {
    grip.setCursor(Qt::SizeFDiagCursor);
    grip.installEventFilter(this);
}

bool GripResize::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_pressed = true;
            m_start = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            m_sizeAtPress = m_window.size();
            return true;
        case QEvent::MouseButtonRelease: m_pressed = false; return true;
        case QEvent::MouseMove:
            if (m_pressed) {
                const QPoint moved = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_start;
                if (moved.manhattanLength() > kGripThreshold) m_window.resize(m_sizeAtPress + QSize(moved.x(), moved.y()));
            }
            return true;
        default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace nubra

#include "background_art.h"

#include <QLinearGradient>
#include <QPainter>

#include "display/key_face_layout.h"
#include "display/skin_files.h"
#include "skin_style.h"

namespace nubra::skinart {
namespace {

// The bed reaches this far beyond the outermost keys; pressed keys composed over the
// background read a little above and left of each key, which stays on the bed.
constexpr int kBedMargin = 6;
constexpr int kKeysRight = 185 + keypad::kFaceWidth;  // the right column's outer edge
constexpr int kKeysBottom = 225 + 35 - 2;             // the bottom row's shown edge

QRect BedRect() {
    const int left = 5 + keypad::kOriginX - kBedMargin;
    const int top = 5 + keypad::kOriginY - kBedMargin;
    const int right = kKeysRight + keypad::kOriginX + kBedMargin;
    const int bottom = kKeysBottom + keypad::kOriginY + kBedMargin;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void DrawBody(QPainter& painter) {
    const QRect all(0, 0, skin::kBackgroundSize.width, skin::kBackgroundSize.height);
    QLinearGradient shade(0, 0, 0, all.height());
    shade.setColorAt(0, kBodyTop);
    shade.setColorAt(1, kBodyBottom);
    painter.fillRect(all, shade);
    painter.setPen(QColor(255, 255, 255, 35));
    painter.drawLine(0, 0, all.width() - 1, 0);
}

void DrawBed(QPainter& painter) {
    const QRectF bed = BedRect();
    painter.setRenderHint(QPainter::Antialiasing);
    // The recess: a dark lip above, a light lip below, then the flat bed.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(bed.adjusted(-1, -1.5, 1, 0), 7, 7);
    painter.setBrush(QColor(255, 255, 255, 28));
    painter.drawRoundedRect(bed.adjusted(-1, 0, 1, 1.5), 7, 7);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(kKeypadBed);
    painter.drawRoundedRect(bed, 6, 6);
    painter.fillRect(bed.adjusted(3, 3, -3, -3), kKeypadBed);
}

void DrawBrand(QPainter& painter) {
    const int top = BedRect().bottom() + 1;
    const QRect band(BedRect().left() + 2, top, BedRect().width() - 4,
                     skin::kBackgroundSize.height - top);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(kBrandText);
    painter.setFont(LabelFont(12, true));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Nubra"));
    painter.setFont(LabelFont(9));
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("BUSINESS CALCULATOR"));
}

}  // namespace

QImage DrawBackground() {
    QImage image(skin::kBackgroundSize.width, skin::kBackgroundSize.height, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawBody(painter);
    DrawBed(painter);
    DrawBrand(painter);
    return image;
}

}  // namespace nubra::skinart

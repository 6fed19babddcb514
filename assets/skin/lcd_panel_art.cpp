#include "lcd_panel_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "display/lcd_layout.h"
#include "display/skin_files.h"
#include "skin_style.h"

namespace nubra::skinart {
namespace {

// The glass spans both LCD areas with a 3-pixel margin (window coordinates → panel).
constexpr int kGlassMargin = 3;

QRectF GlassRect() {
    const lcd::LcdGeometry geometry = lcd::GeometryFor({});
    const int left = lcd::kAreaLeft - skin::kPanelLeft - kGlassMargin;
    const int top = geometry.markTop - skin::kPanelTop - kGlassMargin;
    const int bottom = geometry.numberTop + geometry.numberHeight - skin::kPanelTop + kGlassMargin;
    return QRectF(left, top, lcd::kAreaWidth + 2 * kGlassMargin, bottom - top);
}

void DrawBezel(QPainter& painter) {
    const QRectF body(0.5, 0.5, skin::kPanelSize.width - 1, skin::kPanelShownHeight - 1);
    QLinearGradient shade(0, 0, 0, skin::kPanelShownHeight);
    shade.setColorAt(0, kBezel.lighter(135));
    shade.setColorAt(0.5, kBezel);
    shade.setColorAt(1, kBezel.lighter(115));
    painter.setPen(QPen(kBezel.darker(160), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 7, 7);
    // A thin highlight along the top edge, as on a moulded frame.
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    painter.drawLine(QPointF(8, 1.5), QPointF(skin::kPanelSize.width - 8, 1.5));
}

void DrawGlass(QPainter& painter) {
    const QRectF glass = GlassRect();
    // A recess around the glass, then the glass itself flat so the LCD pictures blend in.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawRoundedRect(glass.adjusted(-2, -2, 2, 2), 4, 4);
    painter.setBrush(kLcdGlass);
    painter.drawRoundedRect(glass, 3, 3);
    painter.setPen(QPen(kLcdGlass.darker(118), 1));
    painter.drawLine(QPointF(glass.left() + 2, glass.top() + 0.5),
                     QPointF(glass.right() - 2, glass.top() + 0.5));
}

void SetSpecialPixels(QImage& panel) {
    auto set = [&panel](skin::Pixel pixel, const QColor& colour) {
        panel.setPixel(pixel.x, pixel.y, colour.rgb());
    };
    set(skin::kLabelMarker, QColor(255, 0, 0));
    set(skin::kAnswerLabelPixel, kAnswerLabel);
    set(skin::kInputLabelPixel, kInputLabel);
    set(skin::kRoundLabelPixel, kRoundLabel);
    set(skin::kDecimalLabelPixel, kDecimalLabel);
}

}  // namespace

QImage DrawLcdPanel() {
    QImage art(skin::kPanelSize.width, skin::kPanelSize.height, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    {
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawBezel(painter);
        DrawGlass(painter);
    }
    // The window keys out one exact colour, so every pixel is either that colour or opaque:
    // the soft edge of the rounded corners is settled over the outline colour.
    QImage panel(art.size(), QImage::Format_RGB32);
    const QColor edge = kBezel.darker(160);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            const QColor c = art.pixelColor(x, y);
            const double a = c.alphaF();
            const QColor shown = a < 0.5
                                     ? kPanelTransparent
                                     : QColor::fromRgbF(c.redF() * a + edge.redF() * (1 - a),
                                                        c.greenF() * a + edge.greenF() * (1 - a),
                                                        c.blueF() * a + edge.blueF() * (1 - a));
            panel.setPixel(x, y, shown.rgb());
        }
    SetSpecialPixels(panel);
    return panel;
}

}  // namespace nubra::skinart

#include "display/panel_composer.h"

#include <QPainter>

#include "display/lcd_layout.h"
#include "display/skin_files.h"
#include "display/transparent_blit.h"

namespace nubra {
namespace {

constexpr int kKeptRows = 110;
constexpr int kRepeatedFrom = 52;
constexpr int kRepeatedRows = 50;
constexpr int kRepeatedTo = 62;

// The pixels a panel carries as data for the window rather than as picture.
constexpr skin::Pixel kSpecialPixels[] = {
    skin::kLabelMarker,     skin::kAnswerLabelPixel,  skin::kInputLabelPixel,
    skin::kRoundLabelPixel, skin::kDecimalLabelPixel,
};

// A panel with the red marker holds label colours on its bezel: on the window each of those
// pixels shows the bezel beside it, so they read as colours without showing as dots.
void CoverSpecialPixels(const QImage& frontPanel, QImage& composed) {
    const skin::Pixel marker = skin::kLabelMarker;
    if (!frontPanel.valid(marker.x, marker.y) ||
        (frontPanel.pixel(marker.x, marker.y) & 0x00FFFFFF) != 0x00FF0000)
        return;
    for (const skin::Pixel pixel : kSpecialPixels)
        if (composed.valid(pixel.x - 1, pixel.y) && composed.valid(pixel.x, pixel.y))
            composed.setPixel(pixel.x, pixel.y, composed.pixel(pixel.x - 1, pixel.y));
}

}  // namespace

QImage MakeFrontPanel(const QImage& olderPanel) {
    QImage panel(skin::kPanelSize.width, skin::kPanelSize.height, QImage::Format_RGB32);
    panel.fill(qRgb(0, 0, 0));
    QPainter painter(&panel);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, olderPanel.copy(0, 0, skin::kPanelSize.width, kKeptRows));
    painter.drawImage(0, kRepeatedTo,
                      olderPanel.copy(0, kRepeatedFrom, skin::kPanelSize.width, kRepeatedRows));
    return panel;
}

QImage AdaptLcdGeometry(const SkinPictures& pictures, LcdDisplay& lcd) {
    lcd.SetSkin(pictures.digits, pictures.marks);
    if (lcd::IsNewPanelHeight(pictures.panel.height()))
        return pictures.panel.convertToFormat(QImage::Format_RGB32);
    return MakeFrontPanel(pictures.panel);
}

QImage ComposePanel(const QImage& frontPanel, const QImage& background) {
    QImage composed(frontPanel.size(), QImage::Format_RGB32);
    composed.fill(qRgb(0, 0, 0));
    if (frontPanel.isNull()) return composed;
    const QRgb key = frontPanel.pixel(0, frontPanel.height() - 1);
    TransparentBlit(frontPanel, background, key, composed, 0, 0, skin::kPanelLeft, skin::kPanelTop);
    CoverSpecialPixels(frontPanel, composed);
    return composed;
}

}  // namespace nubra

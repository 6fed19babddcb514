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
    return composed;
}

}  // namespace nubra

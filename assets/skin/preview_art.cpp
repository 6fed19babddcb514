#include "preview_art.h"

#include <QPainter>

#include "display/key_face_layout.h"
#include "display/key_faces.h"
#include "display/lcd_display.h"
#include "display/lcd_layout.h"
#include "display/panel_composer.h"
#include "display/skin_files.h"
#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "skin_style.h"

namespace nubra::skinart {

QImage DrawWindowPicture(const SkinPictures& pictures) {
    LcdDisplay lcd;
    const QImage front = AdaptLcdGeometry(pictures, lcd);
    lcd.DrawNumber("1234567");
    lcd.SetMark(mark::kMemory, true);
    lcd.SetMark(mark::kGrandTotal, true);

    QImage window = pictures.background.copy();
    QPainter painter(&window);
    painter.drawImage(QPoint(skin::kPanelLeft, skin::kPanelTop),
                      ComposePanel(front, pictures.background),
                      QRect(0, 0, skin::kPanelSize.width, skin::kPanelShownHeight));
    const lcd::LcdGeometry geometry = lcd.Geometry();
    painter.drawImage(lcd::kAreaLeft, geometry.markTop, lcd.MarkStrip());
    painter.drawImage(lcd::kAreaLeft, geometry.numberTop, lcd.NumberPanel());
    for (const auto& [code, face] : RebuildKeyImages(pictures.buttonUp, kMakerSharp)) {
        const auto place = keypad::KeyImageRect(code);
        if (place) painter.drawImage(place->left, place->top, face);
    }
    return window;
}

QImage DrawPreview(const SkinPictures& pictures) {
    return DrawWindowPicture(pictures).scaled(skin::kPreviewSize.width, skin::kPreviewSize.height,
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage DrawNoImage() {
    QImage image(skin::kPreviewSize.width, skin::kPreviewSize.height, QImage::Format_RGB32);
    image.fill(QColor(0xE4, 0xE6, 0xE9));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A framed landscape: the usual sign for a missing picture.
    const QRectF frame(30, 40, 55, 42);
    painter.setPen(QPen(QColor(0x9A, 0xA1, 0xAA), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 4, 4);
    painter.setBrush(QColor(0x9A, 0xA1, 0xAA));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF({{36, 76}, {50, 58}, {60, 70}, {67, 63}, {79, 76}}));
    painter.drawEllipse(QPointF(71, 50), 4, 4);
    painter.setPen(QColor(0x5F, 0x66, 0x70));
    painter.setFont(LabelFont(13, true));
    painter.drawText(QRectF(0, 92, image.width(), 20), Qt::AlignCenter, QStringLiteral("No Image"));
    painter.setFont(LabelFont(11));
    painter.drawText(QRectF(0, 112, image.width(), 18), Qt::AlignCenter,
                     QStringLiteral("プレビューなし"));
    return image;
}

}  // namespace nubra::skinart

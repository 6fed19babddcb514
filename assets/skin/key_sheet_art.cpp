#include "key_sheet_art.h"

#include <QLinearGradient>
#include <QPainter>

#include "display/key_face_layout.h"
#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "key_labels.h"
#include "skin_style.h"

namespace nubra::skinart {
namespace {

constexpr double kRadius = 5.0;

void DrawSymbol(QPainter& painter, QPointF c, const KeyLook& look) {
    constexpr double r = 5.5;  // half the length of a bar
    painter.setPen(QPen(look.text, 2.0, Qt::SolidLine, Qt::RoundCap));
    auto bar = [&](double dy, double half) {
        painter.drawLine(QPointF(c.x() - half, c.y() + dy), QPointF(c.x() + half, c.y() + dy));
    };
    auto dot = [&](double dy) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.text);
        painter.drawEllipse(QPointF(c.x(), c.y() + dy), 1.5, 1.5);
        painter.restore();
    };
    switch (look.symbol) {
        case KeySymbol::Plus:
            bar(0, r);
            painter.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
            break;
        case KeySymbol::Minus:
            bar(0, r);
            break;
        case KeySymbol::Times: {
            const double d = r * 0.75;
            painter.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
            painter.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
            break;
        }
        case KeySymbol::Divide:
            bar(0, r);
            dot(-4.5);
            dot(4.5);
            break;
        case KeySymbol::Equals:
            bar(-2.8, r);
            bar(2.8, r);
            break;
        case KeySymbol::SignChange:
            bar(-2.5, r - 1);
            painter.drawLine(QPointF(c.x(), c.y() - 7), QPointF(c.x(), c.y() + 2));
            bar(5.0, r - 1);
            break;
        case KeySymbol::Text:
            break;
    }
}

// A key stands on the bed with a shadow under it; pressed, it sinks by one pixel onto its
// shadow and darkens a little.
void DrawKey(QPainter& painter, const keypad::FaceRect& cell, const KeyLook& look, bool pressed) {
    const int shown = cell.height - 2;  // the keypad image leaves out the cell's last two rows
    const QRectF body(cell.x + 1.5, cell.y + (pressed ? 1.5 : 0.5), cell.width - 3, shown - 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, pressed ? 70 : 110));
    painter.drawRoundedRect(QRectF(cell.x + 1, cell.y + 1.5, cell.width - 2, shown - 1.5),
                            kRadius + 0.5, kRadius + 0.5);

    const QColor face = pressed ? look.face.darker(112) : look.face;
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, face.lighter(pressed ? 104 : 112));
    shade.setColorAt(0.55, face);
    shade.setColorAt(1, face.darker(108));
    painter.setPen(QPen(face.darker(150), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, kRadius, kRadius);
    if (!pressed) {  // a catch-light along the top edge
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
        painter.drawLine(QPointF(body.left() + kRadius, body.top() + 1),
                         QPointF(body.right() - kRadius, body.top() + 1));
    }

    if (look.symbol == KeySymbol::Text) {
        painter.setFont(LabelFont(look.pixelSize, look.bold));
        painter.setPen(look.text);
        painter.drawText(body.adjusted(0, 0, 0, -1), Qt::AlignCenter, look.label);
    } else {
        DrawSymbol(painter, body.center() - QPointF(0, 0.5), look);
    }
}

void DrawCell(QPainter& painter, int code, int makerStyle, bool pressed) {
    const auto cell = keypad::KeyFace(code, makerStyle);
    if (cell) DrawKey(painter, *cell, KeyLookOf(code), pressed);
}

}  // namespace

QImage DrawKeySheet(bool pressed) {
    QImage sheet(keypad::kSheetWidth, keypad::kSheetHeight, QImage::Format_RGB32);
    sheet.fill(kKeypadBed);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int code : keypad::KeypadCodes()) DrawCell(painter, code, kMakerSharp, pressed);
    // CE and C have a second cell each, used in CASIO style.
    DrawCell(painter, opcode::kClearEntry, kMakerCasio, pressed);
    DrawCell(painter, opcode::kClear, kMakerCasio, pressed);
    return sheet;
}

}  // namespace nubra::skinart

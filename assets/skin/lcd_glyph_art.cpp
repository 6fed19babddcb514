#include "lcd_glyph_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

#include "display/lcd_layout.h"
#include "display/mark_layout.h"
#include "display/skin_files.h"
#include "tape/operation_codes.h"
#include "skin_style.h"

namespace nubra::skinart {
namespace {

// Segments a..g of a seven-segment digit, clockwise from the top, g the middle bar.
enum Segment { kA = 1, kB = 2, kC = 4, kD = 8, kE = 16, kF = 32, kG = 64 };

constexpr std::array<int, 10> kDigitSegments = {
    kA | kB | kC | kD | kE | kF, kB | kC,           kA | kB | kG | kE | kD,
    kA | kB | kG | kC | kD,      kF | kG | kB | kC, kA | kF | kG | kC | kD,
    kA | kF | kG | kE | kD | kC, kA | kB | kC | kF, kA | kB | kC | kD | kE | kF | kG,
    kA | kB | kC | kD | kF | kG,
};

// Glyph geometry inside the 11 × 30 cell: stroke width, and a forward slant of the top.
constexpr double kStroke = 3.0;
constexpr double kSlant = 1.2;
constexpr double kGap = 0.6;
constexpr double kGlyphW = 11.0;
constexpr double kGlyphH = 30.0;

// x of a point at height y, leaning the glyph to the right as it rises.
double Lean(double x, double y) { return x + kSlant * (1.0 - y / kGlyphH) - kSlant * 0.5; }

// Bars run the glyph's full width and the uprights fit between them: at 11 pixels wide a
// digit stays readable only when its bars are long. Corners are chamfered, as on an LCD.
constexpr double kLeft = 0.3 + kStroke / 2;
constexpr double kRight = kGlyphW - 0.3 - kStroke / 2;
constexpr double kChamfer = 0.9;

// A chamfered rectangle leaned with the glyph.
QPolygonF Bar(double x0, double y0, double x1, double y1) {
    const double c = kChamfer;
    return QPolygonF({{Lean(x0 + c, y0), y0},
                      {Lean(x1 - c, y0), y0},
                      {Lean(x1, y0 + c), y0 + c},
                      {Lean(x1, y1 - c), y1 - c},
                      {Lean(x1 - c, y1), y1},
                      {Lean(x0 + c, y1), y1},
                      {Lean(x0, y1 - c), y1 - c},
                      {Lean(x0, y0 + c), y0 + c}});
}

QPolygonF Horizontal(double y) {
    const double h = kStroke / 2;
    return Bar(kLeft - h, y - h, kRight + h, y + h);
}

QPolygonF Vertical(double x, double y0, double y1) {
    const double h = kStroke / 2;
    return Bar(x - h, y0 + h + kGap, x + h, y1 - h - kGap);
}

QPolygonF SegmentShape(Segment segment) {
    const double top = 1.5, middle = kGlyphH / 2 - 0.5, bottom = kGlyphH - 1.5;
    const double left = kLeft, right = kRight;
    switch (segment) {
        case kA:
            return Horizontal(top);
        case kB:
            return Vertical(right, top, middle);
        case kC:
            return Vertical(right, middle, bottom);
        case kD:
            return Horizontal(bottom);
        case kE:
            return Vertical(left, middle, bottom);
        case kF:
            return Vertical(left, top, middle);
        case kG:
            return Horizontal(middle);
    }
    return {};
}

void DrawSegments(QPainter& painter, int cellX, int segments) {
    painter.save();
    painter.translate(cellX, lcd::kDigitCellY);
    for (Segment segment : {kA, kB, kC, kD, kE, kF, kG})
        if (segments & segment) painter.drawPolygon(SegmentShape(segment));
    painter.restore();
}

void DrawColon(QPainter& painter, int cellX) {
    for (double y : {9.0, 21.0})
        painter.drawEllipse(
            QRectF(cellX + 4.0 + kSlant * (0.5 - y / kGlyphH), lcd::kDigitCellY + y, 2.8, 2.8));
}

}  // namespace

QImage DrawDigitBitmap() {
    QImage image(skin::kDigitSize.width, skin::kDigitSize.height, QImage::Format_RGB32);
    image.fill(kLcdGlass);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLcdInk);
    for (char digit = '0'; digit <= '9'; ++digit)
        DrawSegments(painter, *lcd::GlyphCellX(digit), kDigitSegments[digit - '0']);
    DrawSegments(painter, *lcd::GlyphCellX('-'), kG);
    DrawSegments(painter, *lcd::GlyphCellX('E'), kA | kF | kG | kE | kD);
    DrawColon(painter, *lcd::GlyphCellX(':'));
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The point: a square dot level with the foot of the digits, in a 3 × 5 cell.
    painter.fillRect(lcd::kPointCellX, lcd::kDigitCellY, 3, 3, kLcdInk);
    // The comma tick: a short stroke leaning like an apostrophe.
    painter.fillRect(lcd::kTickCellX + 1, lcd::kDigitCellY, 2, 3, kLcdInk);
    painter.fillRect(lcd::kTickCellX, lcd::kDigitCellY + 3, 2, 2, kLcdInk);
    return image;
}

namespace {

constexpr int kCell = 14;

QRectF CellRect(int sourceX) { return QRectF(sourceX, lcd::kMarkCellY, kCell, kCell); }

void DrawMarkText(QPainter& painter, int sourceX, const QString& text, int pixelSize,
                  bool bold = false) {
    painter.setFont(LabelFont(pixelSize, bold));
    painter.setPen(kLcdInk);
    painter.drawText(CellRect(sourceX), Qt::AlignCenter, text);
}

// Operator marks as strokes: crisper than font glyphs at this size.
void DrawOperator(QPainter& painter, int sourceX, int code) {
    const QPointF c = CellRect(sourceX).center();
    painter.setPen(QPen(kLcdInk, 1.6, Qt::SolidLine, Qt::FlatCap));
    const double r = 4.0;
    switch (code) {
        case opcode::kPlus:
            painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
            painter.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
            break;
        case opcode::kMinus:
            painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
            break;
        case opcode::kTimes:
            painter.drawLine(QPointF(c.x() - r + 1, c.y() - r + 1),
                             QPointF(c.x() + r - 1, c.y() + r - 1));
            painter.drawLine(QPointF(c.x() - r + 1, c.y() + r - 1),
                             QPointF(c.x() + r - 1, c.y() - r + 1));
            break;
        case opcode::kDivide:
            painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
            painter.setPen(Qt::NoPen);
            painter.setBrush(kLcdInk);
            painter.drawEllipse(QPointF(c.x(), c.y() - 3.2), 1.1, 1.1);
            painter.drawEllipse(QPointF(c.x(), c.y() + 3.2), 1.1, 1.1);
            break;
        case opcode::kEquals:
            painter.drawLine(QPointF(c.x() - r, c.y() - 2), QPointF(c.x() + r, c.y() - 2));
            painter.drawLine(QPointF(c.x() - r, c.y() + 2), QPointF(c.x() + r, c.y() + 2));
            break;
    }
}

// The copy indicator: two overlapping sheets.
void DrawCopyMark(QPainter& painter, int sourceX) {
    const QRectF cell = CellRect(sourceX);
    painter.setPen(QPen(kLcdInk, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(cell.x() + 2.5, cell.y() + 2.5, 6, 7));
    painter.setBrush(kLcdGlass);
    painter.drawRect(QRectF(cell.x() + 5.5, cell.y() + 4.5, 6, 7));
}

int SourceX(int code) {
    return lcd::StripCells(code, lcd::MarkLayout::New, skin::kMarkSize.width)[0].sourceX;
}

}  // namespace

QImage DrawMarkBitmap() {
    QImage image(skin::kMarkSize.width, skin::kMarkSize.height, QImage::Format_RGB32);
    image.fill(kLcdGlass);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int code : {opcode::kPlus, opcode::kMinus, opcode::kTimes, opcode::kDivide})
        DrawOperator(painter, SourceX(code), code);
    DrawOperator(painter, SourceX(mark::kEquals), opcode::kEquals);
    DrawCopyMark(painter, SourceX(mark::kCopy));
    DrawMarkText(painter, SourceX(mark::kMemory), QStringLiteral("M"), 12, true);
    DrawMarkText(painter, SourceX(mark::kGrandTotal), QStringLiteral("GT"), 10, true);
    DrawMarkText(painter, SourceX(mark::kMemoryRecall), QStringLiteral("R"), 12, true);
    DrawMarkText(painter, SourceX(mark::kMemoryPlus), QStringLiteral("M+"), 9, true);
    DrawMarkText(painter, SourceX(mark::kMemoryMinus), QStringLiteral("M-"), 9, true);
    DrawMarkText(painter, SourceX(mark::kRoot), QStringLiteral("√"), 12);
    DrawMarkText(painter, SourceX(mark::kTaxAmountIncluded), QStringLiteral("税"), 12);
    DrawMarkText(painter, lcd::StripCells(mark::kTaxIncluded, lcd::MarkLayout::New, 0)[1].sourceX,
                 QStringLiteral("込"), 12);
    DrawMarkText(painter, lcd::StripCells(mark::kTaxExcluded, lcd::MarkLayout::New, 0)[1].sourceX,
                 QStringLiteral("抜"), 12);
    DrawMarkText(painter, SourceX(mark::kSecondTaxRate), QStringLiteral("②"), 12);
    DrawMarkText(painter, SourceX(mark::kOverflow), QStringLiteral("F"), 12, true);
    // The answer check lights "OK"; its K cell doubles as the constant's K.
    DrawMarkText(painter, SourceX(mark::kAnswerMatch), QStringLiteral("O"), 12, true);
    DrawMarkText(painter, SourceX(mark::kConstant), QStringLiteral("K"), 12, true);
    DrawMarkText(painter, SourceX(mark::kError), QStringLiteral("E"), 12, true);
    return image;
}

}  // namespace nubra::skinart

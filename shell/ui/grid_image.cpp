#include "shell/ui/grid_image.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

namespace nubra {
namespace {

constexpr int kTextLeft = 5;
constexpr int kTextTop = 3;

QColor Role(QPalette::ColorRole role) { return QGuiApplication::palette().color(role); }

}  // namespace

TGridImg::TGridImg()
    : m_lineColour(Role(QPalette::Button)),
      m_backgroundColour(Role(QPalette::Base)),
      m_font(u"ＭＳ Ｐゴシック"_qs, 9),
      m_fontColour(Role(QPalette::Text)) {}

int TGridImg::Layout(int rowCount, const std::vector<int>& widths) {
    m_rowHeight = QFontMetrics(m_font).height() + 8;
    m_columnX.assign(1, 0);
    for (int width : widths) m_columnX.push_back(m_columnX.back() + width);
    m_rowY.clear();
    for (int row = 0; row <= rowCount; ++row) m_rowY.push_back(row * m_rowHeight);
    return m_rowHeight;
}

void TGridImg::SetColours(QColor line, QColor background) {
    m_lineColour = line;
    m_backgroundColour = background;
}

void TGridImg::SetFont(const QString& name, int points, QColor colour) {
    m_font = QFont(name, points);
    m_fontColour = colour;
}

void TGridImg::DrawLines(QPainter& painter) const {
    painter.fillRect(0, 0, Width(), Height(), m_backgroundColour);
    painter.setPen(m_lineColour);
    for (int x : m_columnX) painter.drawLine(x, 0, x, Height() - 1);
    for (int y : m_rowY) painter.drawLine(0, y, Width() - 1, y);
}

QRect TGridImg::CellInterior(int column, int row) const {
    return QRect(QPoint(m_columnX.at(column) + 1, m_rowY.at(row) + 1),
                 QPoint(m_columnX.at(column + 1) - 1, m_rowY.at(row) + m_rowHeight - 1));
}

void TGridImg::DrawCell(QPainter& painter, const QString& text, int column, int row) const {
    DrawCellColoured(painter, text, column, row, m_backgroundColour, m_fontColour);
}

void TGridImg::DrawCellColoured(QPainter& painter, const QString& text, int column, int row, QColor background,
                                QColor textColour) const {
    const QRect cell = CellInterior(column, row);
    painter.fillRect(cell, background);
    painter.setFont(m_font);
    painter.setPen(textColour);
    painter.drawText(cell.adjusted(kTextLeft - 1, kTextTop - 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
}

void TKenzanGrid::DrawCellAt(QPainter& painter, const QString& text, int column, int row, int offset,
                             QColor background, QColor textColour) const {
    const QRect cell = CellInterior(column, row);
    painter.fillRect(cell, background);
    DrawTextAt(painter, text, column, row, offset, textColour);
}

void TKenzanGrid::DrawTextAt(QPainter& painter, const QString& text, int column, int row, int offset,
                             QColor textColour) const {
    const QRect cell = CellInterior(column, row);
    painter.setFont(m_font);
    painter.setPen(textColour);
    painter.setClipRect(cell);
    painter.drawText(QPoint(m_columnX.at(column) + offset - 1, m_rowY.at(row) + kTextTop + QFontMetrics(m_font).ascent()),
                     text);
    painter.setClipping(false);
}

void TKenzanGrid::DrawFrame(QPainter& painter, int cursorRow) const {
    painter.setPen(m_lineColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, Width() - 1, Height() - 1);
    for (int column = 1; column < ColumnCount(); ++column)
        painter.drawLine(m_columnX[column], 0, m_columnX[column], Height() - 1);
    for (int row = 1; row < RowCount(); ++row) painter.drawLine(0, m_rowY[row], Width() - 1, m_rowY[row]);
    if (cursorRow > 0 && cursorRow <= RowCount()) {
        painter.setPen(Qt::red);
        painter.drawRect(0, m_rowY[cursorRow - 1], Width() - 1, m_rowHeight);
    }
}

}  // namespace nubra

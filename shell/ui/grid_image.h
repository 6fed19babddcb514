// A grid of cells with lines, as the secondary windows draw their lists: the column and row
// positions come from one layout, and each cell is filled and written on its own. The grid
// paints through a painter the window opens on its widget, so one paint draws every cell.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <vector>

namespace nubra {

class TGridImg {
public:
    TGridImg();
    virtual ~TGridImg() = default;

    // Column widths in pixels; returns the row height (the text "DUMMY" plus 8). The grid is
    // rows × row height + 1 high and the widths' sum + 1 wide.
    int Layout(int rowCount, const std::vector<int>& widths);
    void SetColours(QColor line, QColor background);
    void SetFont(const QString& name, int points, QColor colour);
    const QFont& Font() const { return m_font; }

    int ColumnX(int i) const { return m_columnX.at(i); }
    int RowY(int i) const { return m_rowY.at(i); }
    int RowHeight() const { return m_rowHeight; }
    int ColumnCount() const { return static_cast<int>(m_columnX.size()) - 1; }
    int RowCount() const { return static_cast<int>(m_rowY.size()) - 1; }
    int Width() const { return m_columnX.empty() ? 0 : m_columnX.back() + 1; }
    int Height() const { return m_rowY.empty() ? 0 : m_rowY.back() + 1; }

    // The background and every grid line.
    void DrawLines(QPainter& painter) const;
    // Fills the cell (row from 0) and writes the text 5 pixels in, 3 down.
    void DrawCell(QPainter& painter, const QString& text, int column, int row) const;
    void DrawCellColoured(QPainter& painter, const QString& text, int column, int row, QColor background,
                          QColor textColour) const;

protected:
    QRect CellInterior(int column, int row) const;

    std::vector<int> m_columnX;
    std::vector<int> m_rowY;
    int m_rowHeight = 0;
    QColor m_lineColour;
    QColor m_backgroundColour;
    QFont m_font;
    QColor m_fontColour;
};

// The tape window's grid: texts placed at a pixel offset inside their cell (the right-aligned
// lines), a text drawn over a line without filling (the red amounts), and the frame.
class TKenzanGrid : public TGridImg {
public:
    void DrawCellAt(QPainter& painter, const QString& text, int column, int row, int offset, QColor background,
                    QColor textColour) const;
    void DrawTextAt(QPainter& painter, const QString& text, int column, int row, int offset,
                    QColor textColour) const;
    // The outer frame and the column and row lines over the drawn cells; a red frame around
    // cursorRow (from 1) when it is above 0.
    void DrawFrame(QPainter& painter, int cursorRow) const;
};

}  // namespace nubra

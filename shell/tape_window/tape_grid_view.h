// The tape window's grid: numbered rows of rendered tape lines, the cursor row highlighted, the
// setting lines in the info colours and the subtracted amounts in red. It paints the rows the
// window gives it and reports clicks, double clicks, the right button and the wheel.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "shell/ui/grid_image.h"
#include "tape/tape_view.h"

namespace nubra {

class TapeGridView : public QWidget {
    Q_OBJECT

public:
    using RowSource = std::function<std::vector<TapeViewRow>()>;

    TapeGridView(RowSource rows, QWidget* parent);

    // Lays the grid out in the space given; returns the rows that fit (at most 50). The grid
    // then takes exactly that many rows.
    int LayoutIn(int width, int height, int fontSize);
    void SetSettingColours(bool on) { m_settingColours = on; }
    const TKenzanGrid& Grid() const { return m_grid; }
    // The row (from 1) under a point of the grid.
    int RowAt(QPoint position) const;

signals:
    void rowClicked(int row);
    void rowDoubleClicked(int row);
    void menuRequested(QPoint globalPosition);
    void wheelScrolled(int scrollCode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void PaintRow(QPainter& painter, const TapeViewRow& row, int rowIndex) const;

    RowSource m_rows;
    TKenzanGrid m_grid;
    bool m_settingColours = true;
};

}  // namespace nubra

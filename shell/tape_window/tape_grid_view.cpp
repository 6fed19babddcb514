/*
 * Paints the tape as a grid of three columns: line number, right-aligned text and a narrow end
 * strip. LayoutIn sets colours, font and column widths and fits the widget to whole rows, so it
 * has to run before painting and hit testing give useful results. Each paint asks the row source
 * for fresh rows, so the view keeps no copy of the tape. Mouse and wheel input leaves as signals
 * with row numbers or scroll codes, and acting on them is left to the receiver.
 */
#include "shell/tape_window/tape_grid_view.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/qt_text.h"

namespace nubra {
namespace {

constexpr int kEndColumnWidth = 5;

QColor Role(const QWidget& widget, QPalette::ColorRole role) { return widget.palette().color(role); }

}  // namespace

TapeGridView::TapeGridView(RowSource rows, QWidget* parent) : QWidget(parent), m_rows(std::move(rows)) {
    setObjectName(u"GridImage"_qs);
    // Qt does not clear the background under this attribute, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the grid leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

int TapeGridView::LayoutIn(int width, int height, int fontSize) {
    m_grid.SetColours(Role(*this, QPalette::Button), Role(*this, QPalette::Base));
    m_grid.SetFont(u"MS Gothic"_qs, fontSize, Role(*this, QPalette::Text));
    // Measured from the grid's font, so SetFont has to come first.
    const QFontMetrics metrics(m_grid.Font());
    const int rowHeight = metrics.height() + 8;
    // With a font 16 pixels high a row takes 24, and a height of 300 gives 12 rows. A height below
    // one row still gives 1.
    const int rows = std::clamp(height / rowHeight, 1, kTapeViewMaxRows);
    const int numberWidth = metrics.horizontalAdvance(u"9999："_qs);
    // The text column gets what is left: of a width of 400 with 40 for the numbers, 400 - 40 - 5 -
    // 1 = 354. It never falls below 1, however narrow the space is.
    m_grid.Layout(rows, {numberWidth, std::max(width - numberWidth - kEndColumnWidth - 1, 1), kEndColumnWidth});
    resize(m_grid.Width(), m_grid.Height());
    update();
    return rows;
}

int TapeGridView::RowAt(QPoint position) const {
    // Before the first layout the row height may be 0; the lower limit avoids a division by zero.
    // With rows of 24 pixels, y = 50 gives 50 / 24 + 1 = 3. The result is not limited to the rows
    // that hold a line, so the receiver has to check it.
    const int rowHeight = std::max(m_grid.RowHeight(), 1);
    return position.y() / rowHeight + 1;
}

void TapeGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Role(*this, QPalette::Button));
    m_grid.DrawLines(painter);
    const std::vector<TapeViewRow> rows = m_rows();
    // Rows beyond the layout are dropped; when there are fewer, the rest of the grid keeps the
    // face colour filled in above.
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < m_grid.RowCount(); ++i)
        PaintRow(painter, rows[i], static_cast<int>(i));
    // The grid lines again over the filled cells; the cursor shows by its colours alone.
    m_grid.DrawFrame(painter, 0);
}

void TapeGridView::PaintRow(QPainter& painter, const TapeViewRow& row, int rowIndex) const {
    const QColor face = Role(*this, QPalette::Button);
    QColor background = Role(*this, QPalette::Base);
    QColor text = Role(*this, QPalette::Text);
    if (row.setting && m_settingColours) {
        background = Role(*this, QPalette::ToolTipBase);
        text = Role(*this, QPalette::ToolTipText);
    }
    // Tested after the setting colours, so the cursor wins on a row that is both.
    if (row.cursor) {
        background = Role(*this, QPalette::Highlight);
        text = Role(*this, QPalette::HighlightedText);
    }
    // A row whose index is 0 or less gets no number.
    const QString number = row.index > 0 ? QString::number(row.index) + u':' : QString();
    m_grid.DrawCellColoured(painter, number, 0, rowIndex, row.cursor ? background : face,
                            row.cursor ? text : Role(*this, QPalette::ButtonText));
    const QString line = SjisToQString(row.text);
    const QFontMetrics metrics(m_grid.Font());
    const int columnWidth = m_grid.ColumnX(2) - m_grid.ColumnX(1);
    // Right-aligns the line with one pixel to spare: 100 pixels of text in a column of 354 start
    // at 253. A line wider than the column gets a negative offset, so its end stays in view rather
    // than its beginning.
    const int offset = columnWidth - metrics.horizontalAdvance(line) - 1;
    m_grid.DrawCellAt(painter, line, 1, rowIndex, offset, background, text);
    // The red amount is drawn over the line already painted, moved right by the width of its
    // prefix: from 253 with a prefix of 30 it starts at 283. It covers the same digits only if
    // redPrefix is exactly the text before redNumber in the line.
    if (row.red && !row.redNumber.empty()) {
        const int numberOffset = offset + metrics.horizontalAdvance(SjisToQString(row.redPrefix));
        m_grid.DrawTextAt(painter, SjisToQString(row.redNumber), 1, rowIndex, numberOffset, QColor(Qt::red));
    }
    m_grid.DrawCellColoured(painter, row.cursor ? u"  "_qs : QString(), 2, rowIndex, Role(*this, QPalette::Base), text);
}

void TapeGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit menuRequested(event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton) {
        emit rowClicked(RowAt(event->position().toPoint()));
    }
    event->accept();
}

// Qt's default would treat this as another press. Here the second press sends rowDoubleClicked
// alone, after the rowClicked of the first.
void TapeGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit rowDoubleClicked(RowAt(event->position().toPoint()));
    event->accept();
}

// Only the direction counts: one event is one scroll code however large its delta, and a purely
// sideways movement sends none.
void TapeGridView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta != 0) emit wheelScrolled(delta > 0 ? tape_scroll::kWheelUp : tape_scroll::kWheelDown);
    event->accept();
}

}  // namespace nubra

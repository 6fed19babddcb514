/*
 * Keeps the whole text as Shift-JIS bytes with an index of line starts, and converts a line to
 * QString only when it is painted or measured. SetText builds the index, resets the selection and
 * scrolls to the end; painting then walks from the scroll bar's value, which is the number of the
 * top line. The selection runs between m_anchor, which stays put, and m_cursor, which follows the
 * mouse; either may come first, so readers sort the two. Both hold byte offsets into the Shift-JIS
 * line, not character counts.
 */
#include "shell/log_window/log_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstring>

#include "platform/qt_text.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

constexpr int kMargin = 4;

}  // namespace

LogTextView::LogTextView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // Gives the index its one entry, since LineCount must be at least 1 for the scrolling and
    // selection code.
    SetText({});
}

// Each start is the byte after a line feed. For "a\r\nb\r\n", 6 bytes long, the starts are 0, 3
// and 6; the last equals the size and is dropped, leaving two lines. An empty text keeps start 0
// and counts as one empty line.
void LogTextView::SetText(std::string text) {
    m_text = std::move(text);
    m_lineStarts.assign(1, 0);
    // One pass with memchr: the line starts of a long log are found in a few milliseconds.
    const char* first = m_text.data();
    const char* end = first + m_text.size();
    for (const char* at = first; at < end;) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        if (found == nullptr) break;
        at = static_cast<const char*>(found) + 1;
        m_lineStarts.push_back(static_cast<std::size_t>(at - first));
    }
    // A text that ends with a line break has no empty line after it.
    if (m_lineStarts.size() > 1 && m_lineStarts.back() == m_text.size()) m_lineStarts.pop_back();
    m_anchor = m_cursor = {};
    // The range must be renewed first, because ScrollToEnd goes to the bar's maximum.
    UpdateScrollBar();
    ScrollToEnd();
    viewport()->update();
}

// The result points into m_text and is valid only until the next SetText. An index out of range
// gives an empty view. The line feed is removed before the carriage return, so both kinds of line
// break are cut off.
std::string_view LogTextView::Line(int index) const {
    if (index < 0 || index >= LineCount()) return {};
    const std::size_t start = m_lineStarts[static_cast<std::size_t>(index)];
    std::size_t end = index + 1 < LineCount() ? m_lineStarts[static_cast<std::size_t>(index) + 1] : m_text.size();
    std::string_view line(m_text.data() + start, end - start);
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

int LogTextView::LineHeight() const { return std::max(fontMetrics().height(), 1); }

int LogTextView::VisibleLines() const { return std::max(viewport()->height() / LineHeight(), 1); }

int LogTextView::TopLine() const { return verticalScrollBar()->value(); }

// The maximum is the top line at which the last line is still in view: 100 lines with room for 30
// give 0 to 70. A text that fits gives 0 to 0.
void LogTextView::UpdateScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(LineCount() - VisibleLines(), 0));
    bar->setPageStep(VisibleLines());
    bar->setSingleStep(1);
}

// Also drops any selection, as anchor and cursor both go to the end of the last line.
void LogTextView::ScrollToEnd() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    m_cursor = m_anchor = {LineCount() - 1, static_cast<int>(Line(LineCount() - 1).size())};
}

// The result is negative for a line wider than the view, so its left part is cut off and its end
// stays visible.
int LogTextView::LineX(const QString& line) const {
    return viewport()->width() - kMargin - fontMetrics().horizontalAdvance(line);
}

void LogTextView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    painter.setFont(font());
    const QFontMetrics metrics = fontMetrics();
    const Position from = std::min(m_anchor, m_cursor);
    const Position to = std::max(m_anchor, m_cursor);
    const int first = TopLine();
    const int last = std::min(LineCount() - 1, first + VisibleLines());
    for (int index = first; index <= last; ++index) {
        const std::string_view sjis = Line(index);
        const QString line = SjisToQString(sjis);
        const int x = LineX(line);
        const int y = (index - first) * LineHeight();
        if (HasSelection() && from.line <= index && index <= to.line) {
            // The selected part of this line, measured in characters of the shown text.
            const int startByte = index == from.line ? from.offset : 0;
            const int endByte = index == to.line ? to.offset : static_cast<int>(sjis.size());
            const int left = x + metrics.horizontalAdvance(SjisToQString(sjis.substr(0, startByte)));
            const int right = x + metrics.horizontalAdvance(SjisToQString(sjis.substr(0, endByte)));
            // A selected line break shows as one extra space, which also makes empty lines inside
            // a selection visible.
            const int extra = index == to.line ? 0 : metrics.horizontalAdvance(u' ');
            painter.fillRect(QRect(left, y, right - left + extra, LineHeight()), palette().color(QPalette::Highlight));
        }
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(x, y + metrics.ascent(), line);
    }
}

// Points above or below the text are clamped to the first or last line. The offset advances by
// whole characters, so it does not split a two-byte one. A character drawn from x 100 to 112 has
// its middle at 106: a click at 105 lands before it, at 106 after it.
LogTextView::Position LogTextView::PositionAt(QPoint point) const {
    const int index = std::clamp(TopLine() + point.y() / LineHeight(), 0, std::max(LineCount() - 1, 0));
    const std::string_view sjis = Line(index);
    const QString line = SjisToQString(sjis);
    const int x = LineX(line);
    // The byte offset of the character boundary nearest to the point.
    int offset = 0;
    for (std::size_t at = 0; at < sjis.size();) {
        const std::size_t next = at + CharLengthAt(sjis, at);
        const int middle = x + (QFontMetrics(font()).horizontalAdvance(SjisToQString(sjis.substr(0, at))) +
                                QFontMetrics(font()).horizontalAdvance(SjisToQString(sjis.substr(0, next)))) /
                                   2;
        if (point.x() < middle) break;
        offset = static_cast<int>(next);
        at = next;
    }
    return {index, offset};
}

std::string LogTextView::SelectedText() const {
    const Position from = std::min(m_anchor, m_cursor);
    const Position to = std::max(m_anchor, m_cursor);
    std::string selected;
    for (int index = from.line; index <= to.line; ++index) {
        const std::string_view line = Line(index);
        const std::size_t start = index == from.line ? static_cast<std::size_t>(from.offset) : 0;
        const std::size_t end = index == to.line ? static_cast<std::size_t>(to.offset) : line.size();
        if (index > from.line) selected += "\r\n";
        selected.append(line.substr(start, end - start));
    }
    return selected;
}

std::string LogTextView::SelectedLines(int& firstLine) const {
    const Position from = std::min(m_anchor, m_cursor);
    const Position to = std::max(m_anchor, m_cursor);
    const int last = to.offset == 0 && to.line > from.line ? to.line - 1 : to.line;
    firstLine = from.line;
    std::string lines;
    for (int index = from.line; index <= last; ++index) {
        if (index > from.line) lines += "\r\n";
        lines.append(Line(index));
    }
    return lines;
}

void LogTextView::SelectAll() {
    m_anchor = {};
    m_cursor = {std::max(LineCount() - 1, 0), static_cast<int>(Line(LineCount() - 1).size())};
    viewport()->update();
}

// With no selection the clipboard keeps what it held.
void LogTextView::Copy() const {
    if (HasSelection()) QGuiApplication::clipboard()->setText(SjisToQString(SelectedText()));
}

void LogTextView::resizeEvent(QResizeEvent* event) {
    // Must be read before UpdateScrollBar changes the range; a view that stood at the end then
    // stays there when its height changes.
    const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBar();
    if (atEnd) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void LogTextView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the line height, and with it the number of visible lines and the scroll
    // range.
    if (event->type() == QEvent::FontChange) {
        UpdateScrollBar();
        viewport()->update();
    }
}

void LogTextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    m_cursor = PositionAt(event->position().toPoint());
    // With Shift the old anchor stays, so the selection stretches to the click; otherwise it
    // collapses to that point.
    if (!event->modifiers().testFlag(Qt::ShiftModifier)) m_anchor = m_cursor;
    viewport()->update();
}

void LogTextView::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton)) return;
    const QPoint point = event->position().toPoint();
    // Dragging past the edges scrolls the text along.
    if (point.y() < 0) verticalScrollBar()->setValue(TopLine() - 1);
    if (point.y() > viewport()->height()) verticalScrollBar()->setValue(TopLine() + 1);
    m_cursor = PositionAt(point);
    viewport()->update();
}

// The arrow, page, Home and End keys move only the view; cursor and selection stay where they are.
void LogTextView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) return SelectAll();
    if (event->matches(QKeySequence::Copy)) return Copy();
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
        case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
        case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return;
        case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
        case Qt::Key_Home: bar->setValue(bar->minimum()); return;
        case Qt::Key_End: bar->setValue(bar->maximum()); return;
        default: QAbstractScrollArea::keyPressEvent(event);
    }
}

}  // namespace nubra

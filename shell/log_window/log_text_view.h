// The log viewer's text: a read-only view of a long Shift-JIS text (the log file can hold tens
// of megabytes) that converts and lays out only the lines on screen. Lines are right-aligned
// like the tape; the mouse selects text, Shift extends the selection, Ctrl+A selects all and
// Ctrl+C copies.
#pragma once

#include <QAbstractScrollArea>
#include <string>
#include <vector>

namespace nubra {

class LogTextView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit LogTextView(QWidget* parent);

    // Takes the text (CR LF or LF between lines) and shows its end.
    void SetText(std::string text);
    void Clear() { SetText({}); }
    const std::string& Text() const { return m_text; }
    int LineCount() const { return static_cast<int>(m_lineStarts.size()); }
    // A line without its line break, Shift-JIS.
    std::string_view Line(int index) const;
    // The first line on screen.
    int TopLine() const;
    void ScrollToEnd();

    bool HasSelection() const { return m_anchor != m_cursor; }
    // The selected text, Shift-JIS with CR LF between lines.
    std::string SelectedText() const;
    // The lines the selection touches, whole, CR LF between (a selection that ends at the very
    // start of a line leaves that line out); firstLine gets the index of the first of them.
    std::string SelectedLines(int& firstLine) const;
    void SelectAll();
    void Copy() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A place in the text: a line and a byte offset inside it.
    struct Position {
        int line = 0;
        int offset = 0;
        auto operator<=>(const Position&) const = default;
    };

    void UpdateScrollBar();
    int LineHeight() const;
    int VisibleLines() const;
    Position PositionAt(QPoint point) const;
    int LineX(const QString& line) const;

    std::string m_text;
    std::vector<std::size_t> m_lineStarts;
    Position m_anchor;
    Position m_cursor;
};

}  // namespace nubra

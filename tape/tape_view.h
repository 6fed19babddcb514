// What the tape window shows, without pixels: which tape lines fill its rows, where the
// cursor line is, how far the view has scrolled from the end, the scroll bar, and which lines
// the two-colour display paints red. The window draws exactly these rows; tests read them.
#pragma once

#include <string>
#include <vector>

#include "tape/tape.h"

namespace nubra {

// Keys of the grid and scroll codes, as the main window sends them too.
namespace tape_scroll {
inline constexpr int kDragged = 0;  // the scroll bar was dragged to a position
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kUp = 38;
inline constexpr int kDown = 40;
inline constexpr int kWheelUp = 10000;
inline constexpr int kWheelDown = 10001;
}  // namespace tape_scroll

inline constexpr int kTapeViewMaxRows = 50;

struct TapeViewRow {
    int index = 0;             // the tape line shown; 0 for an empty row
    std::string text;          // the rendered line (Shift-JIS), empty for an empty row
    bool cursor = false;       // the cursor line's row
    bool setting = false;      // a setting or reference line (the info colours)
    bool red = false;          // two-colour display: a subtracted amount
    std::string redPrefix;     // drawn in black before the red number ("…TAX ")
    std::string redNumber;     // the number drawn again in red, separators included
};

struct TapeScrollBar {
    int min = 0;
    int max = 0;  // the number of lines after index 0 when there are two or more
    int position = 0;
    int page = 0;
    bool needed = false;  // false: every line fits and the disabled placeholder shows
};

class TapeView {
public:
    // The rows that fit the grid, 1 to 50.
    void SetRows(int rows);
    int Rows() const { return m_rows; }

    bool autoScroll = true;
    int wheelLines = 1;
    int cursor = 0;  // the selected tape index, 0 for none

    // Draws the view: position > 0 puts that tape index on the first row, otherwise the view
    // ends bottomOffset lines above the last line.
    void Draw(const Tape& tape, int position);
    // The engine added or removed lines, or the window wants a redraw. With auto scroll off the
    // view keeps its place; otherwise position 0 shows the last page. False: nothing redrawn.
    bool Refresh(const Tape& tape, int position);
    // Scrolls by a key, the wheel or the scroll bar (tape_scroll codes; position for kDragged).
    // False when nothing moved.
    bool Scroll(const Tape& tape, int code, int position = 0);
    // Up, Down, Page Up, Page Down on the grid: moves the cursor, scrolling when it leaves the
    // view. With shift the view scrolls and the cursor stays.
    void CursorKey(const Tape& tape, int key);
    // A click on row 1..rows (rows beyond 50 count as row 1).
    void ClickRow(const Tape& tape, int row);
    // Before editing: the cursor line comes into view.
    void BringCursorIntoView(const Tape& tape);

    int FirstIndex() const { return m_first; }
    int DrawnRows() const { return m_drawnRows; }
    int BottomOffset() const { return m_bottomOffset; }
    const TapeScrollBar& ScrollBar() const { return m_scrollBar; }
    // The row (1-based) showing the cursor line, 0 when it is outside the view.
    int CursorRow() const;

    // The rows as drawn. gapAtCursor: an entry is being added before the cursor line, so the
    // rows from the cursor down move one row down and the cursor row stays empty.
    std::vector<TapeViewRow> VisibleRows(const Tape& tape, int makerStyle, bool twoColour,
                                         bool gapAtCursor = false) const;

private:
    void SetScrollBar(int lastIndex);

    int m_rows = 1;
    int m_first = 1;
    int m_drawnRows = 0;
    int m_bottomOffset = 0;
    TapeScrollBar m_scrollBar;
};

// The two-colour rule, line after line from the first line drawn: a line after a "−" line is
// subtracted and red; setting lines and sign changes pass the state on; tax-excluded amounts
// are always red.
class TwoColourRule {
public:
    bool IsRed(int code, int kind);

private:
    bool m_afterMinus = false;
};

// The rule over the drawn lines.
std::vector<bool> RedLines(const Tape& tape, int first, int count);

}  // namespace nubra

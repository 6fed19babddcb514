#include "tape/tape_view.h"

#include <algorithm>

#include "tape/line_codes.h"
#include "tape/line_render.h"

namespace nubra {
namespace {

int ScrollStep(int code, int rows, int wheelLines) {
    switch (code) {
        case tape_scroll::kPageUp: return rows;
        case tape_scroll::kPageDown: return -rows;
        case tape_scroll::kUp: return 1;
        case tape_scroll::kDown: return -1;
        case tape_scroll::kWheelUp: return wheelLines;
        case tape_scroll::kWheelDown: return -wheelLines;
        default: return 0;
    }
}

// Amounts that a following line takes away, when the line before was a "−".
bool IsAmountCode(int code) {
    return IsCodeIn(code, {opcode::kPercent, opcode::kMemoryPlus, opcode::kMemoryMinus, opcode::kPlus,
                           opcode::kMinus, opcode::kTimes, opcode::kDivide, opcode::kEquals});
}

}  // namespace

void TapeView::SetRows(int rows) { m_rows = std::clamp(rows, 1, kTapeViewMaxRows); }

void TapeView::Draw(const Tape& tape, int position) {
    const int last = tape.LastIndex();
    m_first = position > 0 ? position : std::max(1, tape.Count() - m_bottomOffset - m_rows);
    m_drawnRows = last >= m_first ? std::min(m_rows, last - m_first + 1) : 0;
    SetScrollBar(last);
    if (position > 0) m_bottomOffset = std::max(0, last - (position + m_rows - 1));
}

void TapeView::SetScrollBar(int lastIndex) {
    if (lastIndex < 1) {
        m_scrollBar = {};
    } else if (lastIndex <= m_rows) {
        m_scrollBar = {.min = 1, .max = lastIndex, .position = 1, .page = lastIndex, .needed = false};
    } else {
        // The bar cannot stand past its last page, even when the view starts lower.
        m_scrollBar = {.min = 1,
                       .max = lastIndex,
                       .position = std::min(m_first, lastIndex - m_rows + 1),
                       .page = m_rows,
                       .needed = true};
    }
}

bool TapeView::Refresh(const Tape& tape, int position) {
    if (!autoScroll) position = m_scrollBar.position;
    if (position == 0) {
        if (!autoScroll && m_drawnRows >= m_rows) return false;
        m_bottomOffset = 0;
    }
    Draw(tape, position);
    return true;
}

bool TapeView::Scroll(const Tape& tape, int code, int position) {
    const int last = tape.LastIndex();
    const int current = m_scrollBar.position;
    const int step = code == tape_scroll::kDragged ? current - position : ScrollStep(code, m_rows, wheelLines);
    if (m_rows >= last || step == 0) return false;
    if (step < 0 && m_bottomOffset == 0) return false;
    if (step > 0 && current <= 1) return false;
    if (step < 0) {
        m_bottomOffset = std::max(0, m_bottomOffset + step);
    } else if (step >= current) {
        m_bottomOffset = last - m_rows;
    } else {
        m_bottomOffset += step;
    }
    Draw(tape, code == tape_scroll::kDragged ? position : 0);
    return true;
}

void TapeView::CursorKey(const Tape& tape, int key) {
    const int last = tape.LastIndex();
    if (last < 1) return;
    const bool up = key == tape_scroll::kUp || key == tape_scroll::kPageUp;
    const int top = m_first;
    const int bottom = m_first + std::max(m_drawnRows, 1) - 1;
    if (cursor < top || cursor > bottom) cursor = up ? top : bottom;
    if (key == tape_scroll::kUp && cursor > top) {
        --cursor;
        return;
    }
    if (key == tape_scroll::kDown && cursor < bottom) {
        ++cursor;
        return;
    }
    const int step = key == tape_scroll::kUp || key == tape_scroll::kDown ? 1 : m_rows;
    const int target = up ? cursor - step : cursor + step;
    if (target < 1) {
        cursor = 1;
        Refresh(tape, 1);
    } else if (target > last) {
        cursor = last;
        Refresh(tape, 0);
    } else {
        cursor = target;
        Scroll(tape, key);
    }
}

void TapeView::ClickRow(const Tape& tape, int row) {
    if (row < 1 || row > kTapeViewMaxRows) row = 1;
    cursor = tape.LastIndex() > m_rows ? m_first + row - 1 : row;
}

void TapeView::BringCursorIntoView(const Tape& tape) {
    if (cursor < m_first) {
        Draw(tape, std::max(1, cursor));
    } else if (cursor > m_first + m_rows - 1) {
        if (cursor > tape.LastIndex()) {
            m_bottomOffset = 0;
            Draw(tape, 0);
        } else {
            Draw(tape, std::max(1, cursor - m_rows + 1));
        }
    }
}

int TapeView::CursorRow() const {
    const int row = cursor - m_first + 1;
    return cursor > 0 && row >= 1 && row <= m_rows ? row : 0;
}

std::vector<TapeViewRow> TapeView::VisibleRows(const Tape& tape, int makerStyle, bool twoColour,
                                               bool gapAtCursor) const {
    const std::vector<bool> red = twoColour ? RedLines(tape, m_first, m_drawnRows) : std::vector<bool>();
    const int gapRow = gapAtCursor ? CursorRow() : 0;
    std::vector<TapeViewRow> rows(static_cast<std::size_t>(m_rows));
    for (int row = 1; row <= m_rows; ++row) {
        TapeViewRow& shown = rows[row - 1];
        shown.cursor = row == CursorRow();
        if (row == gapRow) continue;
        const int offset = gapRow > 0 && row > gapRow ? row - 2 : row - 1;
        if (offset >= m_drawnRows) continue;
        const TapeLine& line = tape.Line(m_first + offset);
        shown.index = m_first + offset;
        shown.text = RenderLine(line, makerStyle);
        shown.setting = line.kind == kKindSetting;
        if (!red.empty() && red[offset]) {
            const RenderedNumber number = RenderedNumberOf(line);
            shown.red = true;
            shown.redPrefix = number.prefix;
            shown.redNumber = number.number;
        }
    }
    return rows;
}

bool TwoColourRule::IsRed(int code, int kind) {
    if (code == mark::kTaxAmountExcluded) return true;
    if (kind == kKindSetting || IsSignChangeCode(code)) return false;
    const bool red = m_afterMinus && IsAmountCode(code);
    m_afterMinus = code == opcode::kMinus;
    return red;
}

std::vector<bool> RedLines(const Tape& tape, int first, int count) {
    std::vector<bool> red(static_cast<std::size_t>(std::max(count, 0)), false);
    TwoColourRule rule;
    for (int i = 0; i < count; ++i) {
        const TapeLine& line = tape.Line(first + i);
        red[i] = rule.IsRed(line.code, line.kind);
    }
    return red;
}

}  // namespace nubra

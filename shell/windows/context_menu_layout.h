// The right-click menu is drawn by the program: a check column, the caption, and for the six
// switches a column with the setting's current value. This is its geometry, from three
// measured text widths, so the drawing code only paints where it is told.
#pragma once

#include <array>

namespace nubra {

struct MenuPoint {
    int x = 0;
    int y = 0;
    bool operator==(const MenuPoint&) const = default;
};

class ContextMenuLayout {
public:
    static constexpr int kMargin = 10;
    // The first and last tags of the switch items, which show a value column.
    static constexpr int kFirstSwitchTag = 11;
    static constexpr int kLastSwitchTag = 16;

    // The pixel widths of "0" (the check column), of "クリップボードへコピー (C)" (the
    // longest caption) and of "[SHARP]" (the longest value), and the text height.
    ContextMenuLayout(int zeroWidth, int captionWidth, int valueWidth, int textHeight);

    int CheckColumnWidth() const { return m_w0; }
    int CaptionColumnWidth() const { return m_w1; }
    int ValueColumnWidth() const { return m_w2; }

    int ItemWidth(int tag) const;
    int ItemHeight() const { return m_itemHeight; }
    // Positions inside the item, from its top left corner.
    int CaptionX(int tag) const;
    static constexpr int kCaptionY = 11;
    int ValueX() const { return m_w1 + 2 * kMargin; }
    // The white dotted line between the check column (or the caption) and what follows.
    int DividerX(int tag) const;
    // A white line along the top edge separates the item from the one above it.
    static bool HasTopLine(int tag);
    static bool ShowsValue(int tag) { return tag >= kFirstSwitchTag && tag <= kLastSwitchTag; }

    // The filled check mark of a checked item, in item coordinates.
    std::array<MenuPoint, 4> CheckMark() const;

private:
    int m_w0;
    int m_w1;
    int m_w2;
    int m_itemHeight;
};

}  // namespace nubra

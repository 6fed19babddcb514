/*
 * Computes column widths and positions for the drawn menu from measured text sizes. An item's tag
 * selects between two layouts: check column and caption below kFirstSwitchTag, caption and value
 * from there on.
 */
#include "shell/windows/context_menu_layout.h"

namespace nubra {

// Each size gets a margin on both sides: a text height of 12 makes items 32 high.
ContextMenuLayout::ContextMenuLayout(int zeroWidth, int captionWidth, int valueWidth, int textHeight)
    : m_w0(zeroWidth + 2 * kMargin),
      m_w1(captionWidth + 2 * kMargin),
      m_w2(valueWidth + 2 * kMargin),
      m_itemHeight(textHeight + 2 * kMargin) {}

int ContextMenuLayout::ItemWidth(int tag) const {
    return tag >= kFirstSwitchTag ? m_w1 + m_w2 : m_w0 + m_w1;
}

int ContextMenuLayout::CaptionX(int tag) const {
    // With a check column 28 wide, ordinary captions start at 38; switch captions start at 20.
    return kMargin + (tag < kFirstSwitchTag ? m_w0 : kMargin);
}

int ContextMenuLayout::DividerX(int tag) const {
    // The switches have no check column: the line parts caption and value.
    return tag < kFirstSwitchTag ? m_w0 : m_w1 + kMargin;
}

// Tags 0 and 11 belong to the first items of the right-click menu and of its switches, which have
// no item above them.
bool ContextMenuLayout::HasTopLine(int tag) { return tag != 0 && tag != kFirstSwitchTag; }

// For an item height of 32, y is 32 - 10 = 22, and the corners are (10, 22), (17, 12), (10, 19)
// and (6, 17).
std::array<MenuPoint, 4> ContextMenuLayout::CheckMark() const {
    const int x = kMargin;
    const int y = m_itemHeight - m_itemHeight / 3;
    return {{{x, y}, {x + 7, y - 10}, {x, y - 3}, {x - 4, y - 5}}};
}

}  // namespace nubra

// Where each display mark is drawn from the mark bitmap, in the new layout of 14 × 14 cells
// (the standard skin) and in the legacy layout of 10-row cells, whose E and K sit in the
// number panel rather than in the mark strip.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace nubra::lcd {

enum class MarkLayout { New, Legacy };

inline constexpr int kMarkCellY = 2;
// The blank cell that switches a mark off, and the pixel giving the strip's background.
inline constexpr int kBlankCellX = 335;
inline constexpr int kMarkBackgroundX = 335;
inline constexpr int kMarkBackgroundY = 11;

int MarkCellHeight(MarkLayout layout);

// One cell copied from the mark bitmap (from row kMarkCellY) to the strip (at row 0).
struct MarkCell {
    int sourceX;
    int stripX;
    int width;

    bool operator==(const MarkCell&) const = default;
};

// The strip cells of a mark code; empty for codes without a mark, and for E and K in the
// legacy layout. The legacy second-tax-rate mark depends on the bitmap's width.
std::vector<MarkCell> StripCells(int code, MarkLayout layout, int markBitmapWidth);

// Legacy layout: E and K are 10 × 10 cells of the composed SyncMark picture drawn inside
// the number panel.
inline constexpr int kSyncMarkWidth = 20;
inline constexpr int kSyncMarkHeight = 10;
inline constexpr int kPanelMarkSize = 10;

struct PanelMark {
    int markSourceX;  // the cell in the mark bitmap that SyncMark is built from
    int syncX;        // its place in SyncMark
    int panelX;       // its place in the number panel
    int panelY;
};

std::optional<PanelMark> LegacyPanelMark(int code);

// The strip columns a mark group blanks, [from, to).
struct StripSpan {
    int from;
    int to;
};

std::optional<StripSpan> GroupClearSpan(int group, MarkLayout layout);

// The order in which a skin change lights the marks again.
std::span<const int> MarkRedrawOrder();

}  // namespace nubra::lcd

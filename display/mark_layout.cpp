#include "display/mark_layout.h"

#include <array>

#include "tape/operation_codes.h"

namespace nubra::lcd {
namespace {

constexpr int kNewCell = 14;
constexpr int kLegacyCell = 10;
// A legacy mark bitmap narrower than this has no second-tax-rate cell at 390.
constexpr int kLegacyWideBitmap = 410;

std::vector<MarkCell> NewCells(int code) {
    switch (code) {
        case mark::kPercent:
        case mark::kEquals:
            return {{65, 60, kNewCell}};
        case mark::kMemoryRecall:
        case mark::kGrandTotalRecall:
            return {{110, 120, kNewCell}};
        case mark::kMemoryPlus:
            return {{260, 120, kNewCell}};
        case mark::kMemoryMinus:
            return {{275, 120, kNewCell}};
        case mark::kRoot:
            return {{185, 135, kNewCell}};
        case mark::kTaxIncluded:
            return {{140, 150, kNewCell}, {155, 165, kNewCell}};
        case mark::kTaxExcluded:
            return {{140, 165, kNewCell}, {170, 180, kNewCell}};
        case mark::kGrandTotal:
            return {{95, 90, kNewCell}};
        case opcode::kPlus:
        case opcode::kMinus:
        case opcode::kTimes:
        case opcode::kDivide: {
            const int index = code - opcode::kPlus;
            return {{5 + 15 * index, 30 + 5 * index, kNewCell}};
        }
        case mark::kError:
            return {{245, 0, kNewCell}};
        case mark::kConstant:
            return {{230, 15, kNewCell}};
        case mark::kSecondTaxRate:
            return {{290, 195, kNewCell}};
        case mark::kTaxAmountIncluded:
            return {{140, 150, kNewCell}};
        case mark::kTaxAmountExcluded:
            return {{140, 165, kNewCell}};
        case mark::kMemory:
            return {{80, 105, kNewCell}};
        case mark::kCopy:
            return {{125, 75, kNewCell}};
        case mark::kOverflow:
            return {{200, 225, kNewCell}};
        case mark::kMemoryOverflow:
            return {{80, 210, kNewCell}};
        case mark::kGrandTotalOverflow:
            return {{95, 210, kNewCell}};
        case mark::kAnswerMatch:
            return {{215, 210, kNewCell}, {230, 225, kNewCell}};
        default:
            return {};
    }
}

std::vector<MarkCell> LegacyCells(int code, int markBitmapWidth) {
    switch (code) {
        case mark::kPercent:
        case mark::kEquals:
            return {{65, 60, kLegacyCell}};
        case mark::kMemoryRecall:
            return {{80, 124, 15}};
        case mark::kMemoryPlus:
            return {{120, 124, 15}};
        case mark::kMemoryMinus:
            return {{140, 124, 15}};
        case mark::kRoot:
            return {{375, 141, kLegacyCell}};
        case mark::kTaxIncluded:
            return {{180, 156, 20}};
        case mark::kTaxExcluded:
            return {{205, 168, 20}};
        case mark::kGrandTotal:
            return {{270, 80, kLegacyCell}};
        case opcode::kPlus:
        case opcode::kMinus:
        case opcode::kTimes:
        case opcode::kDivide: {
            const int index = code - opcode::kPlus;
            return {{5 + 15 * index, 3 + 14 * index, kLegacyCell}};
        }
        case mark::kSecondTaxRate:
            if (markBitmapWidth < kLegacyWideBitmap) return {{70, 190, 2}};
            return {{390, 190, kLegacyCell}};
        case mark::kTaxAmountIncluded:
            return {{230, 156, 20}};
        case mark::kTaxAmountExcluded:
            return {{230, 168, 20}};
        case mark::kGrandTotalRecall:
            return {{100, 107, 15}};
        case mark::kMemory:
            return {{255, 92, kLegacyCell}};
        case mark::kCopy:
            return {{160, 70, 9}};
        case mark::kOverflow:
            return {{285, 235, kLegacyCell}};
        case mark::kMemoryOverflow:
            return {{255, 225, kLegacyCell}};
        case mark::kGrandTotalOverflow:
            return {{270, 225, kLegacyCell}};
        case mark::kAnswerMatch:
            return {{315, 203, 15}};
        default:
            return {};  // E and K live in the number panel
    }
}

constexpr std::array<int, 24> kRedrawOrder = {
    opcode::kPlus,
    opcode::kMinus,
    opcode::kTimes,
    opcode::kDivide,
    mark::kEquals,
    mark::kCopy,
    mark::kGrandTotalRecall,
    mark::kMemoryRecall,
    mark::kMemoryPlus,
    mark::kMemoryMinus,
    mark::kTaxIncluded,
    mark::kTaxAmountIncluded,
    mark::kTaxExcluded,
    mark::kTaxAmountExcluded,
    mark::kSecondTaxRate,
    mark::kMemory,
    mark::kGrandTotal,
    mark::kOverflow,
    mark::kMemoryOverflow,
    mark::kGrandTotalOverflow,
    mark::kRoot,
    mark::kError,
    mark::kConstant,
    mark::kAnswerMatch,
};

}  // namespace

int MarkCellHeight(MarkLayout layout) { return layout == MarkLayout::New ? kNewCell : kLegacyCell; }

std::vector<MarkCell> StripCells(int code, MarkLayout layout, int markBitmapWidth) {
    return layout == MarkLayout::New ? NewCells(code) : LegacyCells(code, markBitmapWidth);
}

std::optional<PanelMark> LegacyPanelMark(int code) {
    if (code == mark::kConstant) return PanelMark{360, 0, 4, 2};
    if (code == mark::kError) return PanelMark{300, 10, 4, 18};
    return std::nullopt;
}

std::optional<StripSpan> GroupClearSpan(int group, MarkLayout layout) {
    const bool newLayout = layout == MarkLayout::New;
    if (group == mark::kGroupSpecial) return newLayout ? StripSpan{120, 240} : StripSpan{107, 245};
    if (group == mark::kGroupOperator) return newLayout ? StripSpan{0, 75} : StripSpan{0, 80};
    return std::nullopt;
}

std::span<const int> MarkRedrawOrder() { return kRedrawOrder; }

}  // namespace nubra::lcd

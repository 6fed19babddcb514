#include "display/key_face_layout.h"

#include <array>

#include "tape/operation_codes.h"
#include "decimal/selectors.h"

namespace nubra::keypad {
namespace {

constexpr int kColumn[] = {5, 50, 95, 140, 185};
constexpr int kShortKey = 27;  // the two top rows
constexpr int kKey = 35;
constexpr int kTallKey = 75;  // + and =

constexpr FaceRect Face(int column, int y, int height) {
    return {kColumn[column], y, kFaceWidth, height};
}

std::optional<FaceRect> DigitFace(int code) {
    if (code == opcode::kDigit0) return Face(1, 225, kKey);
    if (code == opcode::kDoubleZero) return Face(2, 225, kKey);
    // 1-3 on row 185, 4-6 on 145, 7-9 on 105.
    const int index = code - opcode::kDigit1;
    return Face(1 + index % 3, 185 - 40 * (index / 3), kKey);
}

constexpr auto kKeypadCodes = [] {
    std::array<int, 32> codes{};
    std::size_t n = 0;
    for (int code = opcode::kPercent; code <= opcode::kPoint; ++code)
        if (code != opcode::kClearSecond) codes[n++] = code;
    for (int code = opcode::kDigit1; code <= opcode::kDoubleZero; ++code) codes[n++] = code;
    codes[n++] = opcode::kEquals;
    return codes;
}();

constexpr auto kRebuildOrder = [] {
    std::array<int, 32> codes{};
    std::size_t n = 0;
    codes[n++] = opcode::kEquals;
    codes[n++] = opcode::kDigit0;
    for (int code = opcode::kDigit1; code <= opcode::kDigit9; ++code) codes[n++] = code;
    codes[n++] = opcode::kDoubleZero;
    // The second C key has no image of its own.
    for (int code = opcode::kPercent; code <= opcode::kPoint; ++code)
        if (code != opcode::kClearSecond) codes[n++] = code;
    return codes;
}();

constexpr auto kCompoundOrder = [] {
    std::array<CompoundCell, 36> cells{};
    std::size_t n = 0;
    for (int code = opcode::kPercent; code <= opcode::kPoint; ++code) cells[n++] = {code, false};
    cells[n++] = {opcode::kEquals, false};
    cells[n++] = {opcode::kClearEntry, true};
    cells[n++] = {opcode::kClear, true};
    for (int code = opcode::kDigit1; code <= opcode::kClearAllSecond; ++code)
        cells[n++] = {code, false};
    return cells;
}();

}  // namespace

std::optional<FaceRect> KeyFace(int code, int makerStyle) {
    const bool casio = makerStyle == kMakerCasio;
    switch (code) {
        case opcode::kPercent:
            return Face(1, 65, kKey);
        case opcode::kClearEntry:
            return casio ? Face(1, 265, kKey) : Face(0, 185, kKey);
        case opcode::kMemoryClear:
            return Face(0, 35, kShortKey);
        case opcode::kMemoryRecall:
            return Face(1, 35, kShortKey);
        case opcode::kMemoryPlus:
            return Face(3, 35, kShortKey);
        case opcode::kMemoryMinus:
            return Face(2, 35, kShortKey);
        case opcode::kClear:
        case opcode::kClearSecond:
            return casio ? Face(0, 265, kKey) : Face(0, 225, kKey);
        case opcode::kRoot:
            return Face(0, 65, kKey);
        case opcode::kTapeWindow:
            return Face(2, 5, kShortKey);
        case opcode::kTaxIncluded:
            return Face(3, 5, kShortKey);
        case opcode::kTaxExcluded:
            return Face(4, 5, kShortKey);
        case opcode::kDeleteLast:
            return Face(0, 105, kKey);
        case opcode::kSignChange:
            return Face(0, 145, kKey);
        case opcode::kGrandTotal:
            return Face(1, 5, kShortKey);
        case opcode::kClearAll:
        case opcode::kClearAllSecond:
            return Face(4, 35, kShortKey);
        case opcode::kPlus:
            return Face(4, 105, kTallKey);
        case opcode::kMinus:
            return Face(4, 65, kKey);
        case opcode::kTimes:
            return Face(3, 65, kKey);
        case opcode::kDivide:
            return Face(2, 65, kKey);
        case opcode::kPoint:
            return Face(3, 225, kKey);
        case opcode::kEquals:
            return Face(4, 185, kTallKey);
        default:
            if (code >= opcode::kDigit1 && code <= opcode::kDoubleZero) return DigitFace(code);
            return std::nullopt;
    }
}

std::optional<ImageRect> KeyImageRect(int code) {
    const auto face = KeyFace(code, kMakerSharp);
    if (!face) return std::nullopt;
    return ImageRect{face->x + kOriginX, face->y + kOriginY, face->width, face->height - 2};
}

std::span<const int> KeypadCodes() { return kKeypadCodes; }
std::span<const int> RebuildOrder() { return kRebuildOrder; }
std::span<const CompoundCell> CompoundOrder() { return kCompoundOrder; }

}  // namespace nubra::keypad

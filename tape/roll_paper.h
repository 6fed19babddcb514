// Text laid out like a printing calculator's paper roll: every line a right-aligned column of
// exactly 30 bytes; on A4 paper four such columns a page, in a saved file one column. The log
// viewer and the popup viewer print and save through this. Shift-JIS text, CR LF lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubra {

inline constexpr std::size_t kRollPaperWidth = 30;

enum class LineTrim {
    Leading,              // the log viewer: leading white space removed
    TrailingThenLeading,  // the popup viewer: trailing blanks, then leading white space
};

// The text's lines (split at CR LF, never inside a double-byte character; what follows the
// last CR LF is the last line), each cut to 99 bytes, trimmed, and then cut or padded at the
// left to exactly 30 bytes. A double-byte character that would be cut at the left edge goes
// whole and its place is padded. Empty text: no lines.
std::vector<std::string> RollPaperLines(std::string_view text, LineTrim trim);

// The saved file: every line followed by CR LF.
std::string RollPaperFile(const std::vector<std::string>& lines);

// Where a line goes on A4 portrait paper, in millimetres from the top left corner.
struct RollPaperPlace {
    int page = 1;  // from 1
    int x = 0;
    int y = 0;
};

inline constexpr int kRollPaperHeaderX = 2;  // "P." and the page number
inline constexpr int kRollPaperHeaderY = 2;

// The place of each of count lines: 69 lines a column from 6 mm down in 4 mm steps, four
// columns 49 mm apart, then the next page.
std::vector<RollPaperPlace> RollPaperPlaces(std::size_t count);

}  // namespace nubra

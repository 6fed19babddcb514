// The text form of a tape line, as the tape window, the popup, the log viewer and the log
// file show it: the number column, the mark column and the marker column. Shift-JIS bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tape/tape.h"

namespace nubra {

// Buffer sizes, terminator included: a line of the log file, a number with its separators.
inline constexpr std::size_t kLogLineCapacity = 100;
inline constexpr std::size_t kSeparatedNumberCapacity = 40;

// A rendered line in its parts, which joined in this order make the line: the prefix ("= ",
// "…TAX "), the number column (separators included, or the text of a text line), the suffix
// ("C", "-", blank), the five-byte mark column and the marker (" 同", " ‥", " <<" of a
// recalculation line). The views point at constant text.
struct LineColumns {
    std::string_view prefix;
    std::string number;
    std::string suffix;
    std::string_view mark;
    std::string_view marker;
};
LineColumns ColumnsOfLine(std::string_view text, int code, int kind, int makerStyle);

// The line cut to capacity - 1 bytes (never inside a double-byte character). makerStyle picks
// the clear mark: " ＡＣ" in CASIO style, " Ｃ　" in SHARP style.
std::string RenderLine(std::string_view text, int code, int kind, int makerStyle,
                       std::size_t capacity = kLogLineCapacity);
std::string RenderLine(const TapeLine& line, int makerStyle,
                       std::size_t capacity = kLogLineCapacity);

// The number as it stands at the start of the rendered line, after its prefix ("…TAX "): the
// two-colour display draws it once more in red over the black text.
struct RenderedNumber {
    std::string_view prefix;
    std::string number;
};
RenderedNumber RenderedNumberOf(const TapeLine& line);
// A number text with thousands separators, as the tape shows it ("1234.5" -> "1,234.5").
std::string SeparatedNumber(std::string_view number);
// The five-byte mark column of a code (empty for a code without mark).
std::string_view LineMark(int code, int makerStyle);
// Reading a rendered line back: the code whose mark column this is (either maker style), the
// first in the table for a blank mark that several codes share; nothing when no code has it.
std::optional<int> CodeOfMark(std::string_view mark);
// The operator shown inside the "K:" constant line: "＋", "－", "×", "÷", else a full-width space.
std::string_view ConstantOperatorMark(int operatorCode);

}  // namespace nubra

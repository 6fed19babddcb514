// The text form of a tape line, as the tape window, the popup, the log viewer and the log
// file show it: the number column, the mark column and the marker column. Shift-JIS bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tape/tape.h"

namespace nubra {

// Buffer sizes, terminator included: a line of the log file, a number with its separators.
inline constexpr std::size_t kLogLineCapacity = 100;
inline constexpr std::size_t kSeparatedNumberCapacity = 40;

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
// The operator shown inside the "K:" constant line: "＋", "－", "×", "÷", else a full-width space.
std::string_view ConstantOperatorMark(int operatorCode);

}  // namespace nubra

// The text form of a tape line, as the tape window, the popup, the log viewer and the log
// file show it: the number column, the mark column and the marker column. Shift-JIS bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tape/tape.h"

namespace nubra {

inline constexpr std::size_t kLogLineCapacity = 100;  // terminator included, as the log file renders

// The line cut to capacity - 1 bytes (never inside a double-byte character). makerStyle picks
// the clear mark: " ＡＣ" in CASIO style, " Ｃ　" in SHARP style.
std::string RenderLine(std::string_view text, int code, int kind, int makerStyle,
                       std::size_t capacity = kLogLineCapacity);
std::string RenderLine(const TapeLine& line, int makerStyle, std::size_t capacity = kLogLineCapacity);

// The five-byte mark column of a code (empty for a code without mark).
std::string_view LineMark(int code, int makerStyle);
// The operator shown inside the "K:" constant line: "＋", "－", "×", "÷", else a full-width space.
std::string_view ConstantOperatorMark(int operatorCode);

}  // namespace nubra

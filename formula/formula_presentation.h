// What the formula window shows after a calculation: the message pane (the canonical formula,
// or the error message and the text with its position marker) and the answer pane.
#pragma once

#include <string>
#include <string_view>

#include "formula/formula_error.h"

namespace nubra {

inline constexpr std::size_t kMessagePaneCapacity = 7000;
inline constexpr std::size_t kAnswerPaneCapacity = 1000;

// The text shown under an error message: the failed text with its first character put back
// and, when the error has a message and a position, "<?>" before that character and the
// prefix ">>N文字目>> ".
std::string MarkedErrorText(const FormulaErrorState& state, std::string_view failedText);

// Line breaks "\r\n" after every `width` columns (a double-byte character counts two and is
// never split); width 0 leaves the text as it is. The result is cut to maxBytes.
std::string WrapPaneText(std::string_view text, int width, std::size_t maxBytes);

// The message pane after a failure: message, line break, marked text; empty when the error
// has no message.
std::string ErrorPaneText(const FormulaErrorState& state, std::string_view failedText, int width);

}  // namespace nubra

// Half-width forms of full-width characters, for reading typed formulas: full-width ASCII
// (U+FF01-U+FF5E in their code page 932 double-byte forms, "１" 0x8250, "＋" 0x817B) becomes
// ASCII and the ideographic space (0x8140) a space. Every other character, kana, kanji and
// symbols such as "×", "÷", "√", "π", "”", "￥" included, has no half-width form here and
// stays as it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nubra {

// The ASCII form of the double-byte character lead trail, nullopt when it has none.
std::optional<char> HalfWidthChar(char lead, char trail);

// text with its first maxChars characters (double-byte ones count as one) in half-width form;
// the characters after them are kept as they are.
std::string ToHalfWidth(std::string_view text, std::size_t maxChars = std::string_view::npos);

}  // namespace nubra

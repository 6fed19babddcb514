// The one conversion between the Shift-JIS (code page 932) text the system keeps and the
// UTF-8 of the outside world (Qt, the command line, the terminal).
//
// Replacement rule, the same in both directions: whatever cannot be converted becomes one
// "?" and is counted in `replaced`; nothing is dropped and nothing throws.
//  - Shift-JIS in: a lead byte with a valid trail byte that names no character is one "?"
//    for both bytes; any other byte that starts no character (0x80, 0xA0, 0xFD-0xFF, a lead
//    byte followed by a non-trail byte or by the end of the text) is one "?" for that byte
//    alone, and the byte after it is read afresh.
//  - UTF-8 in: a well-formed character with no code page 932 form (an emoji, "€") is one
//    "?"; every byte that is not part of a well-formed character (stray continuation bytes,
//    overlong forms, encoded surrogates, a sequence cut off at the end) is one "?" each.
// Some characters have a code page 932 form that reads back as a different character
// ("¥" becomes 0x5C, "〜" becomes the full-width tilde); these convert without a count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nubra {

struct ConvertedText {
    std::string text;
    std::size_t replaced = 0;  // how many "?" stand for something that could not be converted

    bool Exact() const { return replaced == 0; }
};

ConvertedText SjisToUtf8(std::string_view sjis);
ConvertedText Utf8ToSjis(std::string_view utf8);

}  // namespace nubra

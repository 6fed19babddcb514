// Double-byte-aware text helpers for the Shift-JIS (code page 932) text the system keeps.
//
// A character is one byte, or a lead byte (0x81-0x9F, 0xE0-0xFC) and the byte after it. Trail
// bytes overlap ASCII ("ソ" is 0x83 0x5C, a backslash; "ァ" is 0x83 0x40, an at sign), so
// every search here matches only on character boundaries and no cut ever keeps half of a
// double-byte character. A lead byte at the very end of a text counts as one character.
//
// Positions and counts are in bytes, 1-based, the way the product counts text (a tape cell
// holds 19 bytes). Two kinds of limit appear:
//  - maxBytes: the longest text a std::string result may have;
//  - capacity: the size of a char buffer, terminator included (a tape cell is char[20]);
//    at most capacity - 1 bytes are written and the buffer is always terminated.
// A cut that would fall inside a double-byte character falls before it instead.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace nubra {

constexpr bool IsLeadByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

constexpr bool IsTrailByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// 2 when a double-byte character starts at index, else 1 (0 at or past the end).
std::size_t CharLengthAt(std::string_view text, std::size_t index);

// Length of the longest start of text that has at most maxBytes bytes and ends on a
// character boundary.
std::size_t FitBytes(std::string_view text, std::size_t maxBytes);
std::string CutToBytes(std::string_view text, std::size_t maxBytes);

// 1-based position of the first occurrence at or after fromPos, 0 when absent. A match must
// begin and end on character boundaries, so a trail byte never matches. An empty needle is
// never found.
std::size_t FindText(std::string_view text, std::string_view needle, std::size_t fromPos = 1);
// The single-byte character c, skipping double-byte characters.
std::size_t FindChar(std::string_view text, char c, std::size_t fromPos = 1);

// The characters lying wholly inside the count bytes from pos (positions below 1 count as 1).
std::string SubText(std::string_view text, std::size_t pos, std::size_t count);
// text without exactly what SubText(text, pos, count) returns.
std::string DeleteText(std::string_view text, std::size_t pos, std::size_t count);
// insertion placed before the character at pos (a position inside a double-byte character
// moves past it; past the end appends), the result cut to maxBytes.
std::string InsertText(std::string_view text, std::size_t pos, std::string_view insertion,
                       std::size_t maxBytes);

// Bounded copy and append into a char buffer; both return the text length left in dst.
// capacity 0 writes nothing. src may overlap dst.
std::size_t CopyBounded(char* dst, std::size_t capacity, std::string_view src);
std::size_t AppendBounded(char* dst, std::size_t capacity, std::string_view src);
template <std::size_t N>
std::size_t CopyBounded(char (&dst)[N], std::string_view src) {
    return CopyBounded(dst, N, src);
}
template <std::size_t N>
std::size_t AppendBounded(char (&dst)[N], std::string_view src) {
    return AppendBounded(dst, N, src);
}
// Appends to a std::string that may hold at most maxBytes bytes.
void AppendBounded(std::string& dst, std::string_view src, std::size_t maxBytes);

std::string RepeatChar(char c, std::size_t count, std::size_t maxBytes);
// Characters in reverse order; each double-byte character keeps its byte order.
std::string ReverseText(std::string_view text);

// The texts one after another, cut to maxBytes.
std::string JoinTexts(std::initializer_list<std::string_view> texts, std::size_t maxBytes);
// The non-empty texts as lines separated by CR LF (none after the last), cut to maxBytes.
std::string JoinLines(std::initializer_list<std::string_view> texts, std::size_t maxBytes);

// White space is every byte from 0x00 to 0x20; no trail byte lies in that range.
// TrimText drops leading white space and trailing spaces (only 0x20 at the end).
std::string TrimText(std::string_view text);
std::string TrimLeadingSpace(std::string_view text);

// Byte-wise comparison (<0, 0, >0) with single-byte letters A-Z read as a-z; the bytes of
// double-byte characters are compared as they are.
int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace nubra

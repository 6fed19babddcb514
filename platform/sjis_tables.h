// The code page 932 character tables the Shift-JIS conversion reads, written at build time by
// sjis_table_generator from the C library's own conversion (so both agree on every
// character) and compiled into the program: converting needs no conversion module loaded at
// run time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nubra::sjis_tables {

// Marks "no character" in every table: U+FFFF is no character of code page 932, and 0xFFFF
// is no Shift-JIS code.
inline constexpr std::uint16_t kNone = 0xFFFF;

// Shift-JIS to Unicode. kSingleByte: the code point of each byte that is a character by
// itself. kPairRow: for a byte that starts two-byte characters, its row in kPairs (kNoRow
// otherwise); the row holds the code point of each second byte 0x00-0xFF.
inline constexpr std::uint8_t kNoRow = 0xFF;
extern const std::uint16_t kSingleByte[256];
extern const std::uint8_t kPairRow[256];
extern const std::uint16_t kPairs[][256];

// Unicode (the basic multilingual plane; code page 932 has nothing above it) to Shift-JIS:
// the code point's high byte picks a block, the low byte an entry: a single byte (below
// 0x100) or lead byte x 256 + trail byte. Block 0 is all kNone.
extern const std::uint8_t kCodeBlock[256];
extern const std::uint16_t kCodes[][256];

// Code points the conversion drops without a trace (no byte, no "?"): the tag characters.
struct CodePointRange {
    std::uint32_t first;
    std::uint32_t last;
};
extern const CodePointRange kDroppedCodePoints[];
extern const std::size_t kDroppedRangeCount;

}  // namespace nubra::sjis_tables

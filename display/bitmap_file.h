// Skin bitmaps decoded straight from the file's bytes, for the kind every skin ships: 24 bits
// a pixel, no palette, no compression, rows bottom-up (or top-down when the height is
// negative) and padded to 4 bytes. Any other file is left to the general image reader, so a
// file read here gives exactly the picture that reader would give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace nubra::bitmap {

// Where a bitmap file keeps its header fields, little-endian, counted from the start of the
// file; the info header follows the file header.
inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::size_t kFileSizeField = 2;
inline constexpr std::size_t kPixelOffsetField = 10;
inline constexpr std::size_t kHeaderSizeField = 14;
inline constexpr std::size_t kWidthField = 18;
inline constexpr std::size_t kHeightField = 22;
inline constexpr std::size_t kPlanesField = 26;
inline constexpr std::size_t kBitsPerPixelField = 28;
inline constexpr std::size_t kCompressionField = 30;
inline constexpr std::size_t kImageSizeField = 34;
inline constexpr std::size_t kDotsPerMeterXField = 38;
inline constexpr std::size_t kDotsPerMeterYField = 42;
inline constexpr std::size_t kV5ReservedField = kFileHeaderSize + 120;

// Where the pixels of a plain 24-bit bitmap lie in its file.
struct Rgb24Layout {
    int width;
    int height;
    bool topDown;
    std::size_t pixelOffset;  // the first stored row
    std::size_t rowStride;    // bytes a stored row takes, padding included
    std::int32_t dotsPerMeterX;
    std::int32_t dotsPerMeterY;
};

// The layout when the file is a plain 24-bit bitmap whose every row lies inside it; nullopt
// for any other file, a damaged one or one with a header that does not add up.
std::optional<Rgb24Layout> Rgb24LayoutOf(std::string_view file);

// Fills a picture of layout.width × layout.height opaque 0xAARRGGBB pixels, top row first;
// each row of the picture starts wordsPerLine words after the one above it.
void DecodeRgb24(std::string_view file, const Rgb24Layout& layout, std::uint32_t* pixels,
                 std::size_t wordsPerLine);

}  // namespace nubra::bitmap

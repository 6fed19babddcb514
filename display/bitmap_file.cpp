#include "display/bitmap_file.h"

#include <cstdlib>

namespace nubra::bitmap {
namespace {

// The info header sizes the general reader reads field for field; others it takes for an
// older layout with 16-bit sizes, so they are left to it.
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kV5HeaderSize = 124;
constexpr std::uint32_t kUncompressed = 0;
// Far beyond any skin and inside the general reader's own limits, so no picture it would
// refuse is made here.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 4096 * 4096;

const std::uint8_t* Bytes(std::string_view file) {
    return reinterpret_cast<const std::uint8_t*>(file.data());
}

std::uint32_t Le16(const std::uint8_t* at) { return at[0] | at[1] << 8; }
std::uint32_t Le32(const std::uint8_t* at) { return Le16(at) | Le16(at + 2) << 16; }

std::uint32_t U16At(std::string_view file, std::size_t at) { return Le16(Bytes(file) + at); }
std::uint32_t U32At(std::string_view file, std::size_t at) { return Le32(Bytes(file) + at); }
std::int32_t I32At(std::string_view file, std::size_t at) {
    return static_cast<std::int32_t>(U32At(file, at));
}

bool IsKnownInfoHeader(std::string_view file, std::uint32_t headerSize) {
    if (headerSize != kInfoHeaderSize && headerSize != kV4HeaderSize && headerSize != kV5HeaderSize)
        return false;
    if (file.size() < kFileHeaderSize + headerSize) return false;
    // Some versions of the general reader refuse a version 5 header whose reserved field is set.
    return headerSize != kV5HeaderSize || U32At(file, kV5ReservedField) == 0;
}

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Blue, green and red bytes make an opaque 0xAARRGGBB pixel. Every pixel but the last is read
// as one little-endian word, the opaque alpha covering its fourth byte (the next pixel's
// blue); the last is read byte by byte, as nothing need follow it in the file.
void DecodeRow(const std::uint8_t* in, std::uint32_t* out, int width) {
#pragma GCC unroll 4
    for (int x = 0; x < width - 1; ++x, in += 3) out[x] = kOpaque | Le32(in);
    out[width - 1] = kOpaque | std::uint32_t{in[2]} << 16 | Le16(in);
}

}  // namespace

std::optional<Rgb24Layout> Rgb24LayoutOf(std::string_view file) {
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || !file.starts_with("BM"))
        return std::nullopt;
    const std::uint32_t headerSize = U32At(file, kHeaderSizeField);
    if (!IsKnownInfoHeader(file, headerSize)) return std::nullopt;
    if (U16At(file, kPlanesField) != 1 || U16At(file, kBitsPerPixelField) != 24 ||
        U32At(file, kCompressionField) != kUncompressed)
        return std::nullopt;

    const std::int64_t width = I32At(file, kWidthField);
    const std::int64_t storedHeight = I32At(file, kHeightField);
    const std::int64_t height = std::llabs(storedHeight);
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide ||
        width * height > kMaxPixels)
        return std::nullopt;

    // The pixels must start after the headers and end inside the file; the sizes the headers
    // state are not trusted.
    const std::uint64_t offset = U32At(file, kPixelOffsetField);
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    if (offset < kFileHeaderSize + headerSize ||
        offset + stride * static_cast<std::uint64_t>(height) > file.size())
        return std::nullopt;

    return Rgb24Layout{static_cast<int>(width),
                       static_cast<int>(height),
                       storedHeight < 0,
                       static_cast<std::size_t>(offset),
                       static_cast<std::size_t>(stride),
                       I32At(file, kDotsPerMeterXField),
                       I32At(file, kDotsPerMeterYField)};
}

void DecodeRgb24(std::string_view file, const Rgb24Layout& layout, std::uint32_t* pixels,
                 std::size_t wordsPerLine) {
    const std::uint8_t* stored = Bytes(file) + layout.pixelOffset;
    for (int row = 0; row < layout.height; ++row, stored += layout.rowStride) {
        const int y = layout.topDown ? row : layout.height - 1 - row;
        DecodeRow(stored, pixels + static_cast<std::size_t>(y) * wordsPerLine, layout.width);
    }
}

}  // namespace nubra::bitmap

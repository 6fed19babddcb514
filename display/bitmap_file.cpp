#include "display/bitmap_file.h"

#include <cstdlib>

namespace nubra::bitmap {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
// Little-endian fields, from the start of the file.
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kHeaderSizeField = 14;
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kPlanesField = 26;
constexpr std::size_t kBitsPerPixelField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kDotsPerMeterXField = 38;
constexpr std::size_t kDotsPerMeterYField = 42;
// The info header sizes the general reader reads field for field; others it takes for an
// older layout with 16-bit sizes, so they are left to it.
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kV5HeaderSize = 124;
constexpr std::size_t kV5ReservedField = kFileHeaderSize + 120;
constexpr std::uint32_t kUncompressed = 0;
// Far beyond any skin and inside the general reader's own limits, so no picture it would
// refuse is made here.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 4096 * 4096;

std::uint32_t U16At(std::string_view file, std::size_t at) {
    return static_cast<std::uint8_t>(file[at]) | static_cast<std::uint8_t>(file[at + 1]) << 8;
}

std::uint32_t U32At(std::string_view file, std::size_t at) {
    return U16At(file, at) | U16At(file, at + 2) << 16;
}

std::int32_t I32At(std::string_view file, std::size_t at) {
    return static_cast<std::int32_t>(U32At(file, at));
}

bool IsKnownInfoHeader(std::string_view file, std::uint32_t headerSize) {
    if (headerSize != kInfoHeaderSize && headerSize != kV4HeaderSize && headerSize != kV5HeaderSize)
        return false;
    if (file.size() < kFileHeaderSize + headerSize) return false;
    // A version 5 header with its reserved field set is refused by the general reader.
    return headerSize != kV5HeaderSize || U32At(file, kV5ReservedField) == 0;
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
    const auto* stored = reinterpret_cast<const std::uint8_t*>(file.data()) + layout.pixelOffset;
    for (int row = 0; row < layout.height; ++row, stored += layout.rowStride) {
        const int y = layout.topDown ? row : layout.height - 1 - row;
        std::uint32_t* out = pixels + static_cast<std::size_t>(y) * wordsPerLine;
        const std::uint8_t* in = stored;
        for (int x = 0; x < layout.width; ++x, in += 3)
            out[x] = 0xFF000000u | std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | in[0];
    }
}

}  // namespace nubra::bitmap

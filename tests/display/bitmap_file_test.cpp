// Skin bitmaps read straight from their bytes: every row padding and row order, and the shipped
// skin, give the picture the image reader gives; any other file is left to that reader and
// still loads as before.
#include "display/bitmap_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/jpeg_file.h"
#include "display/skin_files.h"
#include "display/skin_pictures.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

using test::TempFolder;
using test::WriteTestFile;

using namespace bitmap;

void PutU16(std::string& file, std::size_t at, std::uint32_t value) {
    file[at] = static_cast<char>(value & 0xFF);
    file[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

void PutU32(std::string& file, std::size_t at, std::uint32_t value) {
    PutU16(file, at, value & 0xFFFF);
    PutU16(file, at + 2, value >> 16);
}

struct Shape {
    int width;
    int height;
    bool topDown = false;
    std::uint32_t headerSize = 40;
    int bitsPerPixel = 24;
};

// An uncompressed bitmap file with a different colour in every channel of every pixel and
// non-zero row padding, so a pixel read from the wrong place or from padding shows.
std::string BitmapFile(const Shape& shape) {
    const int bytesPerPixel = shape.bitsPerPixel / 8;
    const int stride = (shape.width * bytesPerPixel + 3) / 4 * 4;
    const std::size_t offset = kFileHeaderSize + shape.headerSize;
    std::string file(offset + static_cast<std::size_t>(stride) * shape.height, '\xA5');
    std::fill(file.begin(), file.begin() + offset, '\0');
    file[0] = 'B';
    file[1] = 'M';
    PutU32(file, kFileSizeField, static_cast<std::uint32_t>(file.size()));
    PutU32(file, kPixelOffsetField, static_cast<std::uint32_t>(offset));
    PutU32(file, kHeaderSizeField, shape.headerSize);
    PutU32(file, kWidthField, static_cast<std::uint32_t>(shape.width));
    PutU32(file, kHeightField,
           static_cast<std::uint32_t>(shape.topDown ? -shape.height : shape.height));
    PutU16(file, kPlanesField, 1);
    PutU16(file, kBitsPerPixelField, static_cast<std::uint32_t>(shape.bitsPerPixel));
    PutU32(file, kImageSizeField, static_cast<std::uint32_t>(stride * shape.height));
    PutU32(file, kDotsPerMeterXField, 3780);  // different across and down
    PutU32(file, kDotsPerMeterYField, 2835);
    for (int row = 0; row < shape.height; ++row)
        for (int byte = 0; byte < shape.width * bytesPerPixel; ++byte)
            file[offset + static_cast<std::size_t>(row) * stride + byte] =
                static_cast<char>(row * 71 + byte * 13 + 7);
    return file;
}

// What the image reader makes of the file, in the window's format.
QImage ReaderPicture(const std::string& path) {
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

// The first place two pictures differ, or empty when they agree in every pixel from firstRow
// down (and in size, format and resolution).
std::string Difference(const QImage& actual, const QImage& expected, int firstRow = 0) {
    if (actual.size() != expected.size() || actual.format() != expected.format())
        return "size or format differs";
    for (int y = firstRow; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
    if (actual.dotsPerMeterX() != expected.dotsPerMeterX() ||
        actual.dotsPerMeterY() != expected.dotsPerMeterY())
        return "resolution differs";
    return {};
}

struct Case {
    std::string name;
    Shape shape;
    std::function<void(std::string&)> change = {};
};

std::vector<Case> PlainCases() {
    std::vector<Case> cases;
    // Widths 1-4 need 3, 2, 1 and 0 bytes of padding; 5 wraps around to 1 again.
    for (int width = 1; width <= 5; ++width)
        for (bool topDown : {false, true})
            cases.push_back({"width " + std::to_string(width) + (topDown ? " top-down" : ""),
                             {width, 3, topDown}});
    cases.push_back({"one row", {6, 1}});
    cases.push_back({"one row top-down", {6, 1, true}});
    cases.push_back({"one column", {1, 7}});
    cases.push_back({"wide", {67, 4}});
    cases.push_back({"version 4 header", {3, 2, false, 108}});
    cases.push_back({"version 5 header", {3, 2, true, 124}});
    cases.push_back({"file and image sizes that do not add up", {3, 2}, [](std::string& file) {
                         PutU32(file, kFileSizeField, 1);
                         PutU32(file, kImageSizeField, 99999);
                     }});
    cases.push_back({"gap between header and pixels", {3, 2}, [](std::string& file) {
                         file.insert(kFileHeaderSize + 40, 10, '\x33');
                         PutU32(file, kPixelOffsetField, kFileHeaderSize + 50);
                     }});
    return cases;
}

TEST(PlainBitmapTest, DecodesEveryPaddingAndRowOrderLikeTheImageReader) {
    TempFolder folder;
    for (const Case& c : PlainCases()) {
        SCOPED_TRACE(c.name);
        std::string file = BitmapFile(c.shape);
        if (c.change) c.change(file);
        ASSERT_TRUE(bitmap::Rgb24LayoutOf(file)) << "the file is read directly";
        const std::string path = folder.Path("plain.bmp");
        WriteTestFile(path, file);
        const QImage expected = ReaderPicture(path);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(Difference(LoadSkinBitmap(path), expected), "");
    }
}

TEST(PlainBitmapTest, StandardSkinFilesDecodeLikeTheImageReader) {
    for (std::string_view name : skin::kBitmapFiles) {
        SCOPED_TRACE(std::string(name));
        const std::string path = NUBRA_DEFAULT_SKIN_DIR "/" + std::string(name);
        ASSERT_TRUE(bitmap::Rgb24LayoutOf(test::ReadTestFile(path))) << "the file is read directly";
        EXPECT_EQ(Difference(LoadSkinBitmap(path), ReaderPicture(path)), "");
    }
}

// Files whose header the direct reader does not take: other kinds, and damaged or inconsistent
// headers that the image reader treats in its own ways.
TEST(PlainBitmapTest, LeavesEveryOtherHeaderToTheImageReader) {
    const std::vector<Case> cases = {
        {"not a bitmap", {3, 2}, [](std::string& f) { f[1] = 'A'; }},
        {"32 bits a pixel", {3, 2, false, 40, 32}},
        {"8 bits a pixel", {3, 2}, [](std::string& f) { PutU16(f, kBitsPerPixelField, 8); }},
        {"two planes", {3, 2}, [](std::string& f) { PutU16(f, kPlanesField, 2); }},
        {"run-length coded", {3, 2}, [](std::string& f) { PutU32(f, kCompressionField, 1); }},
        {"bit fields", {3, 2}, [](std::string& f) { PutU32(f, kCompressionField, 3); }},
        {"old 12-byte header", {3, 2}, [](std::string& f) { PutU32(f, kHeaderSizeField, 12); }},
        {"56-byte header", {3, 2}, [](std::string& f) { PutU32(f, kHeaderSizeField, 56); }},
        {"version 5 header, reserved field set",
         {3, 2, false, 124},
         [](std::string& f) { PutU32(f, kV5ReservedField, 1); }},
        {"zero width", {3, 2}, [](std::string& f) { PutU32(f, kWidthField, 0); }},
        {"negative width",
         {3, 2},
         [](std::string& f) { PutU32(f, kWidthField, static_cast<std::uint32_t>(-3)); }},
        {"zero height", {3, 2}, [](std::string& f) { PutU32(f, kHeightField, 0); }},
        {"most negative height",
         {3, 2},
         [](std::string& f) { PutU32(f, kHeightField, 0x80000000u); }},
        {"wider than any picture", {16385, 1}},
        {"pixels start inside the header",
         {3, 2},
         [](std::string& f) { PutU32(f, kPixelOffsetField, 50); }},
        {"pixels start past the end",
         {3, 2},
         [](std::string& f) { PutU32(f, kPixelOffsetField, 0xFFFFFFF0u); }},
        {"last row cut short", {3, 2}, [](std::string& f) { f.pop_back(); }},
        {"header cut short", {3, 2}, [](std::string& f) { f.resize(40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = BitmapFile(c.shape);
        if (c.change) c.change(file);
        EXPECT_FALSE(bitmap::Rgb24LayoutOf(file));
    }
    EXPECT_TRUE(bitmap::Rgb24LayoutOf(BitmapFile({16384, 1}))) << "the widest picture taken";
}

class OtherFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = m_folder.Path(name);
        WriteTestFile(path, content);
        return path;
    }
    TempFolder m_folder;
};

TEST_F(OtherFileTest, PaletteThirtyTwoBitAndJpegFilesLoadAsTheImageReaderReadsThem) {
    QImage palette(5, 3, QImage::Format_Indexed8);
    palette.setColorCount(20);
    palette.fill(0);  // row padding included: the file is written from whole rows
    for (int i = 0; i < 20; ++i) palette.setColor(i, qRgb(i * 12, 255 - i * 12, i * 5));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) palette.setPixel(x, y, (x * 3 + y * 7) % 20);
    const std::string palettePath = m_folder.Path("palette.bmp");
    ASSERT_TRUE(palette.save(QString::fromStdString(palettePath), "BMP"));

    QImage photo(6, 4, QImage::Format_RGB32);
    photo.fill(qRgb(200, 40, 90));
    const std::string jpegPath = m_folder.Path("photo.bmp");
    ASSERT_TRUE(WriteJpeg(photo, jpegPath, 100));

    const std::string wordPath = Write("words.bmp", BitmapFile({3, 2, false, 40, 32}));
    for (const std::string& path : {palettePath, jpegPath, wordPath}) {
        SCOPED_TRACE(path);
        const QImage expected = ReaderPicture(path);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(Difference(LoadSkinBitmap(path), expected), "");
    }
}

// A file that ends early, or whose pixels are said to start a row late, loses its last stored
// row (the top one); the image reader still gives the rows it could read, and so does loading.
TEST_F(OtherFileTest, FilesMissingTheirTopRowKeepTheRowsTheyHold) {
    std::string truncated = BitmapFile({5, 3});
    truncated.resize(truncated.size() - 4);
    std::string shifted = BitmapFile({5, 3});
    PutU32(shifted, kPixelOffsetField, kFileHeaderSize + 40 + 16);
    for (const std::string& path :
         {Write("truncated.bmp", truncated), Write("shifted.bmp", shifted)}) {
        SCOPED_TRACE(path);
        const QImage expected = ReaderPicture(path);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(Difference(LoadSkinBitmap(path), expected, 1), "");
    }
}

TEST_F(OtherFileTest, MissingOrEmptyFileGivesNoPicture) {
    EXPECT_TRUE(LoadSkinBitmap(m_folder.Path("missing.bmp")).isNull());
    EXPECT_TRUE(LoadSkinBitmap(Write("empty.bmp", "")).isNull());
}

}  // namespace
}  // namespace nubra

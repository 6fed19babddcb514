// The standard skin as the build draws it: every file in its size and format, the special
// pixels, and artwork that fits the geometry the window paints with.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "display/jpeg_file.h"
#include "display/key_face_layout.h"
#include "display/key_faces.h"
#include "display/lcd_layout.h"
#include "display/mark_layout.h"
#include "display/skin_files.h"
#include "display/skin_pictures.h"
#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

// The trailing slash matters: file names are appended to this string directly.
const std::string kSkin = NUBRA_DEFAULT_SKIN_DIR "/";

// Binary mode keeps line endings as stored, which the search for "\r\n" in option.ini relies on. A
// file that cannot be opened gives an empty string, so the checks on its content fail.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A baseline JPEG has a start-of-frame 0 marker and no progressive one.
bool IsBaselineJpeg(const std::string& bytes) {
    // A plain byte search is enough here: inside JPEG coded image data a 0xFF byte is followed by
    // a stuffed zero or a restart marker, so pixel data cannot look like a frame marker.
    return bytes.starts_with("\xFF\xD8") && bytes.find("\xFF\xC0") != std::string::npos &&
           bytes.find("\xFF\xC2") == std::string::npos;
}

// Loads the built skin afresh for each test, so the tests can compare the pictures with each other
// and with the layout constants.
class DefaultSkinTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests read pixels
    // without checking first that the pictures loaded.
    void SetUp() override { ASSERT_EQ(LoadSkinFiles(kSkin, m_skin).size(), 6u); }
    SkinPictures m_skin;
};

TEST_F(DefaultSkinTest, BitmapsHaveTheStandardSizes) {
    EXPECT_EQ(m_skin.background.size(), QSize(272, 400));
    EXPECT_EQ(m_skin.panel.size(), QSize(261, 112));
    EXPECT_EQ(m_skin.digits.size(), QSize(224, 60));
    EXPECT_EQ(m_skin.marks.size(), QSize(400, 40));
    EXPECT_EQ(m_skin.buttonUp.size(), QSize(keypad::kSheetWidth, keypad::kSheetHeight));
    EXPECT_EQ(m_skin.buttonDown.size(), m_skin.buttonUp.size());
    // The heights 112, 40 and 60 must also be recognised as the new layout, since the cell
    // positions checked further down belong to that layout.
    EXPECT_TRUE(lcd::IsNewPanelHeight(m_skin.panel.height()));
    EXPECT_TRUE(lcd::IsNewMarkHeight(m_skin.marks.height()));
    EXPECT_TRUE(lcd::IsNewDigitHeight(m_skin.digits.height()));
}

TEST_F(DefaultSkinTest, PanelGivesLabelColoursAndKeepsItsGlassInTheLcdColour) {
    const LabelColours colours = LabelColoursFromPanel(m_skin.panel);
    EXPECT_NE(colours.answer, qRgb(0, 0, 0));
    EXPECT_NE(colours.round, colours.answer);
    // The LCD pictures are painted over the glass: glass, digit and mark backgrounds agree.
    const QRgb glass = m_skin.digits.pixel(lcd::kDigitBackgroundX, lcd::kDigitBackgroundY);
    EXPECT_EQ(m_skin.marks.pixel(lcd::kMarkBackgroundX, lcd::kMarkBackgroundY), glass);
    const lcd::LcdGeometry geometry = lcd::GeometryFor({});
    // The two points are the top left pixel of the mark area and the bottom right pixel of the
    // number area; the -1 keeps the latter inside. Both are window positions, so the panel's own
    // place is subtracted before its picture is read.
    for (QPoint window : {QPoint(lcd::kAreaLeft, geometry.markTop),
                          QPoint(lcd::kAreaLeft + lcd::kAreaWidth - 1,
                                 geometry.numberTop + geometry.numberHeight - 1)})
        EXPECT_EQ(m_skin.panel.pixel(window - QPoint(skin::kPanelLeft, skin::kPanelTop)), glass);
    // The transparent colour appears only outside the frame: never in its middle.
    const QRgb transparent = m_skin.panel.pixel(0, 111);
    // The transparent colour was taken from row 111, the last of the panel's 112 rows. Column 130
    // is the middle of its 261 columns, and row 50 lies about halfway down the left edge.
    EXPECT_NE(m_skin.panel.pixel(130, 10), transparent);
    EXPECT_NE(m_skin.panel.pixel(0, 50), transparent);
}

TEST_F(DefaultSkinTest, EveryGlyphAndMarkCellHasInkAndTheBlankCellHasNone) {
    const QRgb glass = m_skin.digits.pixel(lcd::kDigitBackgroundX, lcd::kDigitBackgroundY);
    // Counts the pixels of a cell that differ from the glass colour; each comparison adds 0 or 1.
    auto inked = [&](const QImage& image, int x0, int y0, int width, int height) {
        int count = 0;
        for (int y = y0; y < y0 + height; ++y)
            for (int x = x0; x < x0 + width; ++x) count += image.pixel(x, y) != glass;
        return count;
    };
    // Each character listed must have a glyph cell, because the result of GlyphCellX is
    // dereferenced unchecked. A cell has 11 × 30 = 330 pixels, of which at least 21 must be inked.
    for (char c : std::string("0123456789-E:"))
        EXPECT_GT(inked(m_skin.digits, *lcd::GlyphCellX(c), lcd::kDigitCellY, 11, 30), 20) << c;
    // The point and tick cells have only 15 pixels, so the limit drops to at least 5 inked ones.
    EXPECT_GT(inked(m_skin.digits, lcd::kPointCellX, lcd::kDigitCellY, 3, 5), 4);
    EXPECT_GT(inked(m_skin.digits, lcd::kTickCellX, lcd::kDigitCellY, 3, 5), 4);
    // A mark may use several cells and each is checked by itself; a code for which StripCells
    // gives none passes without a check.
    for (int code = 0; code < mark::kCount; ++code)
        for (const lcd::MarkCell& cell : lcd::StripCells(code, lcd::MarkLayout::New, 400))
            EXPECT_GT(inked(m_skin.marks, cell.sourceX, lcd::kMarkCellY, 14, 14), 6) << code;
    // There is no tolerance here: a single pixel off the glass colour fails.
    EXPECT_EQ(inked(m_skin.marks, lcd::kBlankCellX, lcd::kMarkCellY, 14, 14), 0);
}

TEST_F(DefaultSkinTest, KeysSitSeamlesslyOnTheBackgroundAndChangeWhenPressed) {
    for (int code : keypad::KeypadCodes()) {
        SCOPED_TRACE(code);
        const QImage up = DrawKeyFace(m_skin.buttonUp, code, kMakerSharp);
        const QImage down = DrawKeyFace(m_skin.buttonDown, code, kMakerSharp);
        // QImage compares contents, so one differing pixel is enough to tell the pressed face from
        // the released one.
        EXPECT_NE(up, down);
        // The face's corner is the bed the background shows under the image.
        const auto place = keypad::KeyImageRect(code);
        // The key's place is in background coordinates, while the face is drawn from its own (0,
        // 0), so these two pixels coincide on screen.
        EXPECT_EQ(up.pixel(0, 0), m_skin.background.pixel(place->left, place->top));
        EXPECT_EQ(down.pixel(0, 0), m_skin.background.pixel(place->left, place->top));
    }
    // The CASIO cells of CE and C hold faces too.
    for (int code : {opcode::kClearEntry, opcode::kClear})
        EXPECT_NE(DrawKeyFace(m_skin.buttonUp, code, kMakerCasio),
                  DrawKeyFace(m_skin.buttonUp, opcode::kDigit1 + 4, kMakerSharp));
}

TEST(DefaultSkinFilesTest, OptionIniAndJpegPictures) {
    EXPECT_FALSE(ReadButtonCompound(kSkin));
    // Reading false could also come from a missing entry, so the bytes are searched to prove that
    // the file itself holds the setting.
    EXPECT_NE(ReadBytes(kSkin + "option.ini").find("ButtonCompound=0\r\n"), std::string::npos);
    for (const char* name : {"Preview.jpg", "NoImage.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsBaselineJpeg(ReadBytes(kSkin + name)));
        EXPECT_EQ(ReadJpeg(kSkin + name).size(), QSize(115, 169));
    }
}

TEST(JpegFileTest, WrittenPicturesReadBackNearlyUnchanged) {
    QImage picture(115, 169, QImage::Format_RGB32);
    picture.fill(qRgb(200, 60, 30));
    for (int y = 0; y < 169; ++y)
        for (int x = 60; x < 115; ++x) picture.setPixel(x, y, qRgb(20, 90, 220));
    test::TempFolder folder;
    ASSERT_TRUE(WriteJpeg(picture, folder.Path("p.jpg"), 100));
    EXPECT_TRUE(IsBaselineJpeg(ReadBytes(folder.Path("p.jpg"))));
    const QImage back = ReadJpeg(folder.Path("p.jpg"));
    // Stops the test on a wrong size, as the pixel reads that follow need a picture of at least
    // 101 × 151.
    ASSERT_EQ(back.size(), picture.size());
    // One point lies in each colour area, well away from the border at x = 60, where JPEG coding
    // may blend the two colours.
    for (QPoint p : {QPoint(10, 10), QPoint(100, 150)}) {
        EXPECT_NEAR(qRed(back.pixel(p)), qRed(picture.pixel(p)), 3);
        EXPECT_NEAR(qBlue(back.pixel(p)), qBlue(picture.pixel(p)), 3);
    }
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadJpeg opens it.
    std::ofstream(folder.Path("bad.jpg"), std::ios::binary) << "not a picture";
    EXPECT_TRUE(ReadJpeg(folder.Path("bad.jpg")).isNull());
    EXPECT_TRUE(ReadJpeg(folder.Path("missing.jpg")).isNull());
    // The folder "no/such" does not exist, and writing has to report failure by its return value.
    EXPECT_FALSE(WriteJpeg(picture, folder.Path("no/such/folder.jpg"), 100));
}

}  // namespace
}  // namespace nubra

// Composing the window's pictures from a skin: the transparent blit, the adapted and composed
// LCD panel, key faces cut from the sheets, pressed keys over the background, and what a skin
// folder's files decide (label colours, ButtonCompound, layering).
#include <gtest/gtest.h>

#include <fstream>

#include "display/key_face_layout.h"
#include "display/key_faces.h"
#include "display/panel_composer.h"
#include "display/skin_files.h"
#include "display/skin_pictures.h"
#include "display/transparent_blit.h"
#include "tape/operation_codes.h"
#include "decimal/selectors.h"
#include "skin_fixtures.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

using test::CoordinateImage;
using test::DecodeCoordinate;

constexpr QRgb kKey = 0xFFFF00FF;
constexpr QRgb kInk = 0xFF112233;

TEST(TransparentBlitTest, KeyColourShowsTheBackgroundFromItsOwnOrigin) {
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(kInk);
    source.setPixel(0, 0, kKey);
    source.setPixel(2, 1, kKey);
    const QImage background = CoordinateImage(50, 50);
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::white);
    TransparentBlit(source, background, kKey, target, 4, 5, 20, 30);
    EXPECT_EQ(DecodeCoordinate(target.pixel(4, 5)), QPoint(20, 30));
    EXPECT_EQ(DecodeCoordinate(target.pixel(6, 6)), QPoint(22, 31));
    EXPECT_EQ(target.pixel(5, 5), kInk);
    EXPECT_EQ(target.pixel(3, 5), qRgb(255, 255, 255)) << "outside the source is untouched";
    // Keyed pixels beyond the background are black; pixels beyond the target are dropped.
    TransparentBlit(source, background, kKey, target, 8, 9, 49, 49);
    EXPECT_EQ(DecodeCoordinate(target.pixel(8, 9)), QPoint(49, 49));
    TransparentBlit(source, background, kKey, target, 0, 0, 60, 0);
    EXPECT_EQ(target.pixel(0, 0), qRgb(0, 0, 0));
}

// The skin's 32-bit pictures are blitted a row at a time, other formats a pixel at a time:
// both give the same picture wherever the source lands, partly outside the target or the
// background included.
TEST(TransparentBlitTest, RowsAndSinglePixelsGiveTheSamePicture) {
    QImage source = CoordinateImage(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = (y % 2); x < 7; x += 3) source.setPixel(x, y, kKey);
    const QImage background = CoordinateImage(12, 9);
    struct Placement {
        int targetX, targetY, backgroundX, backgroundY;
    };
    const Placement placements[] = {{2, 1, 3, 2}, {-3, -2, 0, 0}, {6, 7, 8, 6}, {0, 0, -4, -1}, {1, 1, 20, 0}};
    const QImage::Format otherFormats[] = {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888};
    for (const Placement& at : placements) {
        QImage byRow(10, 9, QImage::Format_RGB32);
        byRow.fill(Qt::white);
        TransparentBlit(source, background, kKey, byRow, at.targetX, at.targetY, at.backgroundX, at.backgroundY);
        for (QImage::Format format : otherFormats) {
            QImage byPixel = QImage(10, 9, QImage::Format_RGB32).convertToFormat(format);
            byPixel.fill(Qt::white);
            TransparentBlit(source.convertToFormat(format), background.convertToFormat(format), kKey, byPixel,
                            at.targetX, at.targetY, at.backgroundX, at.backgroundY);
            EXPECT_EQ(byPixel.convertToFormat(QImage::Format_RGB32), byRow)
                << "at " << at.targetX << "," << at.targetY << " over " << at.backgroundX << "," << at.backgroundY
                << " format " << format;
        }
    }
    QImage overNothing(10, 9, QImage::Format_RGB32);
    overNothing.fill(Qt::white);
    TransparentBlit(source, QImage(), kKey, overNothing, 0, 0, 0, 0);
    EXPECT_EQ(overNothing.pixel(0, 0), qRgb(0, 0, 0)) << "a keyed pixel over no background is black";
    EXPECT_EQ(DecodeCoordinate(overNothing.pixel(1, 0)), QPoint(1, 0));
}

TEST(PanelTest, AnOlderPanelRepeatsItsMiddleToReachTheNewHeight) {
    const QImage older = CoordinateImage(261, 102);
    const QImage panel = MakeFrontPanel(older);
    ASSERT_EQ(panel.size(), QSize(261, 112));
    EXPECT_EQ(DecodeCoordinate(panel.pixel(7, 0)), QPoint(7, 0));
    EXPECT_EQ(DecodeCoordinate(panel.pixel(7, 61)), QPoint(7, 61));
    // Rows 52-101 show twice: in place and again at 62-111.
    EXPECT_EQ(DecodeCoordinate(panel.pixel(7, 62)), QPoint(7, 52));
    EXPECT_EQ(DecodeCoordinate(panel.pixel(260, 111)), QPoint(260, 101));
}

TEST(PanelTest, AdaptingTheGeometryFollowsTheLoadedBitmaps) {
    SkinPictures pictures;
    pictures.panel = CoordinateImage(261, 102);
    pictures.digits = test::MakeDigitBitmap(false);
    pictures.marks = test::MakeMarkBitmap(400, 25);
    LcdDisplay lcd;
    const QImage front = AdaptLcdGeometry(pictures, lcd);
    EXPECT_EQ(front.height(), 112);
    EXPECT_EQ(DecodeCoordinate(front.pixel(0, 100)), QPoint(0, 90));
    EXPECT_EQ(lcd.NumberPanel().size(), QSize(245, 32));
    EXPECT_EQ(lcd.MarkStrip().size(), QSize(245, 10));

    pictures.panel = CoordinateImage(261, 112);
    pictures.digits = test::MakeDigitBitmap(true);
    pictures.marks = test::MakeMarkBitmap(400, 40);
    EXPECT_EQ(DecodeCoordinate(AdaptLcdGeometry(pictures, lcd).pixel(0, 100)), QPoint(0, 100));
    EXPECT_EQ(lcd.NumberPanel().size(), QSize(245, 38));
    EXPECT_EQ(lcd.Geometry().numberTop, 47);
    EXPECT_EQ(lcd.MarkStrip().size(), QSize(245, 14));
}

TEST(PanelTest, ComposedPanelShowsTheBackgroundThroughItsTransparentColour) {
    QImage panel(261, 112, QImage::Format_RGB32);
    panel.fill(kInk);
    const QRgb transparent = qRgb(0, 255, 0);
    for (int y = 100; y < 112; ++y) panel.setPixel(0, y, transparent);  // includes (0, 111)
    panel.setPixel(130, 50, transparent);
    const QImage composed = ComposePanel(panel, CoordinateImage(272, 400));
    EXPECT_EQ(DecodeCoordinate(composed.pixel(0, 111)), QPoint(5, 114));
    EXPECT_EQ(DecodeCoordinate(composed.pixel(130, 50)), QPoint(135, 53));
    EXPECT_EQ(composed.pixel(1, 111), kInk);
}

TEST(PanelTest, SpecialPixelsShowTheBezelBesideThemOnlyWhenThePanelHasTheRedMarker) {
    const skin::Pixel special[] = {skin::kLabelMarker, skin::kAnswerLabelPixel,
                                   skin::kInputLabelPixel, skin::kRoundLabelPixel,
                                   skin::kDecimalLabelPixel};
    const QRgb bezel = qRgb(30, 30, 30);
    const struct {
        const char* name;
        QRgb marker;
        bool covered;
    } cases[] = {
        {"pure red marker", qRgb(255, 0, 0), true},
        {"nearly red: ordinary picture", qRgb(254, 0, 0), false},
        {"no marker", bezel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage panel(261, 112, QImage::Format_RGB32);
        panel.fill(bezel);
        panel.setPixel(skin::kLabelMarker.x, skin::kLabelMarker.y, c.marker);
        for (int i = 1; i < 5; ++i)
            panel.setPixel(special[i].x, special[i].y, qRgb(10 * i, 200, 250));
        // The background shows through beside the input pixel, and with the marker on it too.
        panel.setPixel(skin::kInputLabelPixel.x - 1, skin::kInputLabelPixel.y, kKey);
        panel.setPixel(0, 111, kKey);
        const QImage composed = ComposePanel(panel, CoordinateImage(272, 400));
        for (const skin::Pixel& p : special) {
            const QRgb shown = composed.pixel(p.x, p.y);
            if (c.covered)
                EXPECT_EQ(shown, composed.pixel(p.x - 1, p.y)) << p.x;
            else
                EXPECT_EQ(shown, panel.pixel(p.x, p.y)) << p.x;
        }
        EXPECT_EQ(DecodeCoordinate(
                      composed.pixel(skin::kInputLabelPixel.x - 1, skin::kInputLabelPixel.y)),
                  QPoint(skin::kPanelLeft + skin::kInputLabelPixel.x - 1,
                         skin::kPanelTop + skin::kInputLabelPixel.y));
    }
}

TEST(KeyFaceTest, FacesAreCutAtTheirCellsWithoutTheLastTwoRows) {
    const QImage sheet = CoordinateImage(231, 305);
    struct FaceCase {
        int code;
        int makerStyle;
        QPoint origin;
        int height;
    };
    const FaceCase cases[] = {
        {opcode::kPercent, kMakerSharp, {50, 65}, 35},
        {opcode::kClearEntry, kMakerSharp, {5, 185}, 35},
        {opcode::kClearEntry, kMakerCasio, {50, 265}, 35},
        {opcode::kClear, kMakerSharp, {5, 225}, 35},
        {opcode::kClearSecond, kMakerCasio, {5, 265}, 35},
        {opcode::kMemoryPlus, kMakerSharp, {140, 35}, 27},
        {opcode::kMemoryMinus, kMakerSharp, {95, 35}, 27},
        {opcode::kClearAllSecond, kMakerSharp, {185, 35}, 27},
        {opcode::kTaxExcluded, kMakerSharp, {185, 5}, 27},
        {opcode::kPlus, kMakerSharp, {185, 105}, 75},
        {opcode::kEquals, kMakerCasio, {185, 185}, 75},
        {opcode::kDigit1, kMakerSharp, {50, 185}, 35},
        {opcode::kDigit9, kMakerSharp, {140, 105}, 35},
        {opcode::kDigit0, kMakerSharp, {50, 225}, 35},
        {opcode::kDoubleZero, kMakerSharp, {95, 225}, 35},
        {opcode::kPoint, kMakerSharp, {140, 225}, 35},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.code);
        const QImage face = DrawKeyFace(sheet, c.code, c.makerStyle);
        ASSERT_EQ(face.size(), QSize(41, c.height - 2));
        EXPECT_EQ(DecodeCoordinate(face.pixel(0, 0)), c.origin);
        EXPECT_EQ(DecodeCoordinate(face.pixel(40, c.height - 3)),
                  c.origin + QPoint(40, c.height - 3));
    }
    for (int code : {22, 26, opcode::kTaxRateSwitch, 40, 0})
        EXPECT_TRUE(DrawKeyFace(sheet, code, kMakerSharp).isNull()) << code;
}

TEST(KeyFaceTest, RebuildingGivesEveryKeypadImageItsReleasedFace) {
    const QImage sheet = CoordinateImage(231, 305);
    const KeyImages images = RebuildKeyImages(sheet, kMakerCasio);
    ASSERT_EQ(images.size(), 32u);
    for (int code : keypad::KeypadCodes()) {
        ASSERT_TRUE(images.count(code)) << code;
        const auto face = keypad::KeyFace(code, kMakerCasio);
        EXPECT_EQ(DecodeCoordinate(images.at(code).pixel(0, 0)), QPoint(face->x, face->y)) << code;
    }
}

TEST(KeyFaceTest, PressedKeysAreComposedOverTheBackgroundUnderTheirImages) {
    // A pressed sheet whose surround, and each face's border, has the colour of pixel (1, 1).
    QImage pressed(231, 305, QImage::Format_RGB32);
    pressed.fill(kKey);
    for (int code : {opcode::kPlus, opcode::kClear}) {
        for (int style : {kMakerSharp, kMakerCasio}) {
            const auto face = keypad::KeyFace(code, style);
            for (int y = 1; y < face->height - 3; ++y)
                for (int x = 1; x < face->width - 1; ++x)
                    pressed.setPixel(face->x + x, face->y + y, kInk);
        }
    }
    const QImage background = CoordinateImage(272, 400);
    CompoundPressedKeys(pressed, background, kMakerSharp);

    const auto plus = keypad::KeyFace(opcode::kPlus, kMakerSharp);
    const auto plusImage = keypad::KeyImageRect(opcode::kPlus);
    EXPECT_EQ(DecodeCoordinate(pressed.pixel(plus->x, plus->y)),
              QPoint(plusImage->left - 2, plusImage->top - 2));
    EXPECT_EQ(pressed.pixel(plus->x + 20, plus->y + 30), kInk);
    // Both C cells are composed whatever the style, over the one place of the C image.
    const auto clearImage = keypad::KeyImageRect(opcode::kClear);
    for (int style : {kMakerSharp, kMakerCasio}) {
        const auto clear = keypad::KeyFace(opcode::kClear, style);
        EXPECT_EQ(DecodeCoordinate(pressed.pixel(clear->x + 40, clear->y)),
                  QPoint(clearImage->left + 38, clearImage->top - 2))
            << style;
    }
    // Outside the cells, and the last two rows of a cell, keep the sheet's own colour.
    EXPECT_EQ(pressed.pixel(1, 1), kKey);
    EXPECT_EQ(pressed.pixel(plus->x, plus->y + plus->height - 1), kKey);
}

TEST(SkinFolderTest, LabelColoursComeFromThePanelOnlyWithTheRedMarker) {
    QImage panel(261, 112, QImage::Format_RGB32);
    panel.fill(qRgb(40, 40, 40));
    const QRgb black = qRgb(0, 0, 0);
    const LabelColours allBlack{black, black, black, black, black};
    EXPECT_EQ(LabelColoursFromPanel(panel), allBlack);
    EXPECT_EQ(LabelColoursFromPanel(QImage()), allBlack);
    panel.setPixel(205, 101, qRgb(255, 255, 255));
    panel.setPixel(210, 101, qRgb(1, 2, 3));
    panel.setPixel(215, 101, qRgb(4, 5, 6));
    panel.setPixel(220, 101, qRgb(7, 8, 9));
    panel.setPixel(200, 101, qRgb(254, 0, 0));
    EXPECT_EQ(LabelColoursFromPanel(panel), allBlack) << "only pure red marks the panel";
    panel.setPixel(200, 101, qRgb(255, 0, 0));
    const LabelColours expected{qRgb(255, 255, 255), qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9),
                                qRgb(7, 8, 9)};
    EXPECT_EQ(LabelColoursFromPanel(panel), expected);
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(SkinFolderTest, ButtonCompoundIsAnIntegerFlagOfOptionIni) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"[Value]\r\nButtonCompound=1\r\n", true},  {"[value]\nbuttoncompound = 2\n", true},
        {"[Value]\r\nButtonCompound=0\r\n", false}, {"[Value]\r\nButtonCompound=True\r\n", false},
        {"[Other]\r\nButtonCompound=1\r\n", false},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        WriteText(folder.Path("option.ini"), c.text);
        EXPECT_EQ(ReadButtonCompound(folder.Path()), c.expected) << c.text;
    }
    test::TempFolder empty;
    EXPECT_FALSE(ReadButtonCompound(empty.Path()));
    test::TempFolder written;
    WriteText(written.Path("option.ini"), OptionIniText(true));
    EXPECT_TRUE(ReadButtonCompound(written.Path()));
}

TEST(SkinFolderTest, LoadingAFolderLayersOnlyTheFilesItHolds) {
    test::TempFolder folder;
    ASSERT_TRUE(CoordinateImage(400, 40).save(
        QString::fromStdString(folder.Path("imgDigitalMark.bmp")), "BMP"));
    SkinPictures pictures;
    pictures.digits = test::MakeDigitBitmap(true);
    const auto loaded = LoadSkinFiles(folder.Path(), pictures);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], "imgDigitalMark.bmp");
    EXPECT_EQ(pictures.marks.format(), QImage::Format_RGB32);
    EXPECT_EQ(DecodeCoordinate(pictures.marks.pixel(399, 39)), QPoint(399, 39));
    EXPECT_EQ(pictures.digits.size(), QSize(224, 60)) << "a missing file leaves its picture";
    EXPECT_TRUE(pictures.background.isNull());
}

// At start the standard skin's bitmaps are read ahead on another thread: the window takes them
// rather than reading the files again, only for the folder they were read from, and loads
// itself whatever was not read ahead (another kind of picture under the bitmap's name).
TEST(SkinFolderTest, FilesReadAheadAreTakenAndTheRestLoaded) {
    test::TempFolder folder;
    test::TempFolder other;
    const QString marks = QString::fromStdString(folder.Path("imgDigitalMark.bmp"));
    ASSERT_TRUE(CoordinateImage(400, 40).save(marks, "BMP"));
    ASSERT_TRUE(CoordinateImage(261, 112).save(QString::fromStdString(folder.Path("imgDigitalPanel.bmp")), "PNG"));
    ASSERT_TRUE(CoordinateImage(400, 40).mirrored(true, false).save(
        QString::fromStdString(other.Path("imgDigitalMark.bmp")), "BMP"));
    const SkinFilesReadAhead readAhead = ReadPlainSkinFilesAhead(folder.Path());
    EXPECT_FALSE(readAhead.pictures.marks.isNull());
    EXPECT_TRUE(readAhead.pictures.panel.isNull()) << "only the plain bitmap kind is read ahead";
    EXPECT_TRUE(readAhead.pictures.background.isNull());

    // The file changes after the read-ahead: the window shows what was read ahead.
    ASSERT_TRUE(CoordinateImage(400, 40).mirrored(false, true).save(marks, "BMP"));
    SkinPictures pictures;
    const auto loaded = LoadSkinFiles(folder.Path(), pictures, &readAhead);
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(pictures.marks, readAhead.pictures.marks);
    EXPECT_EQ(DecodeCoordinate(pictures.panel.pixel(260, 111)), QPoint(260, 111));

    // Read ahead from another folder: the files on disk are read.
    const SkinFilesReadAhead elsewhere = ReadPlainSkinFilesAhead(other.Path());
    SkinPictures fromDisk;
    LoadSkinFiles(folder.Path(), fromDisk, &elsewhere);
    EXPECT_EQ(DecodeCoordinate(fromDisk.marks.pixel(0, 0)), QPoint(0, 39));
}

// A skin's file is read as a bitmap first; one that holds another format under the bitmap's
// name still shows, and what no reader knows is a null picture.
TEST(SkinFolderTest, ASkinFileLoadsWhateverFormatItHolds) {
    test::TempFolder folder;
    const QImage picture = CoordinateImage(12, 7);
    struct Case {
        const char* name;
        const char* format;  // nullptr: not a picture at all
    };
    for (const Case c : {Case{"bitmap.bmp", "BMP"}, Case{"png-inside.bmp", "PNG"}, Case{"broken.bmp", nullptr}}) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path(c.name);
        if (c.format != nullptr) {
            ASSERT_TRUE(picture.save(QString::fromStdString(path), c.format));
        } else {
            std::ofstream(path) << "BM not a bitmap";
        }
        const QImage loaded = LoadSkinBitmap(path);
        if (c.format == nullptr) {
            EXPECT_TRUE(loaded.isNull());
            continue;
        }
        ASSERT_EQ(loaded.size(), picture.size());
        EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
        EXPECT_EQ(DecodeCoordinate(loaded.pixel(11, 6)), QPoint(11, 6));
    }
}

}  // namespace
}  // namespace nubra

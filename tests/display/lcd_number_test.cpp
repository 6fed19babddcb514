// DrawNumber on the number panel: where glyphs, the point and the comma ticks land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/lcd_display.h"
#include "skin_fixtures.h"

namespace nubra {
namespace {

using test::DigitCellColour;
using test::kDigitBackground;

constexpr int kGlyphTop = 6;
constexpr int kTickTop = 2;

struct Glyph {
    char c;
    int x;
};

struct NumberCase {
    const char* text;
    std::vector<Glyph> glyphs;
    std::vector<int> pointX;  // where a point is drawn (at most one)
    std::vector<int> tickX;
};

class LcdNumberTest : public ::testing::Test {
protected:
    void SetUp() override { Load(true); }
    void Load(bool digitFormatNew) {
        m_lcd.SetSkin(test::MakeDigitBitmap(digitFormatNew), test::MakeMarkBitmap(400, 40));
    }
    QRgb At(int x, int y) const { return m_lcd.NumberPanel().pixel(x, y); }
    // The panel columns whose row y shows the given cell colour, as runs [start, end).
    std::vector<std::pair<int, int>> Runs(int y, QRgb colour) const {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < m_lcd.NumberPanel().width(); ++x) {
            if (At(x, y) != colour) continue;
            if (!runs.empty() && runs.back().second == x)
                ++runs.back().second;
            else
                runs.push_back({x, x + 1});
        }
        return runs;
    }
    void ExpectNumber(const NumberCase& c) {
        SCOPED_TRACE(c.text);
        m_lcd.DrawNumber(c.text);
        // Each glyph fills its 11 × 30 place with the colour of its own cell.
        int glyphColumns = 0;
        for (const Glyph& glyph : c.glyphs) {
            const QRgb colour = DigitCellColour(*lcd::GlyphCellX(glyph.c));
            EXPECT_EQ(At(glyph.x, kGlyphTop), colour) << glyph.c << " at " << glyph.x;
            EXPECT_EQ(At(glyph.x + 10, kGlyphTop + 29), colour) << glyph.c << " at " << glyph.x;
            EXPECT_NE(At(glyph.x + 11, kGlyphTop + 15), colour) << glyph.c << " too wide";
            glyphColumns += 11;
        }
        // Nothing else on the glyph row: the glyphs above are all there is.
        int inked = 0;
        for (int x = 0; x < m_lcd.NumberPanel().width(); ++x)
            inked += At(x, kGlyphTop + 15) != kDigitBackground;
        EXPECT_EQ(inked, glyphColumns);

        std::vector<std::pair<int, int>> points;
        for (int x : c.pointX) points.push_back({x, x + 3});
        EXPECT_EQ(Runs(33, DigitCellColour(lcd::kPointCellX)), points);
        EXPECT_EQ(Runs(37, DigitCellColour(lcd::kPointCellX)), points) << "point is 5 rows high";
        std::vector<std::pair<int, int>> ticks;
        for (int x : c.tickX) ticks.push_back({x, x + 3});
        EXPECT_EQ(Runs(kTickTop, DigitCellColour(lcd::kTickCellX)), ticks);
    }

    LcdDisplay m_lcd;
};

TEST_F(LcdNumberTest, GlyphsPointAndTicksLandWhereTheNumberPanelPlacesThem) {
    const NumberCase cases[] = {
        // Ticks after the 1 and after the 4; an integer shows a trailing point.
        {"1234567",
         {{'1', 132}, {'2', 148}, {'3', 164}, {'4', 180}, {'5', 196}, {'6', 212}, {'7', 228}},
         {240},
         {144, 192}},
        // The minus sign takes the leftmost used place; the point sits between 0 and 5.
        {"-0.5", {{'-', 196}, {'0', 212}, {'5', 228}}, {224}, {}},
        // One tick, two places further left than for 1000.
        {"1000.25",
         {{'1', 148}, {'0', 164}, {'0', 180}, {'0', 196}, {'2', 212}, {'5', 228}},
         {208},
         {160}},
        {"1000", {{'1', 180}, {'0', 196}, {'0', 212}, {'0', 228}}, {240}, {192}},
        // A trailing point is drawn once, where the integer's point goes.
        {"12.", {{'1', 212}, {'2', 228}}, {240}, {}},
        {"0", {{'0', 228}}, {240}, {}},
        {"-999", {{'-', 180}, {'9', 196}, {'9', 212}, {'9', 228}}, {240}, {}},
    };
    for (const NumberCase& c : cases) ExpectNumber(c);
}

TEST_F(LcdNumberTest, OverflowValueFillsThePanelWithTheErrorMarkLit) {
    // The 14-digit overflow display: 1, the point, thirteen zeros.
    NumberCase overflow{"1.0000000000000", {{'1', 20}}, {32}, {}};
    for (int g = 1; g <= 13; ++g) overflow.glyphs.push_back({'0', 244 - 16 * g});
    ExpectNumber(overflow);
    m_lcd.SetMark(mark::kError, true);
    EXPECT_EQ(m_lcd.MarkStrip().pixel(0, 0), test::MarkColumnColour(245));
    // The sixteenth place from the right is still free for a minus sign.
    m_lcd.DrawNumber("-1.0000000000000");
    EXPECT_EQ(At(4, kGlyphTop), DigitCellColour(*lcd::GlyphCellX('-')));
}

TEST_F(LcdNumberTest, ColonAndUnknownCharacters) {
    m_lcd.DrawNumber("1:2");
    EXPECT_EQ(At(196, kGlyphTop), DigitCellColour(*lcd::GlyphCellX('1')));
    EXPECT_EQ(At(212, kGlyphTop), DigitCellColour(*lcd::GlyphCellX(':')));
    EXPECT_EQ(At(228, kGlyphTop), DigitCellColour(*lcd::GlyphCellX('2')));
    // A character without a cell repeats the cell drawn just before it (to its right).
    m_lcd.DrawNumber("7x3");
    EXPECT_EQ(At(196, kGlyphTop), DigitCellColour(*lcd::GlyphCellX('7')));
    EXPECT_EQ(At(212, kGlyphTop), DigitCellColour(*lcd::GlyphCellX('3')));
    EXPECT_EQ(At(228, kGlyphTop), DigitCellColour(*lcd::GlyphCellX('3')));
}

TEST_F(LcdNumberTest, RedrawingReplacesThePreviousNumber) {
    m_lcd.DrawNumber("88888888");
    m_lcd.DrawNumber("5");
    EXPECT_EQ(At(212, kGlyphTop + 10), kDigitBackground);
    EXPECT_EQ(At(228, kGlyphTop + 10), DigitCellColour(*lcd::GlyphCellX('5')));
}

TEST_F(LcdNumberTest, OlderDigitBitmapsUseShorterGlyphsAndALowerPanel) {
    Load(false);
    EXPECT_FALSE(m_lcd.DigitFormatNew());
    EXPECT_EQ(m_lcd.NumberPanel().height(), 32);
    EXPECT_EQ(m_lcd.Geometry().numberTop, 54);
    m_lcd.DrawNumber("2.5");
    const QRgb two = DigitCellColour(*lcd::GlyphCellX('2'));
    EXPECT_EQ(At(212, kGlyphTop + 20), two);
    EXPECT_EQ(At(212, kGlyphTop + 21), kDigitBackground) << "glyphs are 21 rows high";
    const QRgb point = DigitCellColour(lcd::kPointCellX);
    EXPECT_EQ(At(224, 25), point);
    EXPECT_EQ(At(224, 27), point);
    EXPECT_EQ(At(224, 28), kDigitBackground) << "the point is 3 rows high";
}

TEST(LcdLayoutTest, TicksOfAHugeValueStopAtThePanelEdge) {
    const std::string huge(400, '9');
    int ticks = 0;
    for (const lcd::GlyphBlit& blit : lcd::LayoutNumber(huge, true)) {
        if (blit.sourceX != lcd::kTickCellX) continue;
        ++ticks;
        EXPECT_GT(blit.x + blit.width, 0);
    }
    EXPECT_EQ(ticks, 5);  // 192, 144, 96, 48, 0
}

}  // namespace
}  // namespace nubra

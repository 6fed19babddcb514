// Marks on the LCD: the cells each code lights in the new and the legacy layout, blanking,
// the group spans, the redraw after a skin change, and E and K inside the legacy number panel.
#include <gtest/gtest.h>

#include <vector>

#include "display/lcd_display.h"
#include "tape/operation_codes.h"
#include "skin_fixtures.h"

namespace nubra {
namespace {

using test::kDigitBackground;
using test::kMarkBackground;
using test::MarkColumnColour;

// One cell copy: where it lands on the strip, the column of the mark bitmap it comes from, and how
// many columns it covers.
struct Lit {
    int stripX;
    int sourceX;
    int width;
};

// A mark code with the cells it lights; some marks light two at once.
struct MarkCase {
    int code;
    std::vector<Lit> cells;
};

// Holds one display and loads it with fixture bitmaps whose colour depends on the column, so a
// pixel on the strip tells which source column it was copied from.
class LcdMarksTest : public ::testing::Test {
protected:
    // The height of the mark bitmap decides the layout: 40 rows give the new one, the 25 rows used
    // below the legacy one.
    void LoadNew() { m_lcd.SetSkin(test::MakeDigitBitmap(true), test::MakeMarkBitmap(400, 40)); }
    void LoadLegacy(int markWidth = 400) {
        m_lcd.SetSkin(test::MakeDigitBitmap(true), test::MakeMarkBitmap(markWidth, 25));
    }
    QRgb Strip(int x, int y = 0) const { return m_lcd.MarkStrip().pixel(x, y); }
    bool StripBlank() const {
        for (int y = 0; y < m_lcd.MarkStrip().height(); ++y)
            for (int x = 0; x < m_lcd.MarkStrip().width(); ++x)
                if (Strip(x, y) != kMarkBackground) return false;
        return true;
    }
    // A lit cell shows its source columns across its width and its full height.
    void ExpectLit(const Lit& cell) {
        const int bottom = m_lcd.MarkStrip().height() - 1;
        // Checks two opposite corners, top left and bottom right. For {30, 5, 14}, strip column 30
        // must show source column 5 and column 43 must show column 18.
        EXPECT_EQ(Strip(cell.stripX), MarkColumnColour(cell.sourceX)) << "at " << cell.stripX;
        EXPECT_EQ(Strip(cell.stripX + cell.width - 1, bottom),
                  MarkColumnColour(cell.sourceX + cell.width - 1))
            << "at " << cell.stripX;
    }
    // Each mark is switched off before the next is lit, because marks share cells: in the new
    // layout tax included and tax excluded both use strip column 165.
    void ExpectCases(const std::vector<MarkCase>& cases) {
        for (const MarkCase& c : cases) {
            SCOPED_TRACE(c.code);
            m_lcd.SetMark(c.code, true);
            for (const Lit& cell : c.cells) ExpectLit(cell);
            m_lcd.SetMark(c.code, false);
            EXPECT_TRUE(StripBlank()) << "switching off blanks every cell of the mark";
        }
    }

    LcdDisplay m_lcd;
};

TEST_F(LcdMarksTest, NewLayoutLightsFourteenPixelCells) {
    LoadNew();
    EXPECT_TRUE(m_lcd.MarkFormatNew());
    EXPECT_EQ(m_lcd.MarkStrip().height(), 14);
    // Some marks share both place and picture, such as percent and equals. Others reuse a picture
    // elsewhere: source column 140 appears at 150 for tax included and at 165 for tax excluded.
    ExpectCases({
        {opcode::kPlus, {{30, 5, 14}}},
        {opcode::kDivide, {{45, 50, 14}}},
        {mark::kPercent, {{60, 65, 14}}},
        {mark::kEquals, {{60, 65, 14}}},
        {mark::kCopy, {{75, 125, 14}}},
        {mark::kGrandTotal, {{90, 95, 14}}},
        {mark::kMemory, {{105, 80, 14}}},
        {mark::kGrandTotalRecall, {{120, 110, 14}}},
        {mark::kMemoryMinus, {{120, 275, 14}}},
        {mark::kRoot, {{135, 185, 14}}},
        {mark::kTaxIncluded, {{150, 140, 14}, {165, 155, 14}}},
        {mark::kTaxExcluded, {{165, 140, 14}, {180, 170, 14}}},
        {mark::kTaxAmountExcluded, {{165, 140, 14}}},
        {mark::kSecondTaxRate, {{195, 290, 14}}},
        {mark::kGrandTotalOverflow, {{210, 95, 14}}},
        {mark::kAnswerMatch, {{210, 215, 14}, {225, 230, 14}}},
        {mark::kError, {{0, 245, 14}}},
        {mark::kConstant, {{15, 230, 14}}},
    });
}

TEST_F(LcdMarksTest, LegacyLayoutLightsTenRowCellsOfTheirOwnWidths) {
    // The bitmap is 420 wide, not the default 400, so that the second tax rate is taken from
    // column 390.
    LoadLegacy(420);
    EXPECT_FALSE(m_lcd.MarkFormatNew());
    EXPECT_EQ(m_lcd.MarkStrip().height(), 10);
    ExpectCases({
        {opcode::kMinus, {{17, 20, 10}}},
        {opcode::kDivide, {{45, 50, 10}}},
        {mark::kMemoryRecall, {{124, 80, 15}}},
        {mark::kTaxIncluded, {{156, 180, 20}}},
        {mark::kTaxAmountExcluded, {{168, 230, 20}}},
        {mark::kCopy, {{70, 160, 9}}},
        {mark::kAnswerMatch, {{203, 315, 15}}},
        {mark::kSecondTaxRate, {{190, 390, 10}}},
    });
    // A legacy bitmap narrower than 410 pixels keeps the second rate in a 2-pixel cell at 70.
    LoadLegacy(400);
    // With the narrower bitmap, strip columns 190 and 191 show source columns 70 and 71.
    ExpectCases({{mark::kSecondTaxRate, {{190, 70, 2}}}});
}

TEST_F(LcdMarksTest, LegacyLayoutPutsErrorAndConstantInTheNumberPanel) {
    LoadLegacy();
    m_lcd.SetMark(mark::kError, true);
    m_lcd.SetMark(mark::kConstant, true);
    EXPECT_TRUE(StripBlank()) << "E and K stay out of the strip";
    // The reads after a redraw ask for the panel again, so they do not depend on this reference
    // following the change.
    const QImage& panel = m_lcd.NumberPanel();
    // K at (4, 2) and E at (4, 18), 10 × 10, from the mark bitmap's cells at 360 and 300.
    EXPECT_EQ(panel.pixel(4, 2), MarkColumnColour(360));
    EXPECT_EQ(panel.pixel(13, 11), MarkColumnColour(369));
    EXPECT_EQ(panel.pixel(4, 18), MarkColumnColour(300));
    EXPECT_EQ(panel.pixel(13, 27), MarkColumnColour(309));
    // E covers columns 4 to 13, so column 14 is the first one beyond it.
    EXPECT_EQ(panel.pixel(14, 18), kDigitBackground);
    // A new number keeps them; switching one off restores the panel's colour.
    m_lcd.DrawNumber("5");
    EXPECT_EQ(m_lcd.NumberPanel().pixel(4, 18), MarkColumnColour(300));
    m_lcd.SetMark(mark::kError, false);
    EXPECT_EQ(m_lcd.NumberPanel().pixel(4, 18), kDigitBackground);
    EXPECT_EQ(m_lcd.NumberPanel().pixel(4, 2), MarkColumnColour(360));
    // Drawing once more shows that E was really switched off and not just painted over: a
    // remembered E would return with the new number.
    m_lcd.DrawNumber("6");
    EXPECT_EQ(m_lcd.NumberPanel().pixel(4, 18), kDigitBackground);
}

TEST_F(LcdMarksTest, SyncMarkShowsThePanelColourWhereTheMarkCellHasTheStripColour) {
    QImage marks = test::MakeMarkBitmap(400, 25);
    // Column 305 is the sixth column of the E cell that starts at 300. E begins at x = 10 in the
    // sync picture, so the gap appears there at x = 15.
    for (int y = 2; y < 12; ++y) marks.setPixel(305, y, kMarkBackground);  // a gap inside E
    m_lcd.SetSkin(test::MakeDigitBitmap(true), marks);
    EXPECT_EQ(m_lcd.SyncMark().size(), QSize(20, 10));
    EXPECT_EQ(m_lcd.SyncMark().pixel(0, 0), MarkColumnColour(360));
    EXPECT_EQ(m_lcd.SyncMark().pixel(10, 0), MarkColumnColour(300));
    EXPECT_EQ(m_lcd.SyncMark().pixel(15, 4), kDigitBackground);
}

TEST_F(LcdMarksTest, GroupsBlankTheirStripSpans) {
    // The span runs from "from" up to but not including "to", so a value of litOutside equal to
    // "to" is the first column that must survive.
    struct GroupCase {
        bool legacy;
        int group;
        int from;
        int to;
        int litOutside;  // a lit cell's column just outside the span
    };
    for (const GroupCase& c : {GroupCase{false, mark::kGroupSpecial, 120, 240, 118},
                               GroupCase{false, mark::kGroupOperator, 0, 75, 75},
                               GroupCase{true, mark::kGroupSpecial, 107, 245, 101},
                               GroupCase{true, mark::kGroupOperator, 0, 80, 80}}) {
        SCOPED_TRACE(c.group);
        c.legacy ? LoadLegacy() : LoadNew();
        // Light every strip cell, then clear the group.
        for (int code = 0; code < mark::kCount; ++code)
            if (code != mark::kError && code != mark::kConstant) m_lcd.SetMark(code, true);
        // E and K were left unlit above because the legacy layout draws them in the number panel,
        // not on the strip.
        m_lcd.ClearMarkGroup(c.group);
        for (int x = c.from; x < c.to; ++x) EXPECT_EQ(Strip(x, 5), kMarkBackground) << x;
        // Catches a clear that reaches too far. In the new layout column 118 is the last one of
        // the memory cell at 105, just before the special group's span starts at 120.
        EXPECT_NE(Strip(c.litOutside, 5), kMarkBackground);
    }
}

TEST_F(LcdMarksTest, RedrawAfterASkinChangeRelightsInTheFixedOrder) {
    LoadNew();
    // The braces set every state to false, so only the marks named below are on.
    MarkStates states{};
    states[mark::kTaxIncluded] = true;        // 税 at 150, 込 at 165
    states[mark::kTaxAmountExcluded] = true;  // later in the order: 税 at 165 wins
    states[mark::kMemory] = true;
    states[mark::kPercent] = true;  // not in the redraw order
    // Lit on the strip but absent from states, so the redraw must remove it.
    m_lcd.SetMark(opcode::kPlus, true);
    m_lcd.RedrawAllMarks(states);
    EXPECT_EQ(Strip(30), kMarkBackground) << "marks not in the states are gone";
    EXPECT_EQ(Strip(150), MarkColumnColour(140));
    // Tax included alone would put source column 155 here. Finding 140 proves that the tax amount
    // mark was drawn after it.
    EXPECT_EQ(Strip(165), MarkColumnColour(140));
    EXPECT_EQ(Strip(105), MarkColumnColour(80));
    // Percent is true in states and still stays dark, because the redraw passes over marks outside
    // its fixed order.
    EXPECT_EQ(Strip(60), kMarkBackground);
}

// Codes without a cell, negative ones included, must be accepted and leave the strip untouched.
TEST_F(LcdMarksTest, UnknownCodesDrawNothing) {
    LoadNew();
    for (int code : {-1, 0, 2, 42, 100, 2222}) m_lcd.SetMark(code, true);
    EXPECT_TRUE(StripBlank());
}

}  // namespace
}  // namespace nubra

// The tape window's rows, cursor and scrolling, read from the model the window draws.
#include "tape/tape_view.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "decimal/selectors.h"
#include "tests/support/case_text.h"

namespace nubra {
namespace {

// A separator and `lines` plus lines after it whose text is their index: the tape of a long
// addition. -1: the empty tape.
Tape NumberTape(int lines) {
    Tape tape;
    if (lines < 0) return tape;
    // The separator takes index 0, which the view does not show, so each later line's text equals
    // its index and a test can name the line it expects by number.
    tape.Append("", kCodeSeparator, kKindSeparator);
    for (int i = 1; i <= lines; ++i) tape.Append(std::to_string(i), opcode::kPlus, kKindPlain);
    return tape;
}

void AddLines(Tape& tape, int lines) {
    for (int i = 0; i < lines; ++i) tape.Append("7", opcode::kPlus, kKindPlain);
}

// start: the first index the view shows; 0 for the last page.
TapeView ViewAt(const Tape& tape, int rows, int start) {
    // SetRows comes first because Draw needs the row count to find the last page. The view is
    // always drawn there once before it moves to start, so each test begins with a view that has
    // already been drawn.
    TapeView view;
    view.SetRows(rows);
    view.Draw(tape, 0);
    if (start > 0) view.Draw(tape, start);
    return view;
}

// Turns the bar into an array so that one EXPECT_EQ compares and prints its five values together,
// in the order of the table's bar column.
std::array<int, 5> Bar(const TapeScrollBar& bar) {
    return {bar.min, bar.max, bar.position, bar.page, bar.needed ? 1 : 0};
}

// ---------------------------------------------------------------------------------------------
// Drawing: first index, drawn rows, scroll bar.

struct DrawCase {
    const char* name;
    int lines;  // after index 0; -1 for the empty tape
    // Rows the window has room for; above fifty they count as fifty.
    int rows;
    // Index wanted on the first row, or 0 for the last page.
    int position;
    int first;
    // Rows that hold a line; fewer than rows when the tape is short or the position is close to
    // its end.
    int drawn;
    std::array<int, 5> bar;  // min, max, position, page, needed
    int bottomOffset;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DrawCase. With it a failure prints the case name and not the bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* os) { test::WriteCase(os, c.name); }

class TapeViewDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(TapeViewDraw, ShowsTheseLinesAndSetsTheBar) {
    const DrawCase& c = GetParam();
    const Tape tape = NumberTape(c.lines);
    TapeView view;
    view.SetRows(c.rows);
    view.Draw(tape, c.position);
    EXPECT_EQ(view.FirstIndex(), c.first);
    EXPECT_EQ(view.DrawnRows(), c.drawn);
    EXPECT_EQ(Bar(view.ScrollBar()), c.bar);
    EXPECT_EQ(view.BottomOffset(), c.bottomOffset);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TapeViewDraw,
    ::testing::Values(
        DrawCase{"empty tape", -1, 10, 0, 1, 0, {0, 0, 0, 0, 0}, 0},
        DrawCase{"separator only", 0, 10, 0, 1, 0, {0, 0, 0, 0, 0}, 0},
        DrawCase{"one line", 1, 10, 0, 1, 1, {1, 1, 1, 1, 0}, 0},
        DrawCase{"short tape", 5, 10, 0, 1, 5, {1, 5, 1, 5, 0}, 0},
        DrawCase{"exactly fits", 10, 10, 0, 1, 10, {1, 10, 1, 10, 0}, 0},
        DrawCase{"one line too many", 11, 10, 0, 2, 10, {1, 11, 2, 10, 1}, 0},
        DrawCase{"long tape ends at the last line", 100, 10, 0, 91, 10, {1, 100, 91, 10, 1}, 0},
        DrawCase{"long tape from a position", 100, 10, 5, 5, 10, {1, 100, 5, 10, 1}, 86},
        DrawCase{"the last page from its position", 100, 10, 91, 91, 10, {1, 100, 91, 10, 1}, 0},
        DrawCase{"bar never past max - page + 1", 100, 10, 95, 95, 6, {1, 100, 91, 10, 1}, 0},
        DrawCase{"fifty rows", 100, 50, 0, 51, 50, {1, 100, 51, 50, 1}, 0},
        DrawCase{
            "more than fifty rows count as fifty", 100, 80, 0, 51, 50, {1, 100, 51, 50, 1}, 0}));

// ---------------------------------------------------------------------------------------------
// Refresh after the calculator added lines.

TEST(TapeViewRefresh, AutoScrollFollowsTheLastLine) {
    Tape tape = NumberTape(100);
    for (int start : {5, 0}) {
        SCOPED_TRACE(start);
        Tape grown = tape;
        TapeView view = ViewAt(grown, 10, start);
        AddLines(grown, 20);
        EXPECT_TRUE(view.Refresh(grown, 0));
        EXPECT_EQ(view.FirstIndex(), 111);
        EXPECT_EQ(view.BottomOffset(), 0);
        EXPECT_EQ(view.ScrollBar().max, 120);
    }
}

// The first index stays while the bar's range grows to 120. Rows 5 to 14 leave 120 - 14 = 106
// lines below. The view that stood on the last page stays at 91 too, and the 20 new lines are all
// below it.
TEST(TapeViewRefresh, WithoutAutoScrollAddedLinesDoNotMoveTheView) {
    struct Case {
        int start;
        int first;
        int bottomOffset;
    };
    for (const Case c : {Case{5, 5, 106}, Case{0, 91, 20}}) {
        SCOPED_TRACE(c.start);
        Tape tape = NumberTape(100);
        TapeView view = ViewAt(tape, 10, c.start);
        view.autoScroll = false;
        AddLines(tape, 20);
        view.Refresh(tape, 0);
        EXPECT_EQ(view.FirstIndex(), c.first);
        EXPECT_EQ(view.DrawnRows(), 10);
        EXPECT_EQ(view.BottomOffset(), c.bottomOffset);
        EXPECT_EQ(view.ScrollBar().max, 120);
        EXPECT_EQ(view.ScrollBar().position, c.first);
    }
}

// Keeping still applies only to a full view. Three lines in ten rows leave room, so two more are
// drawn at once and the first index stays 1. A view first drawn on an empty tape must also pick up
// the lines, or it would stay blank.
TEST(TapeViewRefresh, WithoutAutoScrollAViewWithRoomStillShowsNewLines) {
    Tape tape = NumberTape(3);
    TapeView view = ViewAt(tape, 10, 0);
    view.autoScroll = false;
    AddLines(tape, 2);
    view.Refresh(tape, 0);
    EXPECT_EQ(view.FirstIndex(), 1);
    EXPECT_EQ(view.DrawnRows(), 5);

    // The first lines on an empty tape show too.
    Tape empty;
    TapeView fresh = ViewAt(empty, 10, 0);
    fresh.autoScroll = false;
    empty.Append("", kCodeSeparator, kKindSeparator);
    AddLines(empty, 3);
    EXPECT_TRUE(fresh.Refresh(empty, 0));
    EXPECT_EQ(fresh.FirstIndex(), 1);
    EXPECT_EQ(fresh.DrawnRows(), 3);
}

// The position wins over autoScroll, which is still as a new view has it. Rows 37 to 46 are shown,
// so 100 - 46 = 54 lines are left below.
TEST(TapeViewRefresh, APositionPutsThatLineOnTheFirstRow) {
    const Tape tape = NumberTape(100);
    TapeView view = ViewAt(tape, 10, 0);
    EXPECT_TRUE(view.Refresh(tape, 37));
    EXPECT_EQ(view.FirstIndex(), 37);
    EXPECT_EQ(view.BottomOffset(), 54);
}

// ---------------------------------------------------------------------------------------------
// Scrolling by keys, the wheel and the bar: a tape of 100 lines in 10 rows.

struct ScrollCase {
    const char* name;
    int start;  // first index shown before; 0 for the last page
    int code;
    // Used by the kDragged rows; the others pass 0.
    int position;  // where the bar was dragged to
    // Lines one wheel step moves, copied into the view before Scroll.
    int wheelLines;
    // What Scroll must return: false when the view was already at that end and stays where it was.
    bool moved;
    int first;
    int bottomOffset;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { test::WriteCase(os, c.name); }

class TapeViewScroll : public ::testing::TestWithParam<ScrollCase> {};

// After every case, refused ones included, the bar's position and page together must not reach
// past its maximum, or the thumb would stand for lines the tape does not have.
TEST_P(TapeViewScroll, MovesTheViewOrRefuses) {
    const ScrollCase& c = GetParam();
    const Tape tape = NumberTape(100);
    TapeView view = ViewAt(tape, 10, c.start);
    view.wheelLines = c.wheelLines;
    EXPECT_EQ(view.Scroll(tape, c.code, c.position), c.moved);
    EXPECT_EQ(view.FirstIndex(), c.first);
    EXPECT_EQ(view.BottomOffset(), c.bottomOffset);
    const TapeScrollBar& bar = view.ScrollBar();
    EXPECT_LE(bar.position + bar.page - 1, bar.max);
}

using namespace tape_scroll;

// A page is the 10 rows and a wheel step is wheelLines, while the line keys move one line.
// Downwards the view stops at 91: from 88 a page would lead to 98. Upwards, 20 - 10 gives 10, but
// 10 - 10 gives 0, which is no shown line, so the view goes to 1. Dragging puts the given position
// on the first row: from 40 the rows end at 49 and 51 lines remain.
INSTANTIATE_TEST_SUITE_P(
    Table, TapeViewScroll,
    ::testing::Values(
        // From the last page towards the start.
        ScrollCase{"page up from the end", 0, kPageUp, 0, 1, true, 81, 10},
        ScrollCase{"line up from the end", 0, kUp, 0, 1, true, 90, 1},
        ScrollCase{"wheel 1 up", 0, kWheelUp, 0, 1, true, 90, 1},
        ScrollCase{"wheel 2 up", 0, kWheelUp, 0, 2, true, 89, 2},
        ScrollCase{"wheel 4 up", 0, kWheelUp, 0, 4, true, 87, 4},
        ScrollCase{"wheel 6 up", 0, kWheelUp, 0, 6, true, 85, 6},
        // At the end nothing moves further down.
        ScrollCase{"page down at the end", 0, kPageDown, 0, 1, false, 91, 0},
        ScrollCase{"line down at the end", 0, kDown, 0, 1, false, 91, 0},
        ScrollCase{"wheel down at the end", 0, kWheelDown, 0, 6, false, 91, 0},
        // At the top nothing moves further up.
        ScrollCase{"page up at the top", 1, kPageUp, 0, 1, false, 1, 90},
        ScrollCase{"line up at the top", 1, kUp, 0, 1, false, 1, 90},
        ScrollCase{"wheel up at the top", 1, kWheelUp, 0, 4, false, 1, 90},
        // From the top towards the end.
        ScrollCase{"line down from the top", 1, kDown, 0, 1, true, 2, 89},
        ScrollCase{"page down from the top", 1, kPageDown, 0, 1, true, 11, 80},
        ScrollCase{"wheel 1 down", 1, kWheelDown, 0, 1, true, 2, 89},
        ScrollCase{"wheel 2 down", 1, kWheelDown, 0, 2, true, 3, 88},
        ScrollCase{"wheel 4 down", 1, kWheelDown, 0, 4, true, 5, 86},
        ScrollCase{"wheel 6 down", 1, kWheelDown, 0, 6, true, 7, 84},
        ScrollCase{"page down stops at the end", 88, kPageDown, 0, 1, true, 91, 0},
        // A step towards the start that reaches the position goes to the top.
        ScrollCase{"page up shorter than the position", 20, kPageUp, 0, 1, true, 10, 81},
        ScrollCase{"page up past the top", 8, kPageUp, 0, 1, true, 1, 90},
        ScrollCase{"page up equal to the position", 10, kPageUp, 0, 1, true, 1, 90},
        ScrollCase{"wheel 6 equal to the position", 6, kWheelUp, 0, 6, true, 1, 90},
        // The bar dragged.
        ScrollCase{"bar dragged up", 0, kDragged, 40, 1, true, 40, 51},
        ScrollCase{"bar dragged to the top", 0, kDragged, 1, 1, true, 1, 90},
        ScrollCase{"bar dragged to the end", 40, kDragged, 91, 1, true, 91, 0}));

// Ten lines in ten rows are the limit: nothing is hidden, so every code must be refused, on the
// empty tape and on the separator alone as well. With 11 lines the last page starts at 2, so one
// line up is possible and leads to 1.
TEST(TapeViewScroll, NothingScrollsWhileEveryLineFits) {
    for (int lines : {-1, 0, 1, 5, 10}) {
        const Tape tape = NumberTape(lines);
        TapeView view = ViewAt(tape, 10, 0);
        for (int code : {kPageUp, kPageDown, kUp, kDown, kWheelUp, kWheelDown}) {
            SCOPED_TRACE(::testing::Message() << lines << " lines, code " << code);
            EXPECT_FALSE(view.Scroll(tape, code));
            EXPECT_EQ(view.FirstIndex(), 1);
        }
    }
    // One line more than the rows scrolls.
    const Tape tape = NumberTape(11);
    TapeView view = ViewAt(tape, 10, 0);
    EXPECT_TRUE(view.Scroll(tape, kUp));
    EXPECT_EQ(view.FirstIndex(), 1);
}

// ---------------------------------------------------------------------------------------------
// Cursor keys of the grid.

struct CursorCase {
    const char* name;
    int lines;
    int start;  // first index shown; 0 for the last page
    // Tape index of the selected line, 0 for no cursor.
    int cursor;
    int key;
    int cursorAfter;
    int firstAfter;
};

void PrintTo(const CursorCase& c, std::ostream* os) { test::WriteCase(os, c.name); }

class TapeViewCursor : public ::testing::TestWithParam<CursorCase> {};

// cursor is a public field set directly, so it can start outside the view. CursorRow gives 0 when
// the cursor line is not among the rows, which no key may leave behind.
TEST_P(TapeViewCursor, MovesTheCursorAndTheView) {
    const CursorCase& c = GetParam();
    const Tape tape = NumberTape(c.lines);
    TapeView view = ViewAt(tape, 10, c.start);
    view.cursor = c.cursor;
    view.CursorKey(tape, c.key);
    EXPECT_EQ(view.cursor, c.cursorAfter);
    EXPECT_EQ(view.FirstIndex(), c.firstAfter);
    if (c.cursorAfter > 0) {
        EXPECT_NE(view.CursorRow(), 0) << "the cursor stays in view";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TapeViewCursor,
    ::testing::Values(
        CursorCase{"up inside the view", 100, 0, 95, kUp, 94, 91},
        CursorCase{"down inside the view", 100, 0, 95, kDown, 96, 91},
        CursorCase{"up on the top row scrolls a line", 100, 0, 91, kUp, 90, 90},
        CursorCase{"down on the bottom row scrolls a line", 100, 50, 59, kDown, 60, 51},
        CursorCase{"down on the last line stays", 100, 0, 100, kDown, 100, 91},
        CursorCase{"up on the first line stays", 100, 1, 1, kUp, 1, 1},
        CursorCase{"page up", 100, 0, 95, kPageUp, 85, 81},
        CursorCase{"page down", 100, 50, 52, kPageDown, 62, 60},
        CursorCase{"page down past the last line", 100, 0, 95, kPageDown, 100, 91},
        CursorCase{"page down past the last line from higher up", 100, 85, 94, kPageDown, 100, 91},
        CursorCase{"page up past the first line", 100, 1, 5, kPageUp, 1, 1},
        CursorCase{"page up past the first line goes to the top", 100, 3, 5, kPageUp, 1, 1},
        // Outside the view the cursor first jumps in, then the key moves it on.
        CursorCase{"no cursor, up", 100, 0, 0, kUp, 90, 90},
        CursorCase{"no cursor, down", 100, 0, 0, kDown, 100, 91},
        CursorCase{"above the view, page down", 100, 50, 10, kPageDown, 69, 60},
        CursorCase{"below the view, page up", 100, 50, 80, kPageUp, 40, 40},
        CursorCase{"below the view, up", 100, 50, 80, kUp, 49, 49},
        // A tape that fits.
        CursorCase{"down on a short tape", 5, 0, 2, kDown, 3, 1},
        CursorCase{"down on the last line of a short tape", 5, 0, 5, kDown, 5, 1},
        CursorCase{"page down on a short tape", 5, 0, 2, kPageDown, 5, 1},
        CursorCase{"page up on a short tape", 5, 0, 4, kPageUp, 1, 1}));

// The tape here holds only its separator, which cannot be selected, so no key may put the cursor
// on index 0 + 1 or anywhere else.
TEST(TapeViewCursor, EmptyTapeHasNoCursor) {
    const Tape tape = NumberTape(0);
    TapeView view = ViewAt(tape, 10, 0);
    for (int key : {kUp, kDown, kPageUp, kPageDown}) {
        view.CursorKey(tape, key);
        EXPECT_EQ(view.cursor, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Clicks and bringing the cursor into view before an edit.

TEST(TapeViewClick, SelectsTheLineOfTheRow) {
    struct Case {
        const char* name;
        int lines;
        int start;
        int row;
        int cursor;
    };
    const Case cases[] = {
        {"scrolled tape", 100, 0, 3, 93},
        {"scrolled tape, row beyond fifty", 100, 0, 51, 91},
        {"scrolled tape at the top", 100, 1, 10, 10},
        {"one line more than the rows", 11, 0, 1, 2},
        {"exactly fits", 10, 0, 1, 1},
        {"short tape", 5, 0, 3, 3},
        {"short tape, empty row", 5, 0, 8, 8},
        {"short tape, row beyond fifty", 5, 0, 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tape tape = NumberTape(c.lines);
        TapeView view = ViewAt(tape, 10, c.start);
        // No case expects 4, so a click that left the cursor alone would show up as a failure.
        view.cursor = 4;
        view.ClickRow(tape, c.row);
        EXPECT_EQ(view.cursor, c.cursor);
    }
}

TEST(TapeViewEdit, TheCursorLineComesIntoView) {
    struct Case {
        const char* name;
        int start;
        int cursor;
        int first;
    };
    const Case cases[] = {
        {"above the view: first row", 0, 20, 20},
        {"below the view: bottom row", 1, 50, 41},
        {"past the last line: last page", 1, 101, 91},
        {"inside the view: stays", 50, 55, 50},
    };
    const Tape tape = NumberTape(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TapeView view = ViewAt(tape, 10, c.start);
        view.cursor = c.cursor;
        view.BringCursorIntoView(tape);
        EXPECT_EQ(view.FirstIndex(), c.first);
    }
}

// ---------------------------------------------------------------------------------------------
// The rows as drawn.

struct RowLine {
    // The fields come in the order of Append's arguments, and the plain pointer lets constexpr
    // lines be built from literals.
    const char* text;
    int code;
    int kind;
};

// Puts a separator at index 0, so the first line listed has index 1, the first index a view shows.
Tape TapeOf(std::initializer_list<RowLine> lines) {
    Tape tape;
    tape.Append("", kCodeSeparator, kKindSeparator);
    for (const RowLine& line : lines) tape.Append(line.text, line.code, line.kind);
    return tape;
}

// Reduces the rows to their tape indexes, with 0 for a row that holds no line, so that gaps and
// order show in one comparison.
std::vector<int> Indexes(const std::vector<TapeViewRow>& rows) {
    std::vector<int> indexes;
    for (const TapeViewRow& row : rows) indexes.push_back(row.index);
    return indexes;
}

TEST(TapeViewRows, LinesThenEmptyRowsWithCursorAndSettingColours) {
    const Tape tape = TapeOf({{"1234.5", opcode::kPlus, kKindPlain},
                              {"DIGIT:12 >>", kCodeSetting, kKindSetting},
                              {"300", opcode::kEquals, kKindMatched}});
    TapeView view = ViewAt(tape, 5, 0);
    view.cursor = 2;
    const std::vector<TapeViewRow> rows = view.VisibleRows(tape, kMakerSharp, false);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(Indexes(rows), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(rows[0].text, "1,234.5 ＋　 　");
    EXPECT_EQ(rows[1].text, "DIGIT:12 >>      ‥");
    EXPECT_EQ(rows[2].text, "300 ＝　 同");
    EXPECT_EQ(rows[3].text, "");
    EXPECT_FALSE(rows[0].setting);
    EXPECT_TRUE(rows[1].setting);
    EXPECT_TRUE(rows[1].cursor);
    EXPECT_FALSE(rows[0].cursor || rows[2].cursor);

    // A cursor past the last line highlights its empty row.
    view.cursor = 5;
    EXPECT_TRUE(view.VisibleRows(tape, kMakerSharp, false)[4].cursor);
}

TEST(TapeViewRows, AnAddLeavesAGapAtTheCursorRow) {
    // Short tape: the rows from the cursor down move one row down.
    const Tape shortTape = TapeOf({{"5", opcode::kMinus, kKindPlain},
                                   {"3", opcode::kPlus, kKindPlain},
                                   {"2", opcode::kPlus, kKindPlain},
                                   {"1", opcode::kEquals, kKindPlain}});
    TapeView view = ViewAt(shortTape, 8, 0);
    view.cursor = 2;
    const std::vector<TapeViewRow> rows = view.VisibleRows(shortTape, kMakerSharp, true, true);
    EXPECT_EQ(Indexes(rows), (std::vector<int>{1, 0, 2, 3, 4, 0, 0, 0}));
    EXPECT_TRUE(rows[1].cursor);
    EXPECT_EQ(rows[1].text, "");
    EXPECT_FALSE(rows[1].red);
    EXPECT_TRUE(rows[2].red) << "the line after the minus keeps its colour when moved down";
    EXPECT_FALSE(rows[3].red);

    // A full view loses its last line below the gap.
    const Tape tape = NumberTape(100);
    TapeView full = ViewAt(tape, 10, 0);
    full.cursor = 95;
    EXPECT_EQ(Indexes(full.VisibleRows(tape, kMakerSharp, false, true)),
              (std::vector<int>{91, 92, 93, 94, 0, 95, 96, 97, 98, 99}));
}

// ---------------------------------------------------------------------------------------------
// Two-colour display.

struct RedCase {
    // Owned strings and vectors, because RedCases builds the names and lists while it runs.
    std::string name;
    std::vector<RowLine> lines;
    // One value for each entry in lines; the separator the test adds at index 0 has none.
    std::vector<bool> red;
};

void PrintTo(const RedCase& c, std::ostream* os) { test::WriteCase(os, c.name); }

class TwoColour : public ::testing::TestWithParam<RedCase> {};

// Asks RedLines for indexes 1 to the number of lines, both included, which leaves out the
// separator. The tape is built by hand because TapeOf takes an initializer list and the case holds
// a vector.
TEST_P(TwoColour, RedLines) {
    const RedCase& c = GetParam();
    Tape tape;
    tape.Append("", kCodeSeparator, kKindSeparator);
    for (const RowLine& line : c.lines) tape.Append(line.text, line.code, line.kind);
    EXPECT_EQ(RedLines(tape, 1, static_cast<int>(c.lines.size())), c.red);
}

// Text 5 with a minus: black when it comes first, but it starts a run that makes the next amount
// red.
constexpr RowLine kMinusLine{"5", opcode::kMinus, kKindPlain};
constexpr RowLine kPlusLine{"3", opcode::kPlus, kKindPlain};

// Builds the table in code, so that one pattern can be repeated for many codes, with the code in
// the name to tell which one failed. Most cases put the code under test after kMinusLine and add
// kPlusLine behind it: the colour of that last line shows whether the run went on or ended.
std::vector<RedCase> RedCases() {
    std::vector<RedCase> cases;
    // Every amount after a "−" is taken away.
    for (int code : {opcode::kPercent, opcode::kMemoryPlus, opcode::kMemoryMinus, opcode::kPlus,
                     opcode::kMinus, opcode::kTimes, opcode::kDivide, opcode::kEquals}) {
        // The line's own code does not decide its colour. A plus or an equals here is red because
        // of the minus before it; its code matters for the line after it.
        cases.push_back({"amount after a minus, code " + std::to_string(code),
                         {kMinusLine, {"4", code, kKindPlain}},
                         {false, true}});
    }
    // Other lines after a "−" are black and end the run.
    for (const RowLine breaker :
         {RowLine{"8", kCodeTotal, kKindPlain}, RowLine{"8", kCodeTotalToGrandTotal, kKindMatched},
          RowLine{"8", kCodeSubtotal, kKindUnmarked},
          RowLine{"2024/03/05 07:08:09", kCodeDateTime, kKindDateTime},
          RowLine{"", kCodeSeparator, kKindSeparator}, RowLine{"", opcode::kClear, kKindPlain},
          RowLine{"0", error::kOverflow, kKindPlain}}) {
        // Both lines must be black: the breaker itself, and the plus after it, which would be red
        // if the run had gone on.
        cases.push_back({"code " + std::to_string(breaker.code) + " ends the run",
                         {kMinusLine, breaker, kPlusLine},
                         {false, false, false}});
    }
    // Setting lines and sign changes pass the state on.
    for (const RowLine passer :
         {RowLine{"DIGIT:12 >>", kCodeSetting, kKindSetting},
          RowLine{"40", opcode::kMemoryRecall, kKindSetting},
          RowLine{"0", kCodeSignPlus, kKindPlain}, RowLine{"0", kCodeSignMinus, kKindPlain}}) {
        // The passer stays black while the plus after it is red, so passing a run on and being red
        // are separate things.
        cases.push_back({"code " + std::to_string(passer.code) + " passes the run on",
                         {kMinusLine, passer, kPlusLine},
                         {false, false, true}});
    }
    // The second minus is red from the first and starts a new run itself, so the third line is red
    // as well.
    cases.push_back(
        {"minus after minus", {kMinusLine, kMinusLine, kPlusLine}, {false, true, true}});
    cases.push_back(
        {"plus ends the run", {kMinusLine, kPlusLine, kPlusLine}, {false, true, false}});
    // Tax-excluded lines are red by their own code, without any minus. The next two cases show
    // that they neither start a run, as the plus after one stays black, nor end one.
    cases.push_back(
        {"tax-excluded amount alone", {{"80", mark::kTaxAmountExcluded, kKindSetting}}, {true}});
    cases.push_back({"tax-excluded amount after plus",
                     {kPlusLine, {"80", mark::kTaxAmountExcluded, kKindSetting}, kPlusLine},
                     {false, true, false}});
    cases.push_back({"tax-excluded amount keeps the run",
                     {kMinusLine, {"80", mark::kTaxAmountExcluded, kKindSetting}, kPlusLine},
                     {false, true, true}});
    // Stays black even in the middle of a run, like other setting lines.
    cases.push_back({"tax-included amount is black",
                     {kMinusLine, {"80", mark::kTaxAmountIncluded, kKindSetting}},
                     {false, false}});
    return cases;
}

// GoogleTest registers these cases as Table/TwoColour, so the plain TwoColour tests below are a
// suite of their own and can share the name.
INSTANTIATE_TEST_SUITE_P(Table, TwoColour, ::testing::ValuesIn(RedCases()));

// The same plus line is red when the minus above it is drawn and black when the view starts on it.
// Colours are worked out from the first visible row, so scrolling by a line can change them.
TEST(TwoColour, TheRunStartsClearAtTheFirstDrawnRow) {
    const Tape tape = TapeOf({kMinusLine, kPlusLine, kPlusLine});
    TapeView fromTop = ViewAt(tape, 3, 1);
    EXPECT_TRUE(fromTop.VisibleRows(tape, kMakerSharp, true)[1].red);
    TapeView scrolled = ViewAt(tape, 2, 2);
    ASSERT_EQ(scrolled.FirstIndex(), 2);
    const std::vector<TapeViewRow> rows = scrolled.VisibleRows(tape, kMakerSharp, true);
    EXPECT_FALSE(rows[0].red) << "the minus above the view does not count";
    EXPECT_FALSE(rows[1].red);
}

// A red row is drawn twice: first its whole text, then redNumber in red, placed after the width of
// redPrefix. The prefix is empty for plain amounts and holds the TAX text for a tax line. The tape
// mixes both with an empty equals line and first-run lines, since each is rendered in its own way.
TEST(TwoColour, RedRowsRepaintTheirNumberOverTheRenderedText) {
    const Tape tape = TapeOf({{"1000", opcode::kMinus, kKindPlain},
                              {"1234.5", opcode::kPlus, kKindPlain},
                              {"80", mark::kTaxAmountExcluded, kKindSetting},
                              {"9", opcode::kMinus, kKindPlain},
                              {"", opcode::kEquals, kKindPlain},
                              {"1234", opcode::kMinus, kKindFirstRun},
                              {"5678", opcode::kPlus, kKindFirstRun}});
    TapeView view = ViewAt(tape, 10, 0);
    const std::vector<TapeViewRow> rows = view.VisibleRows(tape, kMakerSharp, true);

    EXPECT_FALSE(rows[0].red);
    EXPECT_TRUE(rows[1].red);
    EXPECT_EQ(rows[1].redPrefix, "");
    EXPECT_EQ(rows[1].redNumber, "1,234.5");
    EXPECT_TRUE(rows[2].red);
    EXPECT_EQ(rows[2].redPrefix, "…TAX ");
    EXPECT_EQ(rows[2].redNumber, "80");
    EXPECT_TRUE(rows[4].red);
    EXPECT_EQ(rows[4].redNumber, "") << "an empty line has no number to repaint";
    EXPECT_TRUE(rows[6].red);
    for (const TapeViewRow& row : rows) {
        if (!row.red) continue;
        SCOPED_TRACE(row.index);
        // Prefix and number together must be the exact start of the text, separators included. If
        // they differed by a byte, the red digits would land beside the black ones.
        EXPECT_EQ(row.text.substr(0, row.redPrefix.size() + row.redNumber.size()),
                  row.redPrefix + row.redNumber)
            << "the red number lies exactly over the black one";
    }

    // With the display off the same tape must give no red flag and no number, or a window that
    // only looks at redNumber would still paint it.
    for (const TapeViewRow& row : view.VisibleRows(tape, kMakerSharp, false)) {
        EXPECT_FALSE(row.red) << "two-colour display off";
        EXPECT_EQ(row.redNumber, "");
    }
}

}  // namespace
}  // namespace nubra

// The recalculation after an edit: the replayed lines, the result and notes, the first run
// kept, calculations still being entered handed back to the engine, and the messages.
#include "recalc/recalculation.h"

#include <gtest/gtest.h>

#include "decimal/decimal.h"
#include "tape/operation_codes.h"
#include "recalc/recalc_messages.h"
#include "tests/recalc/recalc_harness.h"

namespace nubra::test {
namespace {

// Lets an expected tape be written in its own order, replayed lines, notes, first run, with the
// notes taken from RecalcNotes.
Lines Join(std::initializer_list<Lines> pieces) {
    Lines all;
    for (const Lines& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

TEST(Recalculation, ChangedOperandGivesResultNotesAndFirstRun) {
    // With the grand total off, the first total carries kCodeTotal; with it on, as in the next
    // test, it is kCodeTotalToGrandTotal. The date setting adds the time line between the
    // selectors and the first-run heading.
    RecalcHarness h({.grandTotalOn = false, .autoDate = true});
    h.Press("100 + 200 =");
    const EditOutcome outcome = h.Change(2, "250", opcode::kEquals);
    EXPECT_FALSE(outcome.refused);
    EXPECT_EQ(outcome.result, kRecalcDone);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(h.TapeLines(), (Lines{
                                 {"100", opcode::kPlus, kKindPlain},
                                 {"250", opcode::kEquals, kKindUnmarked},
                                 {"350", kCodeTotal, kKindUnmarked},
                                 {"-------再計算------", 0, kKindRecalcInfo},
                                 {"SHARP DIGIT:14", 0, kKindRecalcInfo},
                                 {"Rs:CT Dc:F", 0, kKindRecalcInfo},
                                 {"2024/03/05 07:08:09", 0, kKindRecalcInfo},
                                 {"------初回計算-----", 0, kKindRecalcInfo},
                                 {"300", kCodeTotal, kKindFirstRun},
                             }));
}

TEST(Recalculation, SecondRunKeepsTheFirstRunTotal) {
    RecalcHarness h;
    h.Press("100 + 200 =");
    ASSERT_EQ(h.Change(2, "250", opcode::kEquals).result, kRecalcDone);
    ASSERT_EQ(h.Change(1, "10", opcode::kPlus).result, kRecalcDone);
    // The totals go 300, 350, 260. The 350 leaves no trace: the second run replaces the result and
    // notes of the first, and the first-run section still holds the 300 that was typed originally.
    EXPECT_EQ(h.TapeLines(), Join({{{"10", opcode::kPlus, kKindUnmarked},
                                    {"250", opcode::kEquals, kKindUnmarked},
                                    {"260", kCodeTotal, kKindUnmarked}},
                                   RecalcNotes(),
                                   {{"300", kCodeTotalToGrandTotal, kKindFirstRun}}}));
}

// A zero total typed with a sign, shown padded, is kept in the first run as the 0 it is.
TEST(Recalculation, FirstRunKeepsAZeroTotalUnsigned) {
    RecalcHarness h;
    h.engine.SetDecimalMode(1);
    h.Press("0 pm =");
    const Tape& tape = h.GetTape();
    // Searched from the end so that the test does not depend on how many lines the sign key
    // writes. If no = line is found, the search stops at 0, the separator.
    int equalsLine = tape.LastIndex();
    while (equalsLine > 0 && tape.Line(equalsLine).code != opcode::kEquals) --equalsLine;
    ASSERT_EQ(h.Change(equalsLine, "0", opcode::kPlus).result, kRecalcDone);
    EXPECT_EQ(h.TapeLines().back(), (Line{"0", kCodeTotalToGrandTotal, kKindFirstRun}));
}

TEST(Recalculation, CalculationClosedByAClearGetsASubtotal) {
    struct Case {
        int maker;
        const char* keys;
        const char* clearNote;  // the first run's clear slot, "" when none
    };
    // The clear note depends on maker and key: a plain C leaves none on SHARP but a grand total
    // note on CASIO, and CA on SHARP notes grand total and memory together.
    const Case cases[] = {
        {kMakerSharp, "2 + 3 + c", ""},
        {kMakerCasio, "2 + 3 + c", "GTｸﾘｱ"},
        {kMakerSharp, "2 + 3 + ca", "GTｸﾘｱ Mｸﾘｱ"},
        {kMakerCasio, "2 + 3 + mc c", "GTｸﾘｱ Mｸﾘｱ"},  // notes joined as CA writes them
    };
    for (const Case& c : cases) {
        RecalcHarness h({.makerStyle = c.maker});
        h.Press(c.keys);
        ASSERT_EQ(h.Change(2, "4", opcode::kPlus).result, kRecalcDone) << c.keys;
        Lines firstRun = {{"式ｸﾘｱ", 0, kKindFirstRun}};
        if (*c.clearNote != '\0') firstRun.push_back({c.clearNote, 0, kKindFirstRun});
        EXPECT_EQ(h.TapeLines(), Join({{{"2", opcode::kPlus, kKindPlain},
                                        {"4", opcode::kPlus, kKindUnmarked},
                                        {"6", kCodeSubtotal, kKindUnmarked}},
                                       RecalcNotes(c.maker),
                                       firstRun}))
            << c.keys;
        EXPECT_EQ(h.engine.GetCheck().lastCode, 0) << "a clear was replayed: " << c.keys;
    }
}

// The tax key writes three lines (base, tax, price) before its result 1080 enters the sum.
// Replaying them as operands would spoil the total; the replay starts at 1080 and gives 1080 + 30
// = 1110.
TEST(Recalculation, SettingLinesInsideACalculationAreNotReplayed) {
    RecalcHarness h;
    h.Press("1000 taxin + 20 =");
    // separator, base, tax, price, 1080 +, 20 =, total
    ASSERT_EQ(h.GetTape().Line(5).code, opcode::kEquals);
    ASSERT_EQ(h.Change(5, "30", opcode::kEquals).result, kRecalcDone);
    const Lines lines = h.TapeLines();
    ASSERT_GE(lines.size(), 3u);
    // The tax lines ahead of it are gone, so 1080 has moved up from index 4 to index 1, the first
    // line TapeLines returns.
    EXPECT_EQ(lines[0], (Line{"1080", opcode::kPlus, kKindPlain}));
    EXPECT_EQ(lines[1], (Line{"30", opcode::kEquals, kKindUnmarked}));
    EXPECT_EQ(lines[2], (Line{"1110", kCodeTotal, kKindUnmarked}));
    for (const Line& line : lines) EXPECT_NE(line.kind, kKindSetting) << line;
}

TEST(Recalculation, DivisionByAZeroLineIsUndone) {
    RecalcHarness h;
    h.Press("8 / 2 = 8 / 2 =");  // the second calculation is marked " 同"
    const Lines before = h.TapeLines();
    ASSERT_EQ(h.GetTape().Line(6).kind, kKindMatched);
    const EditOutcome outcome = h.Change(6, "0", opcode::kEquals);
    EXPECT_EQ(outcome.result, kRecalcOverflow);
    EXPECT_EQ(outcome.message, "2" + std::string(kMessageOverflowAtLine));
    EXPECT_EQ(h.TapeLines(), before) << "text, code and kind come back";
}

// In the first case no line on the tape is zero. The divisor becomes 0 inside the percent step, as
// a mark-up by 100 % divides by 100 - 100, so looking for a zero operand would miss it; the flag
// raised by the division has to be noticed.
TEST(Recalculation, DivideByZeroInsideOperateStopsTheCalculation) {
    struct Case {
        int maker;
        const char* keys;
        int index;
        const char* text;
        int code;
    };
    const Case cases[] = {
        {kMakerCasio, "50 + 20 %", 2, "100", opcode::kPercent},  // mark-up by 100 %
        {kMakerCasio, "50 - 20 %", 2, "0", opcode::kPercent},    // rate of change against 0
    };
    for (const Case& c : cases) {
        RecalcHarness h({.makerStyle = c.maker});
        h.Press(c.keys);
        const Lines before = h.TapeLines();
        const EditOutcome outcome = h.Change(c.index, c.text, c.code);
        EXPECT_EQ(outcome.result, kRecalcOverflow) << c.keys;
        EXPECT_EQ(h.TapeLines(), before) << c.keys;
        EXPECT_FALSE(CurrentDecimalLimits().divideByZero) << "the flag is taken: " << c.keys;
        // An unrelated sum on the same engine shows that neither the error state nor the flag
        // leaks into the next calculation.
        h.Press("3 + 4 =");
        EXPECT_EQ(h.engine.Registers().errorState, 0) << c.keys;
        EXPECT_EQ(h.Display(), "7") << c.keys;
    }
}

TEST(Recalculation, NegativeZeroDivisorOnTheTapeStopsTheCalculation) {
    RecalcHarness h;
    h.Press("8 / 2 =");
    h.engine.GetTape().MutableLine(2)->SetText("-0");  // as no key writes it, but a tape may hold
    // Taken after the text is set, so "-0" is expected to stay. RecalculateAtCursor is called
    // directly, with no edit to take back; what must not remain is anything the stopped replay
    // wrote.
    const Lines before = h.TapeLines();
    const RecalcOutcome outcome = RecalculateAtCursor(h.engine, 2, FixedTime());
    EXPECT_EQ(outcome.result, kRecalcOverflow);
    EXPECT_EQ(h.TapeLines(), before);
    EXPECT_FALSE(CurrentDecimalLimits().divideByZero);
}

// These results differ from an overflow, which puts the old line back: here the % line stays on
// the tape and the user gets a message.
TEST(Recalculation, SharpPercentMessagesLeaveTheEditInPlace) {
    struct Case {
        int index;
        int result;
        std::string_view message;
    };
    const Case cases[] = {
        {1, kRecalcSharpPercentOnly, kMessageSharpPercentOnly},    // % without a number first
        {2, kRecalcSharpAddOnPercent, kMessageSharpAddOnPercent},  // 50 + then % alone
    };
    for (const Case& c : cases) {
        RecalcHarness h;
        h.Press("50 + 20 =");
        // Empty text stands for a % without a number of its own. At index 1 nothing comes before
        // it; at index 2 it follows 50 +.
        const EditOutcome outcome = h.Change(c.index, "", opcode::kPercent);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(h.GetTape().Line(c.index).code, opcode::kPercent) << "the edit stays";
        // The four lines are the separator, 50, the edited line and the old total. A finished
        // recalculation would have added notes.
        EXPECT_EQ(h.GetTape().Count(), 4) << "nothing recalculated";
    }
}

// The two totals tell the cases apart. After a first % line the calculation stops, so the 20 is
// copied but not added and the total is 0; after an empty + line it goes on, and 0 + 20 gives 20.
TEST(Recalculation, FirstLineEdgeCases) {
    struct Case {
        const char* text;
        int code;
        Lines replayed;  // the lines before the notes
    };
    const Case cases[] = {
        // SHARP: a first % line starts from 0; the calculation stops there.
        {"50",
         opcode::kPercent,
         {{"50", opcode::kPercent, kKindUnmarked},
          {"20", opcode::kEquals, kKindPlain},
          {"0", kCodeTotal, kKindUnmarked}}},
        // An operator on an empty display starts from 0, not from an empty number.
        {"",
         opcode::kPlus,
         {{"", opcode::kPlus, kKindUnmarked},
          {"20", opcode::kEquals, kKindPlain},
          {"20", kCodeTotal, kKindUnmarked}}},
    };
    for (const Case& c : cases) {
        RecalcHarness h;
        h.Press("50 + 20 =");
        ASSERT_EQ(h.Change(1, c.text, c.code).result, kRecalcDone) << c.text;
        Lines lines = h.TapeLines();
        // Cuts off the notes, which this test does not compare. A tape that came out too short
        // would be padded with empty lines and fail the comparison.
        lines.resize(c.replayed.size());
        EXPECT_EQ(lines, c.replayed) << c.text;
    }
}

TEST(Recalculation, LinesAfterTheEqualsLineAreCopiedWithANote) {
    RecalcHarness h;
    h.Press("100 + 200 + 300 =");
    ASSERT_EQ(h.Change(2, "200", opcode::kEquals).result, kRecalcDone);
    const Lines lines = h.TapeLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], (Line{"100", opcode::kPlus, kKindPlain}));
    EXPECT_EQ(lines[1], (Line{"200", opcode::kEquals, kKindUnmarked}));
    EXPECT_EQ(lines[2], (Line{"300", opcode::kEquals, kKindPlain}));
    EXPECT_EQ(lines[3], (Line{"300", kCodeTotal, kKindUnmarked})) << "the sum at the = line";
    EXPECT_EQ(lines[4], (Line{"-------再計算------", 0, kKindRecalcInfo}));
    // The number in the note is the line within the calculation at which the replay ended, here
    // the edited = line.
    EXPECT_EQ(lines[5], (Line{"※計算終了行:2", 0, kKindRecalcInfo}));
}

// Clearing the tape does not clear the engine, which still holds 2 + 3 = 5, so the typed total is
// 9 and the tape starts with a continuation marker. A recalculation has only the lines on the
// tape: it gives 5, not 5 + 5 = 10, and the note tells the reader why.
TEST(Recalculation, ContinuationMarkerBecomesANote) {
    RecalcHarness h;
    h.Press("2 + 3 +");
    h.engine.ClearTape();
    h.Press("4 =");
    ASSERT_EQ(h.GetTape().Line(2).code, opcode::kEquals);
    ASSERT_EQ(h.Change(2, "5", opcode::kEquals).result, kRecalcDone);
    const Lines lines = h.TapeLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], (Line{"", kCodeContinuation, kKindSetting}));
    EXPECT_EQ(lines[1], (Line{"5", opcode::kEquals, kKindUnmarked}));
    EXPECT_EQ(lines[2], (Line{"5", kCodeTotal, kKindUnmarked}));
    EXPECT_EQ(lines[4], (Line{"※途中からの再計算", 0, kKindRecalcInfo}));
    EXPECT_EQ(lines.back(), (Line{"9", kCodeTotalToGrandTotal, kKindFirstRun}));
}

// With no = and nothing after it, the calculation is still being entered. Instead of a total and
// notes, the recalculation loads its result into the engine: display, accumulator, pending
// operator, label and lit operator mark have to agree, or the next key would work on the old 300.
TEST(Recalculation, OpenCalculationIsHandedBackToTheEngine) {
    RecalcHarness h;
    h.Press("100 + 200 +");
    ASSERT_EQ(h.Change(2, "250", opcode::kPlus).result, kRecalcDone);
    const EngineRegisters& r = h.engine.Registers();
    EXPECT_EQ(h.Display(), "350");
    EXPECT_EQ(r.accumulator, "350");
    EXPECT_EQ(r.pendingOperator, opcode::kPlus);
    EXPECT_FALSE(r.entryMade) << "the result is shown, no entry is in progress";
    EXPECT_EQ(h.engine.InputLabel(), "250");
    EXPECT_TRUE(r.MarkLit(opcode::kPlus));

    h.Press("50 =");
    EXPECT_EQ(h.Display(), "400");
    // The engine went on from 350 + 50, and the total is its own: plain and counted into the grand
    // total, with no first-run section on the tape.
    EXPECT_EQ(h.TapeLines(), (Lines{{"100", opcode::kPlus, kKindPlain},
                                    {"250", opcode::kPlus, kKindUnmarked},
                                    {"50", opcode::kEquals, kKindPlain},
                                    {"400", kCodeTotalToGrandTotal, kKindPlain}}));
}

// Two things are checked. The value is cut to 14 digits, so 1 / 6 becomes 0.1666666666666 and the
// sign line makes it negative. The pending operator comes from the 6 + line, although the sign
// line stands after it.
TEST(Recalculation, HandOverFitsTheValueAndSkipsSignLines) {
    RecalcHarness h;
    h.Press("1 / 3 + pm");  // chain result -0.333... with its sign changed on the tape
    ASSERT_EQ(h.GetTape().Line(3).code, kCodeSignMinus);
    ASSERT_EQ(h.Change(2, "6", opcode::kPlus).result, kRecalcDone);
    EXPECT_EQ(h.engine.Registers().accumulator, "-0.1666666666666");
    EXPECT_EQ(h.engine.Registers().pendingOperator, opcode::kPlus) << "not the sign line's code";
    h.Press("1 =");
    // 1 - 0.1666666666666 is exactly 0.8333333333334. Digits kept beyond the fourteenth would make
    // the last one a 3.
    EXPECT_EQ(h.Display(), "0.8333333333334");
}

TEST(Recalculation, CalculationWithoutTotalThatAnotherFollowsIsNotHandedOver) {
    RecalcHarness h;
    h.Press("5 / 0 + c 1 + 2 =");  // the error ends the first calculation; C starts anew
    ASSERT_EQ(h.GetTape().Line(3).code, error::kDivideByZero);
    // With the zero replaced, 5 / 2 gives 2.5. The old error line is carried along without
    // stopping the replay, and with no = line the result is a subtotal.
    ASSERT_EQ(h.Change(2, "2", opcode::kPlus).result, kRecalcDone);
    const Lines lines = h.TapeLines(1);
    EXPECT_EQ(lines[0], (Line{"5", opcode::kDivide, kKindPlain}));
    EXPECT_EQ(lines[1], (Line{"2", opcode::kPlus, kKindUnmarked}));
    EXPECT_EQ(lines[2], (Line{"0", error::kDivideByZero, kKindPlain}));
    EXPECT_EQ(lines[3], (Line{"2.5", kCodeSubtotal, kKindUnmarked}));
    // Unlike the open calculation above, this one is followed by another, whose result 3 the
    // engine holds. Handing over 2.5 with a pending + would overwrite it.
    EXPECT_EQ(h.Display(), "3") << "the engine keeps its own calculation";
    EXPECT_EQ(h.engine.Registers().pendingOperator, 0);
}

// The settings were made between the two operands. They move above the first one, in the opposite
// order to that in which they were set, and the sum of 100 and 250 goes on as an open calculation.
TEST(Recalculation, OpenCalculationMovesItsSettingsToTheTop) {
    RecalcHarness h;
    h.Press("100 +");
    h.engine.SetDigits(12);
    h.engine.SetAnswerCheck(false);
    h.Press("200 +");
    ASSERT_EQ(h.GetTape().Line(4).code, opcode::kPlus);
    ASSERT_EQ(h.Change(4, "250", opcode::kPlus).result, kRecalcDone);
    EXPECT_EQ(h.TapeLines(), (Lines{{"ｱﾝｻｰﾁｪｯｸ:OFF >>", kCodeSetting, kKindSetting},
                                    {"DIGIT:12 >>", kCodeSetting, kKindSetting},
                                    {"100", opcode::kPlus, kKindPlain},
                                    {"250", opcode::kPlus, kKindUnmarked}}));
    h.Press("50 =");
    EXPECT_EQ(h.Display(), "400");
}

TEST(Recalculation, ContinuedOpenCalculationKeepsOneNoteAndTheTaxRateLine) {
    RecalcHarness h;
    h.Press("2 + 3 +");
    h.engine.ClearTape();
    // Written straight to the tape, so the line is there without a tax key having been pressed.
    h.engine.GetLineWriter().AppendLine("税:8% 2:10% >>", kCodeSetting);
    h.Press("4 +");
    const int four = h.GetTape().Count() - 1;
    ASSERT_EQ(h.Change(four, "5", opcode::kPlus).result, kRecalcDone);
    // The index is taken from the end again, because the first recalculation may have moved the
    // operand. Recalculating twice must not add the continuation note a second time.
    ASSERT_EQ(h.Change(h.GetTape().Count() - 1, "6", opcode::kPlus).result, kRecalcDone);
    EXPECT_EQ(h.TapeLines(), (Lines{{"※途中からの再計算", kCodeSetting, kKindSetting},
                                    {"税:8% 2:10% >>", kCodeSetting, kKindSetting},
                                    {"", kCodeContinuation, kKindSetting},
                                    {"6", opcode::kPlus, kKindUnmarked}}));
}

// The counterpart of the open calculation, whose settings go to the top: once = has closed it, the
// setting line ends up in the first run, with its code kept and its kind changed.
TEST(Recalculation, SettingLineWithoutKeywordIsKeptInTheFirstRun) {
    RecalcHarness h;
    h.Press("100 +");
    h.engine.SetAnswerCheck(false);
    h.Press("200 =");
    ASSERT_EQ(h.Change(3, "250", opcode::kEquals).result, kRecalcDone);
    const Lines lines = h.TapeLines();
    EXPECT_EQ(lines.back(), (Line{"ｱﾝｻｰﾁｪｯｸ:OFF >>", kCodeSetting, kKindFirstRun}));
}

TEST(Recalculation, NothingToShowGivesResultOne) {
    RecalcHarness h;
    EXPECT_EQ(RecalculateAtCursor(h.engine, 1, FixedTime()).result, kRecalcNoLine);
    h.Press("1 + 2 =");
    for (int cursor : {0, -3, 5, 1000}) {
        EXPECT_EQ(RecalculateAtCursor(h.engine, cursor, FixedTime()).result, kRecalcNoLine)
            << cursor;
    }
}

}  // namespace
}  // namespace nubra::test

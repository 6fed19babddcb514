// The commit of a tape edit: what is refused, how the text is normalised, the delete of the
// only line of a calculation, and the undo when the recalculation overflows.
#include <gtest/gtest.h>

#include "platform/number_text.h"
#include "recalc/edit_rules.h"
#include "recalc/recalc_messages.h"
#include "recalc/recalculation.h"
#include "tests/recalc/recalc_harness.h"

namespace nubra::test {
namespace {

TEST(EditCommit, TextsThatAreNotNumbersAreRefused) {
    const char* texts[] = {"abc",
                           "1.2.3",
                           "--5",
                           "+",
                           "-",
                           "1e3",
                           "12 34",
                           "123456789012345",
                           "-123456789012345",
                           "1234567890123.45"};
    for (const char* text : texts) {
        RecalcHarness h;
        h.Press("100 + 200 =");
        const Lines before = h.TapeLines();
        const EditOutcome outcome = h.Change(2, text, opcode::kEquals);
        EXPECT_TRUE(outcome.refused) << text;
        EXPECT_EQ(outcome.message, kMessageInvalidNumber) << text;
        EXPECT_EQ(h.TapeLines(), before) << text;
    }
}

TEST(EditCommit, NumberFieldTakesTheDigitsAndOneSignAndPoint) {
    EXPECT_TRUE(IsEditNumberText("12345678901234", 14));
    EXPECT_TRUE(IsEditNumberText("-1234567890123.4", 14));
    EXPECT_FALSE(IsEditNumberText("123456789", 8));
    EXPECT_TRUE(IsEditNumberText("", 8)) << "an operator without a number";
    EXPECT_TRUE(IsEditNumberText(" 12 ", 8)) << "surrounding blanks do not count";
}

TEST(EditCommit, TextIsNormalised) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {{"+007.50", "7.5"}, {" 12 ", "12"},  {"-.5", "-0.5"}, {".", "0"},
                          {"-0", "0"},        {"-0.00", "0"},  {"250.", "250"}, {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(NormaliseEditText(c.typed), c.stored) << c.typed;
    }
    RecalcHarness h;
    h.Press("100 + 200 =");
    ASSERT_EQ(h.Change(2, "+0250.00", opcode::kEquals).result, kRecalcDone);
    EXPECT_EQ(h.GetTape().Line(2).Text(), "250");
    EXPECT_EQ(h.GetTape().Line(3).Text(), "350");
}

TEST(EditCommit, EditsTheWindowDoesNotOfferAreRefusedSilently) {
    struct Case {
        const char* what;
        EditAction action;
        int index;
        int code;
    };
    // 100 + 200 = then 5 + 6 + still being entered: lines 1..3, separator 4, lines 5 and 6.
    const Case cases[] = {
        {"index 0", EditAction::kChange, 0, opcode::kPlus},
        {"past the last line", EditAction::kAdd, 7, opcode::kPlus},
        {"negative index", EditAction::kDelete, -1, 0},
        {"change of a total", EditAction::kChange, 3, opcode::kPlus},
        {"delete of a total", EditAction::kDelete, 3, 0},
        {"change of a separator", EditAction::kChange, 4, opcode::kPlus},
        {"= in the calculation being entered", EditAction::kChange, 6, opcode::kEquals},
        {"% added to the calculation being entered", EditAction::kAdd, 5, opcode::kPercent},
    };
    for (const Case& c : cases) {
        RecalcHarness h;
        h.Press("100 + 200 = 5 + 6 +");
        const Lines before = h.TapeLines(0);
        const EditOutcome outcome =
            CommitEdit(h.engine, {c.action, c.index, "7", c.code}, FixedTime());
        EXPECT_TRUE(outcome.refused) << c.what;
        EXPECT_EQ(outcome.message, "") << c.what;
        EXPECT_EQ(h.TapeLines(0), before) << c.what;
    }
}

TEST(EditCommit, FinishedCalculationTakesEqualsAndPercent) {
    RecalcHarness h;
    h.Press("100 + 200 = 5 + 6 +");
    const EditOutcome outcome = h.Change(1, "100", opcode::kEquals);
    EXPECT_FALSE(outcome.refused);
    EXPECT_EQ(outcome.result, kRecalcDone);
}

TEST(EditCommit, AddIsOfferedBeforeAnyLine) {
    RecalcHarness h;
    h.Press("100 + 200 =");
    const EditOutcome outcome = h.Add(3, "5", opcode::kPlus);  // before the total line
    EXPECT_FALSE(outcome.refused);
    EXPECT_EQ(outcome.result, kRecalcDone);
    const Lines lines = h.TapeLines();
    EXPECT_EQ(lines[2], (Line{"5", opcode::kPlus, kKindUnmarked})) << "copied after the = line";
    EXPECT_EQ(lines[3], (Line{"300", kCodeTotal, kKindUnmarked}));
}

TEST(EditCommit, AddAndDeleteRecalculate) {
    RecalcHarness h;
    h.Press("100 + 200 =");
    ASSERT_EQ(h.Add(2, "50", opcode::kPlus).result, kRecalcDone);
    EXPECT_EQ((Line{"50", opcode::kPlus, kKindUnmarked}), h.TapeLines()[1]);
    EXPECT_EQ(h.GetTape().Line(4).Text(), "350");

    ASSERT_EQ(h.Delete(1).result, kRecalcDone);
    const Lines lines = h.TapeLines();
    EXPECT_EQ(lines[0], (Line{"50", opcode::kPlus, kKindUnmarked}));
    EXPECT_EQ(lines[1], (Line{"200", opcode::kEquals, kKindPlain}));
    EXPECT_EQ(lines[2], (Line{"250", kCodeTotal, kKindUnmarked}));
    EXPECT_EQ(lines.back(), (Line{"300", kCodeTotalToGrandTotal, kKindFirstRun}))
        << "the first run is still the one typed";
}

TEST(EditCommit, DeletingTheLastLineOfTheTapeRecalculatesItsCalculation) {
    RecalcHarness h;
    h.Press("100 + 200 + 300 +");
    ASSERT_EQ(h.Delete(3).result, kRecalcDone);
    EXPECT_EQ(h.GetTape().Count(), 3);
    EXPECT_EQ(h.engine.Registers().accumulator, "300");
}

TEST(EditCommit, DeletingTheOnlyLineLeavesAZero) {
    RecalcHarness h;
    h.Press("100 +");
    h.engine.SetDigits(12);  // a setting line does not count as a line of the calculation
    ASSERT_EQ(h.Delete(1).result, kRecalcDone);
    EXPECT_EQ(h.TapeLines(), (Lines{{"DIGIT:12 >>", kCodeSetting, kKindSetting},
                                    {"0", opcode::kPlus, kKindUnmarked}}));
    EXPECT_EQ(h.engine.Registers().accumulator, "0");
}

TEST(EditCommit, OverflowTakesEveryKindOfEditBack) {
    struct Case {
        const char* keys;
        EditAction action;
        int index;
        const char* text;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"8 / 2 =", EditAction::kAdd, 2, "0", opcode::kDivide, "2行目でオーバーフローします。"},
        {"6 / 2 * 0 =", EditAction::kDelete, 2, "", 0, "2行目でオーバーフローします。"},
        {"99999999999999 + 0 =", EditAction::kChange, 2, "9", opcode::kEquals,
         "2行目でオーバーフローします。"},
        {"8 / 2 = 8 / 2 =", EditAction::kChange, 6, "0", opcode::kEquals,
         "2行目でオーバーフローします。"},
    };
    for (const Case& c : cases) {
        RecalcHarness h;
        h.Press(c.keys);
        const Lines before = h.TapeLines(0);
        const EngineRegisters registers = h.engine.Registers();
        const EditOutcome outcome =
            CommitEdit(h.engine, {c.action, c.index, c.text, c.code}, FixedTime());
        EXPECT_FALSE(outcome.refused) << c.keys;
        EXPECT_EQ(outcome.result, kRecalcOverflow) << c.keys;
        EXPECT_EQ(outcome.message, c.message) << c.keys;
        EXPECT_EQ(h.TapeLines(0), before) << c.keys;
        EXPECT_EQ(h.engine.Registers().accumulator, registers.accumulator) << c.keys;
    }
}

}  // namespace
// The operator still waiting on the display after an edit closed the calculation (the tax lines
// that opened it are not counted as keyed, so = was offered) replaces no note of the
// recalculation: the notes keep their code and every operand line still holds a number.
TEST(EditCommit, OperatorAfterAClosingEditLeavesTheNotesAlone) {
    RecalcHarness h;
    h.Press("ca sqrt taxin taxin 0 /");
    const int last = h.GetTape().LastIndex();
    ASSERT_EQ(h.GetTape().Line(last).code, opcode::kDivide);
    ASSERT_EQ(h.Change(last, "7", opcode::kEquals).result, kRecalcDone);
    h.Press("+");
    const Tape& tape = h.GetTape();
    for (int i = 0; i < tape.Count(); ++i) {
        const TapeLine& line = tape.Line(i);
        if (line.kind == kKindRecalcInfo || line.kind == kKindFirstRun) {
            EXPECT_FALSE(IsOperator(line.code)) << i << " " << line.Text();
        }
        if (IsOperator(line.code)) {
            EXPECT_TRUE(line.Text().empty() || IsNumberText(line.Text())) << i << " " << line.Text();
        }
    }
}

}  // namespace nubra::test

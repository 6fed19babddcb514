// The check over whole calculations: a calculation typed again is marked line by line.
#include <gtest/gtest.h>

#include "decimal/selectors.h"
#include "tape/line_render.h"
#include "tests/tape/writer_fixture.h"

namespace nubra::testing {
namespace {

std::vector<int> KindsFrom(const Tape& tape, int from) {
    std::vector<int> kinds;
    for (const Line& line : LinesOf(tape, from)) kinds.push_back(line.kind);
    return kinds;
}

using Kinds = std::vector<int>;
constexpr int kM = kKindMatched;
constexpr int kP = kKindPlain;

TEST_F(WriterTest, SameCalculationTwiceMarksEveryLineOfTheSecond) {
    Calculation("2", opcode::kPlus, "3", "5");
    Calculation("2", opcode::kPlus, "3", "5");
    EXPECT_EQ(KindsFrom(tape, 0), (Kinds{kKindSeparator, kP, kP, kP, kKindSeparator, kM, kM, kM}));
    EXPECT_EQ(RenderLine(tape.Line(5), kMakerSharp), "2 ＋　 同");
    EXPECT_EQ(RenderLine(tape.Line(1), kMakerSharp), "2 ＋　 　");
}

TEST_F(WriterTest, DifferentCalculationMarksOnlyTheLinesThatAgree) {
    Calculation("2", opcode::kPlus, "3", "5");
    Calculation("2", opcode::kPlus, "4", "6");
    EXPECT_EQ(KindsFrom(tape, 5), (Kinds{kM, kP, kP}));
    Calculation("2", opcode::kMinus, "4", "-2");
    // Compared with 2 + 4 = 6: the first operator differs, 4 = agrees, and -2 is not 6. A miss
    // does not stop a later line from matching.
    EXPECT_EQ(KindsFrom(tape, 9), (Kinds{kP, kM, kP}))
        << "compared with the calculation just before";
}

TEST_F(WriterTest, MarksAcrossDateLinesAndASettingChangedInTheReference) {
    host.autoDateOn = true;
    Operand("2", opcode::kPlus);
    writer.AppendLine("DIGIT:10 >>", kCodeSetting);
    Operand("3", opcode::kEquals);
    Result("5", opcode::kEquals);
    // Count() is the index the next separator will take, so the first operand lands one further
    // on.
    const int second = tape.Count() + 1;
    Calculation("2", opcode::kPlus, "3", "5");
    EXPECT_EQ(KindsFrom(tape, second), (Kinds{kM, kM, kM, kKindDateTime}));
}

TEST_F(WriterTest, OperatorChangedInTheSecondRunStillMatches) {
    Calculation("2", opcode::kMinus, "3", "-1");
    Operand("2", opcode::kPlus);
    // Changes the operator of the line just written, so its match is judged anew: 2 + misses the
    // reference's 2 -, then 2 - agrees.
    KeyWithoutEntry("2", opcode::kMinus);
    Operand("3", opcode::kEquals);
    Result("-1", opcode::kEquals);
    EXPECT_EQ(
        LinesOf(tape, 5),
        (Lines{{"2", opcode::kMinus, kM}, {"3", opcode::kEquals, kM}, {"-1", kCodeTotalToGrandTotal, kM}}));
}

TEST_F(WriterTest, OperatorChangeDoesNotAdvanceTheReference) {
    Calculation("2", opcode::kPlus, "3", "5");
    Operand("2", opcode::kPlus);
    const int pointer = check.refPointer;
    KeyWithoutEntry("2", opcode::kMinus);
    EXPECT_EQ(check.refPointer, pointer);
    EXPECT_EQ(check.entryCount, 1);
    // Separator, three lines, separator, one operand: the changed operator added no line.
    EXPECT_EQ(tape.Count(), 6);
}

TEST_F(WriterTest, EqualsWithoutANumberTypedTwiceIsMarked) {
    for (int run = 0; run < 2; ++run) {
        Operand("5", opcode::kPlus);
        KeyWithoutEntry("5", opcode::kEquals);
        Result("5", opcode::kEquals);
    }
    EXPECT_EQ(KindsFrom(tape, 5), (Kinds{kM, kM, kM}));
}

TEST_F(WriterTest, LongerCalculationIsNotMarkedPastTheReference) {
    Calculation("2", opcode::kPlus, "3", "5");
    Operand("2", opcode::kPlus);
    Operand("3", opcode::kPlus);
    Operand("5", opcode::kPlus);
    Operand("5", opcode::kPlus);
    Operand("1", opcode::kEquals);
    Result("16", opcode::kEquals);
    // 3 + misses 3 =, and 5 + misses the result 5. The last three lines have no reference line
    // left to meet.
    EXPECT_EQ(KindsFrom(tape, 5), (Kinds{kM, kP, kP, kP, kP, kP}));
}

TEST_F(WriterTest, ClearRestartsTheComparisonFromTheReferenceStart) {
    Calculation("2", opcode::kPlus, "3", "5");
    Operand("2", opcode::kPlus);
    ClearKey(opcode::kClear, true);
    Calculation("2", opcode::kPlus, "3", "5");
    EXPECT_EQ(tape.Line(5).kind, kKindUnmarked) << "marks of the cleared calculation go";
    // Index 6 holds the clear line and 7 the new separator.
    EXPECT_EQ(KindsFrom(tape, 8), (Kinds{kM, kM, kM}));
}

TEST_F(WriterTest, TotalEndingInAnErrorClearsTheMarksOfItsCalculation) {
    Calculation("8", opcode::kDivide, "2", "4");
    Operand("8", opcode::kDivide);
    Operand("0", opcode::kEquals);
    writer.AppendLine("0", error::kDivideByZero);
    CheckClearMarks(tape, tape.LastIndex());
    // Only the line that had a mark becomes kKindUnmarked; 0 = missed 2 = and stays plain.
    EXPECT_EQ(LinesOf(tape, 5), (Lines{{"8", opcode::kDivide, kKindUnmarked},
                                       {"0", opcode::kEquals, kP},
                                       {"0", error::kDivideByZero, kP}}));
}

TEST_F(WriterTest, NothingIsMarkedWithTheCheckSwitchedOff) {
    check.enabled = false;
    Calculation("2", opcode::kPlus, "3", "5");
    Calculation("2", opcode::kPlus, "3", "5");
    EXPECT_EQ(KindsFrom(tape, 5), (Kinds{kP, kP, kP}));
}

}  // namespace
}  // namespace nubra::testing

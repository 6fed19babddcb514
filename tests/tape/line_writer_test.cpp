#include "tape/line_writer.h"

#include <gtest/gtest.h>

#include "tests/tape/writer_fixture.h"

namespace nubra::testing {
namespace {

TEST_F(WriterTest, TwoPlusThreeWritesOperandsAndTotalAfterASeparator) {
    Calculation("2", opcode::kPlus, "3", "5");
    EXPECT_EQ(LinesOf(tape), (Lines{kSeparator,
                                    {"2", opcode::kPlus, kKindPlain},
                                    {"3", opcode::kEquals, kKindPlain},
                                    {"5", kCodeTotalToGrandTotal, kKindPlain}}));
}

TEST_F(WriterTest, TotalCodeFollowsTheGrandTotalSetting) {
    host.grandTotalOn = false;
    Operand("50", opcode::kTimes);
    Operand("10", opcode::kPercent);
    Result("5", opcode::kPercent);
    EXPECT_EQ(LinesOf(tape, 2),
              (Lines{{"10", opcode::kPercent, kKindPlain}, {"5", kCodeTotal, kKindPlain}}));
}

TEST_F(WriterTest, DateLineFollowsEveryTotalWhenSwitchedOn) {
    host.autoDateOn = true;
    Calculation("2", opcode::kPlus, "3", "5");
    Calculation("1", opcode::kPlus, "1", "2");
    const Line date{"2024/03/05 07:08:09", kCodeDateTime, kKindDateTime};
    EXPECT_EQ(tape.Line(4).Text(), date.text);
    EXPECT_EQ(LinesOf(tape, 4), (Lines{date,
                                       kSeparator,
                                       {"1", opcode::kPlus, kKindPlain},
                                       {"1", opcode::kEquals, kKindPlain},
                                       {"2", kCodeTotalToGrandTotal, kKindPlain},
                                       date}));
}

TEST_F(WriterTest, OperatorPressedAgainReplacesTheCodeOfTheOperandLine) {
    Operand("2", opcode::kPlus);
    KeyWithoutEntry("2", opcode::kMinus);
    Operand("3", opcode::kEquals);
    Result("-1", opcode::kEquals);
    EXPECT_EQ(LinesOf(tape), (Lines{kSeparator,
                                    {"2", opcode::kMinus, kKindUnmarked},
                                    {"3", opcode::kEquals, kKindPlain},
                                    {"-1", kCodeTotalToGrandTotal, kKindPlain}}));
}

TEST_F(WriterTest, OperatorChangeSkipsASettingLineWrittenInBetween) {
    Operand("2", opcode::kPlus);
    writer.AppendLine("DIGIT:10 >>", kCodeSetting);
    KeyWithoutEntry("2", opcode::kTimes);
    EXPECT_EQ(LinesOf(tape, 1), (Lines{{"2", opcode::kTimes, kKindUnmarked},
                                       {"DIGIT:10 >>", kCodeSetting, kKindSetting}}));
}

TEST_F(WriterTest, EqualsWithoutANumberWritesAnEmptyEqualsLine) {
    Operand("5", opcode::kPlus);
    KeyWithoutEntry("5", opcode::kEquals);
    Result("5", opcode::kEquals);
    EXPECT_EQ(LinesOf(tape, 1), (Lines{{"5", opcode::kPlus, kKindPlain},
                                       {"", opcode::kEquals, kKindPlain},
                                       {"5", kCodeTotalToGrandTotal, kKindPlain}}));
}

TEST_F(WriterTest, RecordedLinesHoldTheNormalisedText) {
    Operand("007.50", opcode::kPlus);
    Operand(".5", opcode::kEquals);
    Result("8.00", opcode::kEquals);
    EXPECT_EQ(LinesOf(tape, 1), (Lines{{"7.5", opcode::kPlus, kKindPlain},
                                       {"0.5", opcode::kEquals, kKindPlain},
                                       {"8", kCodeTotalToGrandTotal, kKindPlain}}));
}

TEST_F(WriterTest, MemoryPlusAndMinusWriteAnEqualsOperandAndTheirOwnTotal) {
    Operand("5", opcode::kMemoryPlus);
    Result("5", opcode::kMemoryPlus);
    Operand("2", opcode::kTimes);
    Operand("3", opcode::kMemoryMinus);
    Result("6", opcode::kMemoryMinus);
    EXPECT_EQ(LinesOf(tape), (Lines{kSeparator,
                                    {"5", opcode::kEquals, kKindPlain},
                                    {"5", opcode::kMemoryPlus, kKindPlain},
                                    kSeparator,
                                    {"2", opcode::kTimes, kKindPlain},
                                    {"3", opcode::kEquals, kKindPlain},
                                    {"6", opcode::kMemoryMinus, kKindPlain}}));
}

TEST_F(WriterTest, ConstantLineFollowsTheFirstConstantResultOnly) {
    host.constantOperator = opcode::kPlus;
    host.constantOperand = "1000";
    host.constantRepeatCount = 1;
    Calculation("5", opcode::kPlus, "1000", "1005");
    EXPECT_EQ(LinesOf(tape, 4), (Lines{{"K:＋1,000 >>", kCodeSetting, kKindSetting}}));
    EXPECT_EQ(host.refreshCount, 1);

    host.constantRepeatCount = 2;
    Calculation("7", opcode::kPlus, "1000", "1007");
    EXPECT_EQ(tape.Line(tape.LastIndex()).code, kCodeTotalToGrandTotal);
    EXPECT_EQ(host.refreshCount, 1);
}

TEST_F(WriterTest, ConstantLineShowsTheOperatorMarkAndIsCutToTheCell) {
    struct Case {
        int op;
        const char* operand;
        const char* text;
    };
    const Case cases[] = {
        {opcode::kMinus, "3", "K:－3 >>"},
        {opcode::kTimes, "-2.5", "K:×-2.5 >>"},
        {opcode::kDivide, "4", "K:÷4 >>"},
        {0, "4", "K:　4 >>"},
        {opcode::kPlus, "12345678901234", "K:＋12,345,678,901,"},
    };
    for (const Case& c : cases) {
        tape.Clear();
        host.constantOperator = c.op;
        host.constantOperand = c.operand;
        host.constantRepeatCount = 1;
        writer.TotalLine("1", opcode::kEquals);
        EXPECT_EQ(tape.Line(tape.LastIndex()).Text(), c.text) << c.text;
    }
}

TEST_F(WriterTest, SettingChangedTwiceLeavesOneLine) {
    writer.RemoveTrailingSetting("DIGIT:");
    writer.AppendLine("DIGIT:12 >>", kCodeSetting);
    writer.RemoveTrailingSetting("DIGIT:");
    writer.AppendLine("DIGIT:10 >>", kCodeSetting);
    writer.RemoveTrailingSetting("Rs:");
    writer.AppendLine("Rs:5/4 Dc:2 >>", kCodeSetting);
    writer.RemoveTrailingSetting("Rs:");
    writer.AppendLine("Rs:UP Dc:2 >>", kCodeSetting);
    EXPECT_EQ(LinesOf(tape), (Lines{kSeparator,
                                    {"DIGIT:10 >>", kCodeSetting, kKindSetting},
                                    {"Rs:UP Dc:2 >>", kCodeSetting, kKindSetting}}));
}

TEST_F(WriterTest, RemoveTrailingSettingLeavesOtherLastLines) {
    writer.AppendLine("DIGIT:12 >>", kCodeSetting);
    Operand("12", opcode::kPlus);
    writer.RemoveTrailingSetting("DIGIT:");
    writer.RemoveTrailingSetting("12");
    EXPECT_EQ(tape.Count(), 4);
    EXPECT_EQ(tape.Line(3).Text(), "12");
}

TEST_F(WriterTest, SettingLinesStandApartFromCalculations) {
    Calculation("2", opcode::kPlus, "3", "5");
    writer.AppendLine("TYPE:CASIO >>", kCodeSetting);
    Operand("4", opcode::kPlus);
    writer.AppendLine("DIGIT:10 >>", kCodeSetting);
    EXPECT_EQ(LinesOf(tape, 4), (Lines{kSeparator,
                                       {"TYPE:CASIO >>", kCodeSetting, kKindSetting},
                                       kSeparator,
                                       {"4", opcode::kPlus, kKindPlain},
                                       {"DIGIT:10 >>", kCodeSetting, kKindSetting}}));
}

TEST(LineKindFor, EveryCodeGetsItsKind) {
    struct Case {
        int code;
        int kind;
        int kindWhenMatched;
    };
    const Case cases[] = {
        {opcode::kMemoryClear, kKindSetting, kKindSetting},
        {opcode::kMemoryRecall, kKindSetting, kKindSetting},
        {opcode::kRoot, kKindSetting, kKindSetting},
        {opcode::kTaxIncluded, kKindSetting, kKindSetting},
        {opcode::kTaxExcluded, kKindSetting, kKindSetting},
        {mark::kTaxAmountIncluded, kKindSetting, kKindSetting},
        {mark::kTaxAmountExcluded, kKindSetting, kKindSetting},
        {mark::kGrandTotalRecall, kKindSetting, kKindSetting},
        {kCodeGrandTotalClear, kKindSetting, kKindSetting},
        {kCodeTaxBase, kKindSetting, kKindSetting},
        {kCodeRootOperand, kKindSetting, kKindSetting},
        {kCodeContinuation, kKindSetting, kKindSetting},
        {kCodeSetting, kKindSetting, kKindSetting},
        {kCodeSeparator, kKindSeparator, kKindSeparator},
        {kCodeDateTime, kKindDateTime, kKindDateTime},
        {opcode::kClear, kKindPlain, kKindPlain},
        {opcode::kClearAll, kKindPlain, kKindPlain},
        {error::kDivideByZero, kKindPlain, kKindPlain},
        {error::kOverflow, kKindPlain, kKindPlain},
        {error::kMemoryOverflow, kKindPlain, kKindPlain},
        {error::kGrandTotalOverflow, kKindPlain, kKindPlain},
        {error::kNegativeRoot, kKindPlain, kKindPlain},
        {opcode::kPlus, kKindPlain, kKindMatched},
        {opcode::kEquals, kKindPlain, kKindMatched},
        {opcode::kMemoryPlus, kKindPlain, kKindMatched},
        {kCodeTotalToGrandTotal, kKindPlain, kKindMatched},
        {kCodeSignMinus, kKindPlain, kKindMatched},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineKindFor(c.code, false), c.kind) << c.code;
        EXPECT_EQ(LineKindFor(c.code, true), c.kindWhenMatched) << c.code;
    }
}

TEST_F(WriterTest, RecallAndRootLinesAfterATotalOpenTheirOwnCalculation) {
    Calculation("2", opcode::kPlus, "3", "5");
    writer.AppendLine("16", kCodeRootOperand);
    writer.AppendLine("4", opcode::kRoot);
    Operand("4", opcode::kEquals);
    Result("4", opcode::kEquals);
    writer.AppendLine("40", opcode::kMemoryRecall);
    EXPECT_EQ(LinesOf(tape, 4), (Lines{kSeparator,
                                       {"16", kCodeRootOperand, kKindSetting},
                                       {"4", opcode::kRoot, kKindSetting},
                                       {"4", opcode::kEquals, kKindPlain},
                                       {"4", kCodeTotalToGrandTotal, kKindPlain},
                                       kSeparator,
                                       {"40", opcode::kMemoryRecall, kKindSetting}}));
}

TEST_F(WriterTest, MemoryClearAfterATotalNeedsNoSeparatorOfItsOwn) {
    Calculation("2", opcode::kPlus, "3", "5");
    writer.AppendLine("", opcode::kMemoryClear);
    Operand("4", opcode::kPlus);
    EXPECT_EQ(
        LinesOf(tape, 4),
        (Lines{{"", opcode::kMemoryClear, kKindSetting}, kSeparator, {"4", opcode::kPlus, kKindPlain}}));
}

TEST_F(WriterTest, ClearKeysAndTheCalculationAfterThem) {
    Calculation("2", opcode::kPlus, "3", "5");
    ClearKey(opcode::kClear, false);
    Operand("4", opcode::kPlus);
    ClearKey(opcode::kClearAll, true);
    Operand("6", opcode::kMinus);
    EXPECT_EQ(LinesOf(tape, 4), (Lines{kSeparator,
                                       {"", opcode::kClear, kKindPlain},
                                       kSeparator,
                                       {"4", opcode::kPlus, kKindPlain},
                                       {"", opcode::kClearAll, kKindPlain},
                                       kSeparator,
                                       {"6", opcode::kMinus, kKindPlain}}));
}

TEST_F(WriterTest, ErrorLineAfterAnOperatorKey) {
    Operand("5", opcode::kDivide);
    Operand("0", opcode::kEquals);
    writer.AppendLine("0", error::kDivideByZero);
    EXPECT_EQ(LinesOf(tape, 3), (Lines{{"0", error::kDivideByZero, kKindPlain}}));
}

TEST_F(WriterTest, ClearingTheTapeMidCalculationLeavesTheContinuationMarker) {
    Calculation("2", opcode::kPlus, "3", "5");
    Operand("4", opcode::kPlus);
    writer.ClearTape(true);
    EXPECT_EQ(LinesOf(tape), (Lines{kSeparator, {"", kCodeContinuation, kKindSetting}}));
    EXPECT_EQ(check.refStart, -1);
    EXPECT_EQ(check.refLength, 0);

    Operand("1", opcode::kEquals);
    Result("5", opcode::kEquals);
    EXPECT_EQ(LinesOf(tape, 2),
              (Lines{{"1", opcode::kEquals, kKindPlain}, {"5", kCodeTotalToGrandTotal, kKindPlain}}))
        << "the calculation goes on in the continued block";

    writer.ClearTape(false);
    EXPECT_EQ(tape.Count(), 0);
}

TEST_F(WriterTest, OperatorChangedRightAfterAClearedTapeWritesTheOperandAnew) {
    Operand("5", opcode::kPlus);
    writer.ClearTape(true);
    KeyWithoutEntry("5", opcode::kMinus);
    EXPECT_EQ(
        LinesOf(tape),
        (Lines{kSeparator, {"", kCodeContinuation, kKindSetting}, {"5", opcode::kMinus, kKindPlain}}))
        << "the separator keeps its code";
}

}  // namespace
}  // namespace nubra::testing

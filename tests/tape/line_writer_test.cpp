#include "tape/line_writer.h"

#include <gtest/gtest.h>

#include "tests/tape/writer_fixture.h"

namespace nubra::testing {
namespace {

TEST_F(WriterTest, TwoPlusThreeWritesOperandsAndTotalAfterASeparator) {
    Calculation("2", kCodePlus, "3", "5");
    EXPECT_EQ(LinesOf(tape), (Lines{kSeparator,
                                    {"2", kCodePlus, kKindPlain},
                                    {"3", kCodeEquals, kKindPlain},
                                    {"5", kCodeTotalToGrandTotal, kKindPlain}}));
}

TEST_F(WriterTest, TotalCodeFollowsTheGrandTotalSetting) {
    host.grandTotalOn = false;
    Operand("50", kCodeTimes);
    Operand("10", kCodePercent);
    Result("5", kCodePercent);
    EXPECT_EQ(LinesOf(tape, 2),
              (Lines{{"10", kCodePercent, kKindPlain}, {"5", kCodeTotal, kKindPlain}}));
}

TEST_F(WriterTest, DateLineFollowsEveryTotalWhenSwitchedOn) {
    host.autoDateOn = true;
    Calculation("2", kCodePlus, "3", "5");
    Calculation("1", kCodePlus, "1", "2");
    const Line date{"2024/03/05 07:08:09", kCodeDateTime, kKindDateTime};
    EXPECT_EQ(tape.Line(4).Text(), date.text);
    EXPECT_EQ(LinesOf(tape, 4), (Lines{date,
                                       kSeparator,
                                       {"1", kCodePlus, kKindPlain},
                                       {"1", kCodeEquals, kKindPlain},
                                       {"2", kCodeTotalToGrandTotal, kKindPlain},
                                       date}));
}

TEST_F(WriterTest, OperatorPressedAgainReplacesTheCodeOfTheOperandLine) {
    Operand("2", kCodePlus);
    KeyWithoutEntry("2", kCodeMinus);
    Operand("3", kCodeEquals);
    Result("-1", kCodeEquals);
    EXPECT_EQ(LinesOf(tape), (Lines{kSeparator,
                                    {"2", kCodeMinus, kKindUnmarked},
                                    {"3", kCodeEquals, kKindPlain},
                                    {"-1", kCodeTotalToGrandTotal, kKindPlain}}));
}

TEST_F(WriterTest, OperatorChangeSkipsASettingLineWrittenInBetween) {
    Operand("2", kCodePlus);
    writer.AppendLine("DIGIT:10 >>", kCodeSetting);
    KeyWithoutEntry("2", kCodeTimes);
    EXPECT_EQ(LinesOf(tape, 1), (Lines{{"2", kCodeTimes, kKindUnmarked},
                                       {"DIGIT:10 >>", kCodeSetting, kKindSetting}}));
}

TEST_F(WriterTest, EqualsWithoutANumberWritesAnEmptyEqualsLine) {
    Operand("5", kCodePlus);
    KeyWithoutEntry("5", kCodeEquals);
    Result("5", kCodeEquals);
    EXPECT_EQ(LinesOf(tape, 1), (Lines{{"5", kCodePlus, kKindPlain},
                                       {"", kCodeEquals, kKindPlain},
                                       {"5", kCodeTotalToGrandTotal, kKindPlain}}));
}

TEST_F(WriterTest, RecordedLinesHoldTheNormalisedText) {
    Operand("007.50", kCodePlus);
    Operand(".5", kCodeEquals);
    Result("8.00", kCodeEquals);
    EXPECT_EQ(LinesOf(tape, 1), (Lines{{"7.5", kCodePlus, kKindPlain},
                                       {"0.5", kCodeEquals, kKindPlain},
                                       {"8", kCodeTotalToGrandTotal, kKindPlain}}));
}

TEST_F(WriterTest, MemoryPlusAndMinusWriteAnEqualsOperandAndTheirOwnTotal) {
    Operand("5", kCodeMemoryPlus);
    Result("5", kCodeMemoryPlus);
    Operand("2", kCodeTimes);
    Operand("3", kCodeMemoryMinus);
    Result("6", kCodeMemoryMinus);
    EXPECT_EQ(LinesOf(tape), (Lines{kSeparator,
                                    {"5", kCodeEquals, kKindPlain},
                                    {"5", kCodeMemoryPlus, kKindPlain},
                                    kSeparator,
                                    {"2", kCodeTimes, kKindPlain},
                                    {"3", kCodeEquals, kKindPlain},
                                    {"6", kCodeMemoryMinus, kKindPlain}}));
}

TEST_F(WriterTest, ConstantLineFollowsTheFirstConstantResultOnly) {
    host.constantOperator = kCodePlus;
    host.constantOperand = "1000";
    host.constantRepeatCount = 1;
    Calculation("5", kCodePlus, "1000", "1005");
    EXPECT_EQ(LinesOf(tape, 4), (Lines{{"K:＋1,000 >>", kCodeSetting, kKindSetting}}));
    EXPECT_EQ(host.refreshCount, 1);

    host.constantRepeatCount = 2;
    Calculation("7", kCodePlus, "1000", "1007");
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
        {kCodeMinus, "3", "K:－3 >>"},
        {kCodeTimes, "-2.5", "K:×-2.5 >>"},
        {kCodeDivide, "4", "K:÷4 >>"},
        {0, "4", "K:　4 >>"},
        {kCodePlus, "12345678901234", "K:＋12,345,678,901,"},
    };
    for (const Case& c : cases) {
        tape.Clear();
        host.constantOperator = c.op;
        host.constantOperand = c.operand;
        host.constantRepeatCount = 1;
        writer.TotalLine("1", kCodeEquals);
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
    Operand("12", kCodePlus);
    writer.RemoveTrailingSetting("DIGIT:");
    writer.RemoveTrailingSetting("12");
    EXPECT_EQ(tape.Count(), 4);
    EXPECT_EQ(tape.Line(3).Text(), "12");
}

TEST_F(WriterTest, SettingLinesStandApartFromCalculations) {
    Calculation("2", kCodePlus, "3", "5");
    writer.AppendLine("TYPE:CASIO >>", kCodeSetting);
    Operand("4", kCodePlus);
    writer.AppendLine("DIGIT:10 >>", kCodeSetting);
    EXPECT_EQ(LinesOf(tape, 4), (Lines{kSeparator,
                                       {"TYPE:CASIO >>", kCodeSetting, kKindSetting},
                                       kSeparator,
                                       {"4", kCodePlus, kKindPlain},
                                       {"DIGIT:10 >>", kCodeSetting, kKindSetting}}));
}

TEST(LineKindFor, EveryCodeGetsItsKind) {
    struct Case {
        int code;
        int kind;
        int kindWhenMatched;
    };
    const Case cases[] = {
        {kCodeMemoryClear, kKindSetting, kKindSetting},
        {kCodeMemoryRecall, kKindSetting, kKindSetting},
        {kCodeRoot, kKindSetting, kKindSetting},
        {kCodeTaxIncluded, kKindSetting, kKindSetting},
        {kCodeTaxExcluded, kKindSetting, kKindSetting},
        {kCodeTaxAmountIncluded, kKindSetting, kKindSetting},
        {kCodeTaxAmountExcluded, kKindSetting, kKindSetting},
        {kCodeGrandTotalRecall, kKindSetting, kKindSetting},
        {kCodeGrandTotalClear, kKindSetting, kKindSetting},
        {kCodeTaxBase, kKindSetting, kKindSetting},
        {kCodeRootOperand, kKindSetting, kKindSetting},
        {kCodeContinuation, kKindSetting, kKindSetting},
        {kCodeSetting, kKindSetting, kKindSetting},
        {kCodeSeparator, kKindSeparator, kKindSeparator},
        {kCodeDateTime, kKindDateTime, kKindDateTime},
        {kCodeClear, kKindPlain, kKindPlain},
        {kCodeClearAll, kKindPlain, kKindPlain},
        {kCodeErrorDivide, kKindPlain, kKindPlain},
        {kCodeErrorOverflow, kKindPlain, kKindPlain},
        {kCodeErrorMemory, kKindPlain, kKindPlain},
        {kCodeErrorGrandTotal, kKindPlain, kKindPlain},
        {kCodeErrorRoot, kKindPlain, kKindPlain},
        {kCodePlus, kKindPlain, kKindMatched},
        {kCodeEquals, kKindPlain, kKindMatched},
        {kCodeMemoryPlus, kKindPlain, kKindMatched},
        {kCodeTotalToGrandTotal, kKindPlain, kKindMatched},
        {kCodeSignMinus, kKindPlain, kKindMatched},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineKindFor(c.code, false), c.kind) << c.code;
        EXPECT_EQ(LineKindFor(c.code, true), c.kindWhenMatched) << c.code;
    }
}

TEST_F(WriterTest, RecallAndRootLinesAfterATotalOpenTheirOwnCalculation) {
    Calculation("2", kCodePlus, "3", "5");
    writer.AppendLine("16", kCodeRootOperand);
    writer.AppendLine("4", kCodeRoot);
    Operand("4", kCodeEquals);
    Result("4", kCodeEquals);
    writer.AppendLine("40", kCodeMemoryRecall);
    EXPECT_EQ(LinesOf(tape, 4), (Lines{kSeparator,
                                       {"16", kCodeRootOperand, kKindSetting},
                                       {"4", kCodeRoot, kKindSetting},
                                       {"4", kCodeEquals, kKindPlain},
                                       {"4", kCodeTotalToGrandTotal, kKindPlain},
                                       kSeparator,
                                       {"40", kCodeMemoryRecall, kKindSetting}}));
}

TEST_F(WriterTest, MemoryClearAfterATotalNeedsNoSeparatorOfItsOwn) {
    Calculation("2", kCodePlus, "3", "5");
    writer.AppendLine("", kCodeMemoryClear);
    Operand("4", kCodePlus);
    EXPECT_EQ(
        LinesOf(tape, 4),
        (Lines{{"", kCodeMemoryClear, kKindSetting}, kSeparator, {"4", kCodePlus, kKindPlain}}));
}

TEST_F(WriterTest, ClearKeysAndTheCalculationAfterThem) {
    Calculation("2", kCodePlus, "3", "5");
    ClearKey(kCodeClear, false);
    Operand("4", kCodePlus);
    ClearKey(kCodeClearAll, true);
    Operand("6", kCodeMinus);
    EXPECT_EQ(LinesOf(tape, 4), (Lines{kSeparator,
                                       {"", kCodeClear, kKindPlain},
                                       kSeparator,
                                       {"4", kCodePlus, kKindPlain},
                                       {"", kCodeClearAll, kKindPlain},
                                       kSeparator,
                                       {"6", kCodeMinus, kKindPlain}}));
}

TEST_F(WriterTest, ErrorLineAfterAnOperatorKey) {
    Operand("5", kCodeDivide);
    Operand("0", kCodeEquals);
    writer.AppendLine("0", kCodeErrorDivide);
    EXPECT_EQ(LinesOf(tape, 3), (Lines{{"0", kCodeErrorDivide, kKindPlain}}));
}

TEST_F(WriterTest, ClearingTheTapeMidCalculationLeavesTheContinuationMarker) {
    Calculation("2", kCodePlus, "3", "5");
    Operand("4", kCodePlus);
    writer.ClearTape(true);
    EXPECT_EQ(LinesOf(tape), (Lines{kSeparator, {"", kCodeContinuation, kKindSetting}}));
    EXPECT_EQ(check.refStart, -1);
    EXPECT_EQ(check.refLength, 0);

    Operand("1", kCodeEquals);
    Result("5", kCodeEquals);
    EXPECT_EQ(LinesOf(tape, 2),
              (Lines{{"1", kCodeEquals, kKindPlain}, {"5", kCodeTotalToGrandTotal, kKindPlain}}))
        << "the calculation goes on in the continued block";

    writer.ClearTape(false);
    EXPECT_EQ(tape.Count(), 0);
}

TEST_F(WriterTest, OperatorChangedRightAfterAClearedTapeWritesTheOperandAnew) {
    Operand("5", kCodePlus);
    writer.ClearTape(true);
    KeyWithoutEntry("5", kCodeMinus);
    EXPECT_EQ(
        LinesOf(tape),
        (Lines{kSeparator, {"", kCodeContinuation, kKindSetting}, {"5", kCodeMinus, kKindPlain}}))
        << "the separator keeps its code";
}

}  // namespace
}  // namespace nubra::testing

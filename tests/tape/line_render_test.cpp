#include "tape/line_render.h"

#include <gtest/gtest.h>

#include "decimal/selectors.h"

namespace nubra {
namespace {

struct Case {
    const char* name;
    const char* text;
    int code;
    int kind;
    std::string rendered;
};

template <std::size_t N>
void ExpectAll(const Case (&cases)[N], int makerStyle) {
    for (const Case& c : cases) {
        EXPECT_EQ(RenderLine(c.text, c.code, c.kind, makerStyle), c.rendered) << c.name;
    }
}

TEST(RenderLine, LiteralsAreShiftJisBytes) {
    EXPECT_EQ(LineMark(opcode::kPlus, kMakerSharp), "\x20\x81\x7B\x81\x40");
    EXPECT_EQ(LineMark(opcode::kMemoryClear, kMakerSharp), "\x20\x81\x9F\x82\x6C");
    EXPECT_EQ(RenderLine("2", opcode::kPlus, kKindMatched, kMakerSharp),
              "2\x20\x81\x7B\x81\x40\x20\x93\xAF");
    EXPECT_EQ(RenderLine("", opcode::kMemoryRecall, kKindSetting, kMakerSharp).substr(1),
              "\x20\x81\x9E\x82\x6C\x20\x81\x64");
    EXPECT_EQ(RenderLine("80", mark::kTaxAmountIncluded, kKindSetting, kMakerSharp).substr(0, 5),
              "\x81\x63TAX");
}

TEST(RenderLine, NumberLinesGetSeparatorsAndCleanup) {
    const Case cases[] = {
        {"plus", "1234.5", opcode::kPlus, kKindPlain, "1,234.5 ＋　 　"},
        {"matched", "1234.5", opcode::kPlus, kKindMatched, "1,234.5 ＋　 同"},
        {"trailing fraction zeros", "0.50", opcode::kMinus, kKindPlain, "0.5 －　 　"},
        {"leading zeros", "007", opcode::kTimes, kKindPlain, "7 ×　 　"},
        {"negative", "-1234", opcode::kDivide, kKindPlain, "-1,234 ÷　 　"},
        {"equals without a number", "", opcode::kEquals, kKindPlain, " ＝　 　"},
        {"percent", "10", opcode::kPercent, kKindPlain, "10 ％　 　"},
        {"total", "1080", kCodeTotal, kKindPlain, "1,080 ＊　 　"},
        {"total to the grand total", "1080", kCodeTotalToGrandTotal, kKindMatched, "1,080 ＊+  同"},
        {"memory plus", "5", opcode::kMemoryPlus, kKindPlain, "5 Ｍ+  　"},
        {"memory minus", "5", opcode::kMemoryMinus, kKindPlain, "5 Ｍ-  　"},
        {"subtotal", "300", kCodeSubtotal, kKindUnmarked, "300 小計 　"},
        {"constant mark", "3", mark::kConstant, kKindPlain, "3 Ｋ　 　"},
        {"unknown code", "3", 42, kKindPlain, "3 　"},
    };
    ExpectAll(cases, kMakerSharp);
}

TEST(RenderLine, ReferenceLinesGetPrefixesAndSuffixes) {
    const Case cases[] = {
        {"memory clear", "", opcode::kMemoryClear, kKindSetting, "C  ◆Ｍ ‥"},
        {"memory recall", "40", opcode::kMemoryRecall, kKindSetting, "40  ◇Ｍ ‥"},
        {"root", "4", opcode::kRoot, kKindSetting, "= 4  　　 ‥"},
        {"root operand", "16", kCodeRootOperand, kKindSetting, "√ 16  　　 ‥"},
        {"tax-included price", "1080", opcode::kTaxIncluded, kKindSetting, "= 1,080  　　 ‥"},
        {"pre-tax amount", "1000", opcode::kTaxExcluded, kKindSetting, "= 1,000 　 　 ‥"},
        {"tax through 税込", "80", mark::kTaxAmountIncluded, kKindSetting, "…TAX 80  　　 ‥"},
        {"tax through 税抜", "80", mark::kTaxAmountExcluded, kKindSetting, "…TAX 80-　 　 ‥"},
        {"tax base", "1000", kCodeTaxBase, kKindSetting, "BASE 1,000  　　 ‥"},
        {"grand total recall", "1000", mark::kGrandTotalRecall, kKindSetting, "1,000  ◇＊ ‥"},
        {"grand total clear", "0", kCodeGrandTotalClear, kKindSetting, "C  ◆＊ ‥"},
        {"setting", "DIGIT:12 >>", kCodeSetting, kKindSetting, "DIGIT:12 >>      ‥"},
        {"continuation", "", kCodeContinuation, kKindSetting, " ～　 ‥"},
        {"plain text line", "ABC", kCodeUnmarkedText, kKindUnmarked, "ABC ‥"},
    };
    ExpectAll(cases, kMakerSharp);
}

TEST(RenderLine, ClearSignErrorSeparatorAndDateLines) {
    const Case cases[] = {
        {"clear all", "", opcode::kClearAll, kKindPlain, " ＣＡ 　"},
        {"sign to plus", "0", kCodeSignPlus, kKindPlain, " SC+  　"},
        {"sign to minus", "0", kCodeSignMinus, kKindMatched, " SC-  同"},
        {"separator", "", kCodeSeparator, kKindSeparator, " "},
        {"date", "2024/03/05 07:08:09", kCodeDateTime, kKindDateTime, "[2024/03/05 07:08:09]"},
        {"division by zero", "0", error::kDivideByZero, kKindPlain, "0 Ｅ０ 　"},
        {"overflow keeps its zeros", "1.0000000000000", error::kOverflow, kKindPlain,
         "1.0000000000000 ＥＦ 　"},
        {"memory overflow", "0", error::kMemoryOverflow, kKindPlain, "0 ＭＦ 　"},
        {"grand total overflow", "0", error::kGrandTotalOverflow, kKindPlain, "0 ＊Ｆ 　"},
        {"root of a negative", "0", error::kNegativeRoot, kKindPlain, "0 Ｅ０ 　"},
    };
    ExpectAll(cases, kMakerSharp);
}

TEST(RenderLine, ClearMarkFollowsTheMakerStyle) {
    EXPECT_EQ(RenderLine("", opcode::kClear, kKindPlain, kMakerSharp), " Ｃ　 　");
    EXPECT_EQ(RenderLine("", opcode::kClear, kKindPlain, kMakerCasio), " ＡＣ 　");
}

TEST(RenderLine, RecalculationLinesShowTheirTextAndMarkWithArrows) {
    const Case cases[] = {
        {"header", "-------再計算------", kCodeUnmarkedText, kKindRecalcInfo,
         "-------再計算------ <<"},
        {"first-run total", "1000", kCodeTotalToGrandTotal, kKindFirstRun, "1,000 ＊+  <<"},
        {"first-run M+", "12345", opcode::kMemoryPlus, kKindFirstRun, "12,345 Ｍ+  <<"},
        {"first-run operand keeps its text", "1000", opcode::kPlus, kKindFirstRun, "1000 ＋　 <<"},
        {"first-run note", "式ｸﾘｱ", kCodeUnmarkedText, kKindFirstRun, "式ｸﾘｱ <<"},
        {"no cleanup on info lines", "0.50", kCodeUnmarkedText, kKindRecalcInfo, "0.50 <<"},
    };
    ExpectAll(cases, kMakerSharp);
}

TEST(RenderLine, CutToCapacityWithoutSplittingACharacter) {
    EXPECT_EQ(RenderLine("1234.5", opcode::kPlus, kKindPlain, kMakerSharp, 9), "1,234.5 ");
    EXPECT_EQ(RenderLine("1234.5", opcode::kPlus, kKindPlain, kMakerSharp, 10), "1,234.5 ");
    EXPECT_EQ(RenderLine("1234.5", opcode::kPlus, kKindPlain, kMakerSharp, 11), "1,234.5 ＋");
    EXPECT_EQ(RenderLine("1234.5", opcode::kPlus, kKindPlain, kMakerSharp, 0), "");
}

TEST(RenderLine, TapeLineOverloadRendersTheStoredLine) {
    const TapeLine line("1234", kCodeTotal, kKindMatched);
    EXPECT_EQ(RenderLine(line, kMakerSharp), "1,234 ＊　 同");
}

TEST(ConstantOperatorMark, OperatorsAndAFullWidthSpace) {
    EXPECT_EQ(ConstantOperatorMark(opcode::kPlus), "＋");
    EXPECT_EQ(ConstantOperatorMark(opcode::kMinus), "－");
    EXPECT_EQ(ConstantOperatorMark(opcode::kTimes), "×");
    EXPECT_EQ(ConstantOperatorMark(opcode::kDivide), "÷");
    EXPECT_EQ(ConstantOperatorMark(0), "\x81\x40");
}

}  // namespace
}  // namespace nubra

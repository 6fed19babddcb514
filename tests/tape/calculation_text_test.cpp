// The text a popup shows of the tape window's cursor line: its whole calculation.
#include "tape/calculation_text.h"

#include <gtest/gtest.h>

#include "decimal/selectors.h"

namespace nubra {
namespace {

// Two calculations: 2 + 3 = 5, then 10 − 4 = 6 with a setting line inside.
//   0 separator, 1 "2" +, 2 "3" =, 3 "5" total, 4 separator, 5 "10" −, 6 DIGIT, 7 "4" =, 8 "6"
//   total
Tape TwoCalculations() {
    Tape tape;
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("2", opcode::kPlus, kKindPlain);
    tape.Append("3", opcode::kEquals, kKindPlain);
    tape.Append("5", kCodeTotalToGrandTotal, kKindPlain);
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("10", opcode::kMinus, kKindMatched);
    tape.Append("DIGIT:12 >>", kCodeSetting, kKindSetting);
    tape.Append("4", opcode::kEquals, kKindPlain);
    tape.Append("6", kCodeTotalToGrandTotal, kKindPlain);
    return tape;
}

constexpr const char* kFirst = "2 ＋　 　\r\n3 ＝　 　\r\n5 ＊+  　";
constexpr const char* kSecond = "10 －　 同\r\nDIGIT:12 >>      ‥\r\n4 ＝　 　\r\n6 ＊+  　";

TEST(CalculationText, TheCursorsCalculationWithoutATrailingLineBreak) {
    struct Case {
        const char* name;
        int cursor;
        const char* text;
    };
    const Case cases[] = {
        {"first line of the first calculation", 1, kFirst},
        {"middle line", 2, kFirst},
        {"last line before a separator", 3, kFirst},
        // The separator at the cursor ends the calculation before it.
        {"on a separator", 4, kFirst},
        {"first line of the last calculation", 5, kSecond},
        {"setting line inside", 6, kSecond},
        {"last line of the tape", 8, kSecond},
        {"one past the last line", 9, kSecond},
        {"the separator at index 0", 0, ""},
    };
    const Tape tape = TwoCalculations();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalculationText(tape, c.cursor, kMakerSharp), c.text);
    }
}

TEST(CalculationText, EdgesOfTheTape) {
    EXPECT_EQ(CalculationText(Tape(), 0, kMakerSharp), "");
    EXPECT_EQ(CalculationText(Tape(), 3, kMakerSharp), "");

    Tape separatorOnly;
    separatorOnly.Append("", kCodeSeparator, kKindSeparator);
    EXPECT_EQ(CalculationText(separatorOnly, 1, kMakerSharp), "");

    // A one-line calculation is that line alone, without a line break.
    Tape cleared;
    cleared.Append("", kCodeSeparator, kKindSeparator);
    cleared.Append("", kCodeContinuation, kKindSetting);
    EXPECT_EQ(CalculationText(cleared, 1, kMakerSharp), " ～　 ‥");

    // Without a separator before it the calculation starts at index 0.
    Tape noSeparator;
    noSeparator.Append("7", opcode::kPlus, kKindPlain);
    noSeparator.Append("8", opcode::kEquals, kKindPlain);
    EXPECT_EQ(CalculationText(noSeparator, 1, kMakerSharp), "7 ＋　 　\r\n8 ＝　 　");
}

TEST(CalculationText, LinesRenderInTheMakersStyle) {
    Tape tape;
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("5", opcode::kPlus, kKindPlain);
    tape.Append("", opcode::kClear, kKindPlain);
    EXPECT_EQ(CalculationText(tape, 2, kMakerSharp), "5 ＋　 　\r\n Ｃ　 　");
    EXPECT_EQ(CalculationText(tape, 2, kMakerCasio), "5 ＋　 　\r\n ＡＣ 　");
}

}  // namespace
}  // namespace nubra

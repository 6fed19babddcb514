// The memory keys and the grand total.
#include <gtest/gtest.h>

#include "tape/operation_codes.h"
#include "tests/engine/engine_keys.h"

namespace nubra::test {
namespace {

// Both marks are lit after the recall: one says that the memory holds a value, the other that the
// display came from it. MC must reset the value, the mark and memoryPresent together.
TEST(Memory, AddsAndRecalls) {
    EngineHarness h;
    h.Press("5 m+ 3 m+ mr");
    EXPECT_EQ(h.Display(), "8");
    EXPECT_TRUE(h.Lit(mark::kMemory));
    EXPECT_TRUE(h.Lit(mark::kMemoryRecall));
    h.Press("mc");
    EXPECT_EQ(h.engine.Registers().memory, "0");
    EXPECT_FALSE(h.Lit(mark::kMemory));
    EXPECT_FALSE(h.engine.Registers().memoryPresent);
}

// The mark follows whether the memory differs from zero, not its sign: it is lit at -10 and goes
// off when 10 is added back.
TEST(Memory, MinusToZeroSwitchesTheMarkOff) {
    EngineHarness h;
    h.Press("10 m-");
    EXPECT_EQ(h.engine.Registers().memory, "-10");
    EXPECT_TRUE(h.Lit(mark::kMemory));
    h.Press("10 m+");
    EXPECT_EQ(h.engine.Registers().memory, "0");
    EXPECT_FALSE(h.Lit(mark::kMemory));
}

// M+ acts as = before it adds: 5 * 3 becomes 15, which is both shown and stored, and no operator
// stays pending.
TEST(Memory, CompletesThePendingCalculationFirst) {
    EngineHarness h;
    h.Press("5 * 3 m+");
    EXPECT_EQ(h.Display(), "15");
    EXPECT_EQ(h.engine.Registers().memory, "15");
    EXPECT_EQ(h.engine.Registers().pendingOperator, 0);
    EXPECT_TRUE(h.Lit(mark::kEquals));
}

// The quotient 0.333... is brought to two decimals before it is added, so the memory holds what
// the display shows.
TEST(Memory, IsRoundedLikeAnEqualsResult) {
    EngineHarness h(kMakerSharp, kRoundHalfUp, 2);
    h.Press("1 / 3 m+");
    EXPECT_EQ(h.engine.Registers().memory, "0.33");
}

// The doubled + makes 3 a CASIO constant. M+ then completes 3 + 3, stores 6 and drops both the
// pending operator and the constant.
TEST(Memory, AnOperatorWithoutOperandClearsPendingAndConstant) {
    EngineHarness h(kMakerCasio);
    h.Press("3 + + m+");
    EXPECT_EQ(h.engine.Registers().pendingOperator, 0);
    EXPECT_EQ(h.engine.Registers().constantOperator, 0);
    EXPECT_EQ(h.engine.Registers().memory, "6");
}

// 99999999 + 1 needs nine digits at a limit of eight. The sum is refused as a whole: the old
// memory stays and can be recalled once C has cleared the error.
TEST(Memory, OverflowKeepsTheMemoryAndLightsItsMarks) {
    EngineHarness h(kMakerSharp, kRoundCut, kDecimalFloating, 8);
    h.Press("99999999 m+ 1 m+");
    EXPECT_EQ(h.Error(), error::kMemoryOverflow);
    EXPECT_EQ(h.engine.Registers().memory, "99999999");
    EXPECT_EQ(h.Display(), "0");
    EXPECT_TRUE(h.Lit(mark::kMemoryOverflow));
    EXPECT_TRUE(h.Lit(mark::kOverflow));
    EXPECT_TRUE(h.Lit(mark::kError));
    h.Press("ce mr");
    EXPECT_EQ(h.Display(), "0");  // only C and CA clear 803
    h.Press("c mr");
    EXPECT_EQ(h.Display(), "99999999");
}

// Looking at the last line alone would not show a duplicate, so the line before it must differ as
// well.
TEST(Memory, ClearAndRecallWriteOneLineEachWhenRepeated) {
    EngineHarness h;
    h.Press("4 m+ mc mc");
    EXPECT_EQ(h.Lines().back(), "|3");
    EXPECT_NE(h.Lines()[h.Lines().size() - 2], "|3");
    h.Press("mr mr");
    EXPECT_EQ(h.Lines().back(), "0|4");
    EXPECT_NE(h.Lines()[h.Lines().size() - 2], "0|4");
}

// Text that is not a number leaves the memory at 0 with the mark off, as if nothing had been
// saved.
TEST(Memory, RestoredAtStartLightsTheMark) {
    EngineHarness h;
    h.engine.RestoreMemory("12.5");
    EXPECT_TRUE(h.Lit(mark::kMemory));
    h.Press("mr");
    EXPECT_EQ(h.Display(), "12.5");
    EngineHarness bad;
    bad.engine.RestoreMemory("12x");
    EXPECT_EQ(bad.engine.Registers().memory, "0");
    EXPECT_FALSE(bad.Lit(mark::kMemory));
}

// A saved memory is taken only as the calculator could have saved it: a number text with no
// more digits than the display holds. Anything else must not come back as another number (cut
// digits, a lost sign, an overflow form) on the display and the tape: the memory starts at 0.
TEST(Memory, RestoredOnlyWhenItFitsTheDigits) {
    // Digits are counted without sign, point or superfluous leading zeros, but the 0 before a
    // point counts: 0.1234567890123 uses exactly 14.
    const struct {
        int digits;
        const char* saved;
        const char* memory;
    } cases[] = {
        {14, "1234567890123456789", "0"},      // more digits than the display
        {14, "-9999999999999999999", "0"},     // a sign and too many digits
        {14, "100000000000000", "0"},          // 15 digits at 14
        {14, "12345678901234567890", "0"},     // longer than the register too
        {14, "12abc", "0"},                    // not a number
        {14, "", "0"},
        {14, "99999999999998", "99999999999998"},
        {14, "-123.45", "-123.45"},
        {14, "0.1234567890123", "0.1234567890123"},
        {14, "000000000000000000000000000005", "5"},  // leading zeros are no digits of the value
        {8, "123456789", "0"},                 // 9 digits at 8
        {8, "-12345678", "-12345678"},
    };
    // A fresh engine per row keeps one row's memory out of the next. SetDigits() has to come
    // before RestoreMemory(), because the limit in force decides what is accepted.
    for (const auto& c : cases) {
        EngineHarness h;
        h.engine.SetDigits(c.digits);
        h.engine.RestoreMemory(c.saved);
        EXPECT_EQ(h.engine.Registers().memory, c.memory) << c.saved;
        EXPECT_EQ(h.Lit(mark::kMemory), std::string_view(c.memory) != "0") << c.saved;
        h.Press("mr");
        EXPECT_EQ(h.Display(), c.memory) << c.saved;
        // The restored value must also work in a calculation. The largest row still has room:
        // 99999999999998 + 1 is 99999999999999, 14 digits.
        h.Press("+ 1 =");
        EXPECT_EQ(h.engine.Registers().errorState, 0) << c.saved;
    }
}

// Tax rates follow the same rule; a rate that does not fit falls back to its default.
TEST(Memory, StoredTaxRatesFitTheDigits) {
    EngineHarness h;
    h.engine.SetDigits(8);
    h.engine.SetTaxRates("0.123456789", "0.05");
    EXPECT_EQ(h.engine.Config().taxRate1, "0.08");
    EXPECT_EQ(h.engine.Config().taxRate2, "0.05");
    h.engine.SetTaxRates("x", "1234567.89");
    EXPECT_EQ(h.engine.Config().taxRate1, "0.08");
    EXPECT_EQ(h.engine.Config().taxRate2, "0.1");
}

// The two results 5 and 20 add up to 25. The second GT clears the register and its mark but leaves
// 25 on the display, while the tape line already shows 0.
TEST(GrandTotal, SumsEqualsResultsRecallsAndClears) {
    EngineHarness h;
    h.Press("2 + 3 = 4 * 5 = gt");
    EXPECT_EQ(h.Display(), "25");
    EXPECT_TRUE(h.Lit(mark::kGrandTotal));
    EXPECT_TRUE(h.Lit(mark::kGrandTotalRecall));
    h.Press("gt");
    EXPECT_EQ(h.Display(), "25");
    EXPECT_EQ(h.engine.Registers().grandTotal, "0");
    EXPECT_FALSE(h.Lit(mark::kGrandTotal));
    EXPECT_EQ(h.Lines().back(), "0|51");
}

// The recalled 5 serves as the left operand, as if it had been typed: 5 + 1 gives 6.
TEST(GrandTotal, RecallIsAnEntry) {
    EngineHarness h;
    h.Press("2 + 3 = gt + 1 =");
    EXPECT_EQ(h.Display(), "6");
}

TEST(GrandTotal, OffLeavesItAlone) {
    EngineHarness h;
    h.engine.SetGrandTotalOn(false);
    h.Press("2 + 3 =");
    EXPECT_EQ(h.engine.Registers().grandTotal, "0");
    EXPECT_FALSE(h.Lit(mark::kGrandTotal));
}

// Unlike the case above, a total of 5 already exists when the setting changes, and it must not
// survive the switch.
TEST(GrandTotal, SwitchingTheSettingClearsTotalAndMark) {
    EngineHarness h;
    h.Press("2 + 3 =");
    h.engine.SetGrandTotalOn(false);
    EXPECT_EQ(h.engine.Registers().grandTotal, "0");
    EXPECT_FALSE(h.Lit(mark::kGrandTotal));
}

// Only the grand total register is checked: neither the 5 stored by M+ nor the tax result may
// reach it.
TEST(GrandTotal, MemoryAndTaxResultsAreNotAdded) {
    EngineHarness h;
    h.Press("5 m+ 1000 taxin");
    EXPECT_EQ(h.engine.Registers().grandTotal, "0");
}

// An = without an operator still adds its number, so the total is full after the first one. Adding
// 1 would need nine digits; the error is raised and the total keeps 99999999.
TEST(GrandTotal, OverflowKeepsTheTotal) {
    EngineHarness h(kMakerSharp, kRoundCut, kDecimalFloating, 8);
    h.Press("99999999 = 1 =");
    EXPECT_EQ(h.Error(), error::kGrandTotalOverflow);
    EXPECT_EQ(h.engine.Registers().grandTotal, "99999999");
    EXPECT_TRUE(h.Lit(mark::kGrandTotalOverflow));
    EXPECT_TRUE(h.Lit(mark::kOverflow));
    EXPECT_EQ(h.Lines().back(), "0|804");
}

}  // namespace
}  // namespace nubra::test

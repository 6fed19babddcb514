// The percent key of both maker styles and the CASIO mark-up and discount after x ... %.
#include <gtest/gtest.h>

#include "tape/operation_codes.h"
#include "tests/engine/engine_keys.h"

namespace nubra::test {
namespace {

// The error code is part of each row because a display of 0 can be a result, an ignored key or a
// failure.
struct PercentCase {
    int maker;
    const char* keys;
    const char* display;
    int error;
};

void PrintTo(const PercentCase& c, std::ostream* os) {
    WriteCase(os, MakerName(c.maker), c.keys, "->", c.display, ErrorPart(c.error));
}

class Percent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(Percent, GivesTheStylesResult) {
    const PercentCase& c = GetParam();
    EngineHarness h(c.maker);
    h.Press(c.keys);
    EXPECT_EQ(h.Display(), c.display);
    EXPECT_EQ(h.Error(), c.error);
}

// After + and - the styles use different formulas. SHARP takes 5 % of 1000 and adds it: 1050.
// CASIO treats + as a margin on the selling price, 1000 / (1 - 0.20) = 1250, so 100 % divides by
// zero. Its - gives the change relative to the second number, (1200 - 1000) / 1000 = 20 %, so a
// second number of 0 fails too. In "50 * 10 % 20 %" the 50 stays as the factor: 20 % of it is 10.
INSTANTIATE_TEST_SUITE_P(
    Table, Percent,
    ::testing::Values(PercentCase{kMakerSharp, "1000 + 5 %", "1050", 0},   // add-on
                      PercentCase{kMakerSharp, "1000 - 5 %", "950", 0},    // discount
                      PercentCase{kMakerCasio, "1000 + 20 %", "1250", 0},  // mark-up on the price
                      PercentCase{kMakerCasio, "1200 - 1000 %", "20", 0},  // rate of change
                      PercentCase{kMakerCasio, "100 + 100 %", "0", error::kDivideByZero},
                      PercentCase{kMakerCasio, "100 - 0 %", "0", error::kDivideByZero},
                      PercentCase{kMakerCasio, "100 + 100.0 %", "0", error::kDivideByZero},
                      PercentCase{kMakerSharp, "50 * 10 %", "5", 0},
                      PercentCase{kMakerCasio, "50 * 10 %", "5", 0},
                      PercentCase{kMakerSharp, "30 / 60 %", "50", 0},
                      PercentCase{kMakerCasio, "30 / 60 %", "50", 0},
                      // SHARP ignores % with nothing to work on
                      PercentCase{kMakerSharp, "50 + %", "50", 0},
                      PercentCase{kMakerSharp, "%", "0", 0},
                      PercentCase{kMakerSharp, "5 %", "0", 0},
                      // a constant multiplication applies to a following percentage
                      PercentCase{kMakerSharp, "50 * 10 % 20 %", "10", 0},
                      // CASIO mark-up and discount of a x %
                      PercentCase{kMakerCasio, "1000 * 5 %", "50", 0},
                      PercentCase{kMakerCasio, "1000 * 5 % +", "1050", 0},
                      PercentCase{kMakerCasio, "1000 * 5 % -", "950", 0}));

// At most one of the two marks is lit at a time: = replaces the percent mark, and the first digit
// of a new entry puts both out.
TEST(PercentMark, SharesTheEqualsCellAndGoesOffWithIt) {
    EngineHarness h;
    h.Press("50 * 10 %");
    EXPECT_TRUE(h.Lit(mark::kPercent));
    EXPECT_FALSE(h.Lit(mark::kEquals));
    h.Press("3 =");
    EXPECT_FALSE(h.Lit(mark::kPercent));
    EXPECT_TRUE(h.Lit(mark::kEquals));
    h.Press("4");
    EXPECT_FALSE(h.Lit(mark::kPercent));
    EXPECT_FALSE(h.Lit(mark::kEquals));
}

TEST(IgnoredPercent, ChangesNothing) {
    EngineHarness h;
    h.Press("50 +");
    // Held by value, so that the state before the key can be compared with the registers after it.
    const EngineRegisters before = h.engine.Registers();
    const int lines = h.engine.GetTape().Count();
    h.Press("%");
    EXPECT_EQ(h.engine.Registers().accumulator, before.accumulator.View());
    EXPECT_EQ(h.engine.Registers().pendingOperator, before.pendingOperator);
    // An ignored key must not write a tape line either.
    EXPECT_EQ(h.engine.GetTape().Count(), lines);
}

// After "1000 * 5 %" the base 1000 and the amount 50 are known, so + shows 1050 at once instead of
// waiting for an operand.
TEST(CasioMarkUp, WritesBaseAmountAndResultAndLeavesTheCalculationOpen) {
    EngineHarness h(kMakerCasio);
    h.Press("1000 * 5 % +");
    const std::vector<std::string> lines = h.Lines();
    // Stops the test if the tape is shorter, since end() - 3 would then be undefined.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"1000|11", "50|48", "1050|11"}));
    // The + was used up by the mark-up, so it must not stay pending, and the stored base must be
    // gone.
    EXPECT_EQ(h.engine.Registers().pendingOperator, 0);
    EXPECT_TRUE(h.engine.Registers().casioPercentBase.Empty());
    h.Press("* 2 =");  // the next operator takes the shown value as its operand
    EXPECT_EQ(h.Display(), "2100");
    const std::vector<std::string> after = h.Lines();
    EXPECT_EQ(std::vector<std::string>(after.end() - 4, after.end()),
              (std::vector<std::string>{"1050|11", "1050|19", "2|99", "2100|223"}));
}

// The subtracted amount has code 49 where the mark-up writes 48; base and result keep code 11.
TEST(CasioMarkUp, DiscountWritesTheAmountAsExcluded) {
    EngineHarness h(kMakerCasio);
    h.Press("1000 * 5 % -");
    EXPECT_EQ(h.Lines().back(), "950|11");
    EXPECT_EQ(h.Lines()[h.Lines().size() - 2], "50|49");
}

// The exact sum is 1296296.19. Eight digits leave room for one decimal, and the 9 is dropped
// rather than rounded up to 1296296.2.
TEST(CasioMarkUp, ResultIsCutToTheDigitsButNotRounded) {
    EngineHarness h(kMakerCasio, kRoundCut, 2, 8);
    h.Press("1234567.8 * 5 % +");  // 1234567.8 + 61728.39 (the amount, rounded by %)
    EXPECT_EQ(h.Display(), "1296296.1");
}

// Both styles compute 5 here, so the registers differ only by the style's rule for the grand
// total.
TEST(GrandTotalOfPercent, SharpAddsCasioDoesNot) {
    EngineHarness sharp(kMakerSharp);
    sharp.Press("50 * 10 %");
    EXPECT_EQ(sharp.engine.Registers().grandTotal, "5");
    EngineHarness casio(kMakerCasio);
    casio.Press("50 * 10 %");
    EXPECT_EQ(casio.engine.Registers().grandTotal, "0");
}

}  // namespace
}  // namespace nubra::test

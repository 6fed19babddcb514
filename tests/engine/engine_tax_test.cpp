// The tax keys with both rates and with rounding, the rate switch and the answer check.
#include <gtest/gtest.h>

#include "tape/operation_codes.h"
#include "tests/engine/engine_keys.h"

namespace nubra::test {
namespace {

// Presses tax keys written as text and compares the display and the end of the tape with a table.
// A full tax group is the base (230), the tax (48 or 49) and the result (11 or 12); a second press
// of the same key shows the tax alone and takes the result line away. Further tests switch the
// rate while a tax view is shown, feed in unusable rates, and force an overflow. The last ones
// check the mark that lights when two answers in a row are equal.
struct TaxCase {
    int maker;
    int round;
    int decimal;
    const char* keys;
    const char* display;
    std::vector<std::string> lastLines;  // the tax group at the end of the tape
};

void PrintTo(const TaxCase& c, std::ostream* os) {
    WriteCase(os, MakerName(c.maker), SelectorsPart(c.round, c.decimal), c.keys, "->", c.display);
}

class TaxKeys : public ::testing::TestWithParam<TaxCase> {};

TEST_P(TaxKeys, ShowTheViewAndWriteItsLines) {
    const TaxCase& c = GetParam();
    EngineHarness h(c.maker, c.round, c.decimal);
    h.Press(c.keys);
    EXPECT_EQ(h.Display(), c.display);
    EXPECT_EQ(h.Error(), 0);
    const std::vector<std::string> lines = h.Lines();
    // Must stay an ASSERT placed before the comparison: with fewer lines than expected, the
    // iterator below would step back past the start of the vector.
    ASSERT_GE(lines.size(), c.lastLines.size());
    EXPECT_EQ(
        std::vector<std::string>(lines.end() - static_cast<long>(c.lastLines.size()), lines.end()),
        c.lastLines);
}

// Passed for both the round and the decimal column, in cases that name no selector position of
// their own.
constexpr int kDefault = kMakerDefault;

// At the rate 0.08, 1001 has a tax of 80.08 and a price of 1081.08. Cut to 0 places these give 80
// and 1081, and the base line is 1081.08 - 80 = 1001.08. Rounded up, 1005 gives 80.4 and 1085.4,
// so 81 and 1086, with a base line of 1085.4 - 81 = 1004.4. A third press of the tax key brings
// the price back, and taxout after taxin starts from the shown 1080. With 2 places only the result
// is padded, as in 1080.00.
INSTANTIATE_TEST_SUITE_P(
    FirstRate, TaxKeys,
    ::testing::Values(
        TaxCase{kMakerCasio,
                kDefault,
                kDefault,
                "1000 taxin",
                "1080",
                {"1000|230", "80|48", "1080|11"}},
        TaxCase{kMakerCasio, kDefault, kDefault, "1000 taxin taxin", "80", {"1000|230", "80|48"}},
        TaxCase{kMakerCasio,
                kDefault,
                kDefault,
                "1000 taxin taxin taxin",
                "1080",
                {"1000|230", "80|48", "1080|11"}},
        TaxCase{kMakerCasio,
                kDefault,
                kDefault,
                "1080 taxout",
                "1000",
                {"1080|230", "80|49", "1000|12"}},
        TaxCase{kMakerCasio, kDefault, kDefault, "1080 taxout taxout", "80", {"1080|230", "80|49"}},
        TaxCase{kMakerCasio,
                kDefault,
                kDefault,
                "1000 taxin taxout",
                "1000",
                {"1080|230", "80|49", "1000|12"}},
        TaxCase{kMakerSharp,
                kDefault,
                kDefault,
                "1000 taxin",
                "1080",
                {"1000|230", "80|48", "1080|11"}},
        // rounded tax: SHARP, decimal 0, CUT
        TaxCase{kMakerSharp, kRoundCut, 0, "1050 taxin", "1134", {"1050|230", "84|48", "1134|11"}},
        // the base line is the price less the rounded tax, so it keeps what rounding took off
        TaxCase{
            kMakerSharp, kRoundCut, 0, "1001 taxin", "1081", {"1001.08|230", "80|48", "1081|11"}},
        TaxCase{kMakerSharp, kRoundUp, 0, "1005 taxin", "1086", {"1004.4|230", "81|48", "1086|11"}},
        TaxCase{kMakerSharp,
                kRoundHalfUp,
                2,
                "1001 taxin",
                "1081.08",
                {"1001|230", "80.08|48", "1081.08|11"}},
        TaxCase{kMakerSharp,
                kRoundHalfUp,
                2,
                "1000 taxin",
                "1080.00",
                {"1000|230", "80|48", "1080.00|11"}},
        // the tax result is the next operand
        TaxCase{kMakerSharp, kDefault, kDefault, "100 + 1000 taxin =", "1180", {"1180|223"}},
        // a root before the tax key is replaced by the tax group
        TaxCase{kMakerSharp,
                kDefault,
                kDefault,
                "1000000 sqrt taxin",
                "1080",
                {"1000|230", "80|48", "1080|11"}}));

TEST(TaxRates, SwitchingRecomputesTheShownView) {
    EngineHarness h(kMakerCasio);
    h.Press("1000 taxin");
    EXPECT_EQ(h.Display(), "1080");
    // The tax is worked out again from the base of 1000, not from the shown 1080: 1000 + 100 =
    // 1100. The view stays the same, so the tax-included mark stays lit.
    h.Press("taxswitch");
    EXPECT_EQ(h.Display(), "1100");
    EXPECT_TRUE(h.Lit(mark::kSecondTaxRate));
    EXPECT_TRUE(h.Lit(mark::kTaxIncluded));
    h.Press("taxin");
    EXPECT_EQ(h.Display(), "100");
    // Now the tax alone is shown, and the switch keeps to that view: 100 becomes 80.
    h.Press("taxswitch");
    EXPECT_EQ(h.Display(), "80");
    EXPECT_FALSE(h.Lit(mark::kSecondTaxRate));
}

// The mark follows the active rate and not the number on the display, so neither a calculation nor
// the clear key puts it out.
TEST(TaxRates, SecondRateMarkSurvivesOtherKeys) {
    EngineHarness h;
    h.Press("taxswitch 5 + 3 = c");
    EXPECT_TRUE(h.Lit(mark::kSecondTaxRate));
    EXPECT_EQ(h.engine.ActiveRate(), "0.1");
}

TEST(TaxRates, InvalidRateTextsFallBackToTheDefaults) {
    EngineHarness h;
    // A rate text that cannot be used is not kept; the default of its own slot takes its place.
    // The valid pair set afterwards replaces both defaults, and 1000 at 0.05 gives 1050.
    h.engine.SetTaxRates("8%", "");
    EXPECT_EQ(h.engine.Config().taxRate1, "0.08");
    EXPECT_EQ(h.engine.Config().taxRate2, "0.1");
    h.engine.SetTaxRates("0.05", "0.2");
    h.Press("1000 taxin");
    EXPECT_EQ(h.Display(), "1050");
}

TEST(TaxKeys, AnOverflowingResultShowsTheErrorDisplay) {
    EngineHarness h(kMakerSharp, kRoundCut, kDecimalFloating, 8);
    // The price would be 99999999 + 7999999.92 = 107999998.92, which has nine digits before the
    // point where eight are allowed. The tax key reports this as error 801, the code of a division
    // by zero, and writes it to the tape.
    h.Press("99999999 taxin");
    EXPECT_EQ(h.Error(), error::kDivideByZero);
    EXPECT_EQ(h.Display(), "0");
    EXPECT_TRUE(h.Lit(mark::kError));
    EXPECT_EQ(h.Lines().back(), "0|801");
    // The error stays in the engine's registers, but the flag in the decimal limits must not stay
    // up for the next calculation.
    EXPECT_FALSE(CurrentDecimalLimits().divideByZero);
}

TEST(TaxKeys, Add2PutsThePointIntoAFreshBase) {
    EngineHarness h(kMakerSharp, kRoundCut, kDecimalAdd2);
    // Typed without a point, 100000 is taken as 1000.00; the tax of 80 then gives 1080.00.
    h.Press("100000 taxin");
    EXPECT_EQ(h.engine.Registers().taxBase, "1000.00");
    EXPECT_EQ(h.Display(), "1080.00");
}

struct AnswerCase {
    const char* keys;
    bool lit;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    WriteCase(os, c.keys, "->", c.lit ? "lit" : "not lit");
}

class AnswerCheck : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerCheck, LightsOnASecondEqualAnswer) {
    EngineHarness h;
    h.Press(GetParam().keys);
    EXPECT_EQ(h.Lit(mark::kAnswerMatch), GetParam().lit);
}

// 2 + 3 and 1 + 4 both give 5 and light the mark; 1 + 5 gives 6 and does not. Typing another digit
// puts the mark out, and ca between the two makes the engine forget the first answer. A percent
// result counts as an answer too: 50 * 10 % is 5, which the later 2 + 3 matches.
INSTANTIATE_TEST_SUITE_P(
    Table, AnswerCheck,
    ::testing::Values(AnswerCase{"2 + 3 = 1 + 4 =", true}, AnswerCase{"2 + 3 = 1 + 5 =", false},
                      AnswerCase{"2 + 3 = 1 + 4 = 6", false},  // off at the next key
                      AnswerCase{"2 + 3 = ca 1 + 4 =", false},
                      AnswerCase{"50 * 10 % 2 + 3 =", true}));

// With the check off, answers are not stored either: after two of them the previous answer still
// has its cleared value.
TEST(AnswerCheck, OffNeverLightsAndKeepsThePreviousAnswer) {
    EngineHarness h;
    h.engine.SetAnswerCheck(false);
    h.Press("2 + 3 = 1 + 4 =");
    EXPECT_FALSE(h.Lit(mark::kAnswerMatch));
    EXPECT_EQ(h.engine.Registers().answerCheckPrevious, kAnswerCheckCleared);
}

}  // namespace
}  // namespace nubra::test

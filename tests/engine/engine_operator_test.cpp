// The four operations, equals and the constants of both maker styles, as key sequences.
#include <gtest/gtest.h>

#include "tape/operation_codes.h"
#include "tests/engine/engine_keys.h"

namespace nubra::test {
namespace {

// The same keys run in both styles, so a row with equal results states that the styles agree
// there.
struct StyleCase {
    const char* keys;
    const char* sharp;  // the display in SHARP style
    const char* casio;  // the display in CASIO style
};

void PrintTo(const StyleCase& c, std::ostream* os) {
    WriteCase(os, c.keys, "->", MakerName(kMakerSharp), c.sharp, MakerName(kMakerCasio), c.casio);
}

class BothStyles : public ::testing::TestWithParam<StyleCase> {};

// Each style gets its own engine, so no constant or grand total carries over from one to the
// other.
TEST_P(BothStyles, ShowsTheMakersResult) {
    const StyleCase& c = GetParam();
    EngineHarness sharp(kMakerSharp);
    sharp.Press(c.keys);
    EXPECT_EQ(sharp.Display(), c.sharp) << "SHARP: " << c.keys;
    EngineHarness casio(kMakerCasio);
    casio.Press(c.keys);
    EXPECT_EQ(casio.Display(), c.casio) << "CASIO: " << c.keys;
}

// SHARP takes the constant from the finished calculation: the second operand for + and /, the
// first for *. CASIO needs the doubled operator. "3 + + 4 = 10 =" shows both: SHARP gives 10 + 4 =
// 14, CASIO 10 + 3 = 13. Without the doubled operator, CASIO shows the new number unchanged.
INSTANTIATE_TEST_SUITE_P(
    ConstantTable, BothStyles,
    ::testing::Values(StyleCase{"3 + 2 = 10 =", "12", "10"},  // SHARP adds 2 again
                      StyleCase{"3 + 2 = =", "7", "5"},
                      StyleCase{"3 * 4 = 5 =", "15", "5"},  // SHARP: 3 is the constant factor
                      StyleCase{"8 / 2 = 6 =", "3", "6"},
                      StyleCase{"3 + + 4 = 10 =", "14", "13"},  // CASIO: K + 3
                      StyleCase{"3 * * 4 = 5 =", "15", "15"},
                      StyleCase{"2 / / 10 =", "0.2", "5"},  // CASIO: constant divisor 2
                      StyleCase{"3 * *", "3", "3"}, StyleCase{"3 * * =", "9", "9"}));

// There is no precedence: "2 + 3 * 4 =" is (2 + 3) * 4 = 20. With = right after an operator the
// styles part: "4 / =" is 1 / 4 in SHARP style and 4 / 4 in CASIO style. In the last row 1 / 3 is
// cut to 0.3333333333333 before the multiplication, hence the nines.
INSTANTIATE_TEST_SUITE_P(
    Chains, BothStyles,
    ::testing::Values(StyleCase{"2 + 3 * 4 =", "20", "20"},  // operators act in entry order
                      StyleCase{"0.1 + 0.2 =", "0.3", "0.3"}, StyleCase{"5 + =", "5", "5"},
                      StyleCase{"5 - =", "-5", "5"}, StyleCase{"5 * =", "25", "25"},
                      StyleCase{"4 / =", "0.25", "1"},
                      StyleCase{"5 + - 3 =", "2", "2"},     // the later operator replaces the first
                      StyleCase{"5 + 3 ce 4 =", "9", "9"},  // CE clears only the entry
                      StyleCase{"2 + 3 = 7", "7", "7"},     // a digit after = starts anew
                      StyleCase{"1 / 3 * 3 =", "0.9999999999999", "0.9999999999999"}));

// The constant exists from the second * on, before any =, and using it does not consume it. C
// removes the constant and its mark together.
TEST(ConstantMark, CasioLightsKWhileAConstantExists) {
    EngineHarness casio(kMakerCasio);
    casio.Press("3 * *");
    EXPECT_TRUE(casio.Lit(mark::kConstant));
    EXPECT_EQ(casio.engine.Registers().constantOperator, opcode::kTimes);
    EXPECT_EQ(casio.engine.Registers().constantOperand, "3");
    casio.Press("5 =");
    EXPECT_TRUE(casio.Lit(mark::kConstant));
    casio.Press("c");
    EXPECT_FALSE(casio.Lit(mark::kConstant));
    EXPECT_EQ(casio.engine.Registers().constantOperator, 0);
}

// SHARP also holds a constant here, which the register check proves; only the mark is missing.
TEST(ConstantMark, SharpNeverLightsK) {
    EngineHarness sharp(kMakerSharp);
    sharp.Press("3 * 4 = 5 =");
    EXPECT_FALSE(sharp.Lit(mark::kConstant));
    EXPECT_EQ(sharp.engine.Registers().constantOperator, opcode::kTimes);
}

// The - after 5 starts a different calculation, so the + 3 set by the doubled key no longer
// applies.
TEST(ConstantMark, ANewOperatorClearsTheCasioConstant) {
    EngineHarness casio(kMakerCasio);
    casio.Press("3 + + 4 = 5 -");
    EXPECT_EQ(casio.engine.Registers().constantOperator, 0);
    EXPECT_FALSE(casio.Lit(mark::kConstant));
}

// M+ removes the constant outside the operator and clear keys, so the mark has to be updated on
// that path too.
TEST(ConstantMark, GoesOffWhenMemoryPlusDropsTheConstant) {
    EngineHarness casio(kMakerCasio);
    casio.Press("3 + + m+");
    EXPECT_EQ(casio.engine.Registers().constantOperator, 0);
    EXPECT_FALSE(casio.Lit(mark::kConstant));
}

// The styles build constants by different rules, so one set in CASIO style must not apply after
// the switch.
TEST(ConstantMark, ChangingTheMakerStyleClearsTheConstant) {
    EngineHarness casio(kMakerCasio);
    casio.Press("3 + +");
    casio.engine.SetMakerStyle(kMakerSharp);
    EXPECT_EQ(casio.engine.Registers().constantOperator, 0);
    EXPECT_FALSE(casio.Lit(mark::kConstant));
}

// Comparing the whole list also proves that the previous operator's mark went out. The grand total
// mark joins at = because the result 20 is added to that total.
TEST(OperatorMarks, TheLastKeysMarkIsLit) {
    EngineHarness h;
    h.Press("2 +");
    EXPECT_EQ(h.LitMarks(), (std::vector<int>{opcode::kPlus}));
    h.Press("3 *");
    EXPECT_EQ(h.LitMarks(), (std::vector<int>{opcode::kTimes}));
    h.Press("4 =");
    EXPECT_EQ(h.LitMarks(), (std::vector<int>{mark::kGrandTotal, mark::kEquals}));
}

// The input label keeps the last operand, 5,678, after = has put the sum in the answer label.
TEST(Labels, AnswerAndInputCarrySeparators) {
    EngineHarness h;
    h.Press("1234 + 5678 =");
    EXPECT_EQ(h.engine.AnswerLabel(), "6,912");
    EXPECT_EQ(h.engine.InputLabel(), "5,678");
}

// One calculation under a given rounding selector, decimal selector and display width.
struct RoundingCase {
    int round;
    int decimal;
    int digits;
    const char* keys;
    const char* display;
};

void PrintTo(const RoundingCase& c, std::ostream* os) {
    WriteCase(os, SelectorsPart(c.round, c.decimal), c.digits, "digits", c.keys, "->", c.display);
}

class Rounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, FinishesTheResultBySelectors) {
    const RoundingCase& c = GetParam();
    // The full rounding selector is tried in CASIO style and the others in SHARP style.
    const int maker = c.round == kRoundFull ? kMakerCasio : kMakerSharp;
    EngineHarness h(maker, c.round, c.decimal, c.digits);
    h.Press(c.keys);
    EXPECT_EQ(h.Display(), c.display) << c.keys;
    // Losing decimals to the selector or to the display width is no error.
    EXPECT_EQ(h.Error(), 0);
}

// Half-up rounds away from zero, so -2.5 becomes -3. With kDecimalAdd2, numbers typed without a
// point are read as hundredths in sums, 12.34 + 0.01 = 12.35, but not in products, where 12 * 3
// stays 36.00. The last row asks for two decimals, but seven whole digits leave room for only one
// of the eight.
INSTANTIATE_TEST_SUITE_P(
    Selectors, Rounding,
    ::testing::Values(RoundingCase{kRoundFull, 5, 14,
                                   "2 / 3 =", "0.6666666666666"},  // round F: none
                      RoundingCase{kRoundHalfUp, 2, 14, "2 / 3 =", "0.67"},
                      RoundingCase{kRoundCut, 2, 14, "2 / 3 =", "0.66"},
                      RoundingCase{kRoundUp, 2, 14, "2 / 3 =", "0.67"},
                      RoundingCase{kRoundHalfUp, 0, 14, "2.5 =", "3"},
                      RoundingCase{kRoundHalfUp, 0, 14, "2.5 pm =", "-3"},
                      RoundingCase{kRoundCut, 3, 14, "1 / 8 =", "0.125"},
                      RoundingCase{kRoundCut, 3, 14, "7 =", "7.000"},
                      // the chain's intermediate is not rounded; the final result is
                      RoundingCase{kRoundHalfUp, 2, 14, "1 / 3 * 3 =", "1.00"},
                      RoundingCase{kRoundHalfUp, 2, 14, "1 / 3 *", "0.3333333333333"},
                      RoundingCase{kRoundCut, kDecimalAdd2, 14, "5 +", "0.05"},
                      RoundingCase{kRoundCut, kDecimalAdd2, 14, "1234 + 1 =", "12.35"},
                      RoundingCase{kRoundCut, kDecimalAdd2, 14, "12 * 3 =", "36.00"},
                      RoundingCase{kRoundCut, 2, 8, "1234567.891 =", "1234567.8"}));

// 100000000 is shown divided by 10^8. CE lifts the error but keeps that shown value as the next
// operand, so + 1 gives 2, not 100000001.
TEST(Errors, OverflowShowsTheScaledValueAndCeContinues) {
    EngineHarness h(kMakerSharp, kRoundCut, kDecimalFloating, 8);
    h.Press("99999999 + 1 =");
    EXPECT_EQ(h.Error(), error::kOverflow);
    EXPECT_EQ(h.Display(), "1.0000000");
    EXPECT_TRUE(h.Lit(mark::kError));
    h.Press("5");
    EXPECT_EQ(h.Display(), "1.0000000");  // digits wait for CE
    h.Press("ce");
    EXPECT_EQ(h.Error(), 0);
    EXPECT_EQ(h.Display(), "1.0000000");
    EXPECT_FALSE(h.Lit(mark::kError));
    h.Press("+ 1 =");
    EXPECT_EQ(h.Display(), "2");
}

// The scaling follows the display width: 10^12 is divided by 10^12 here and shown with eleven
// decimals to fill twelve digits.
TEST(Errors, OverflowAtTwelveDigits) {
    EngineHarness h(kMakerSharp, kRoundCut, kDecimalFloating, 12);
    h.Press("999999999999 + 1 =");
    EXPECT_EQ(h.Display(), "1.00000000000");
    EXPECT_EQ(h.Error(), error::kOverflow);
}

TEST(Errors, DivisionByZeroWaitsForC) {
    EngineHarness h;
    h.Press("1 / 0 =");
    EXPECT_EQ(h.Error(), error::kDivideByZero);
    EXPECT_EQ(h.Display(), "0");
    // A digit, CE, backspace, an operator and = must all leave this error in place; overflow, by
    // contrast, gives way to CE.
    h.Press("5 ce bs + 3 =");
    EXPECT_EQ(h.Error(), error::kDivideByZero);
    EXPECT_EQ(h.Display(), "0");
    h.Press("c 5");
    EXPECT_EQ(h.Error(), 0);
    EXPECT_EQ(h.Display(), "5");
    // This flag is read from CurrentDecimalLimits(), not from the engine's registers, so C must
    // leave both free of the error.
    EXPECT_FALSE(CurrentDecimalLimits().divideByZero);
}

// The + first has to complete 99999999 * 2 = 199999998, which is too long for eight digits. The
// chain ends there, and the + must not stay pending on a failed value.
TEST(Errors, AnIntermediateOverflowStopsTheChain) {
    EngineHarness h(kMakerSharp, kRoundCut, kDecimalFloating, 8);
    h.Press("99999999 * 2 +");
    EXPECT_EQ(h.Error(), error::kOverflow);
    EXPECT_EQ(h.engine.Registers().pendingOperator, 0);
}

}  // namespace
}  // namespace nubra::test

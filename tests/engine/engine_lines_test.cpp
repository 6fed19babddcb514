// The lines each key leaves on the tape, through the engine (text|code from index 1 on;
// index 0 is the separator of the first calculation).
#include <gtest/gtest.h>

#include "tape/operation_codes.h"
#include "tests/engine/engine_keys.h"

namespace nubra::test {
namespace {

using Lines = std::vector<std::string>;

// One key sequence and the full tape it must leave, each item in the "text|code" form of
// EngineHarness::Lines().
struct LinesCase {
    int maker;
    const char* keys;
    Lines lines;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of LinesCase.
void PrintTo(const LinesCase& c, std::ostream* os) { WriteCase(os, MakerName(c.maker), c.keys); }

class KeyLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(KeyLines, AreWrittenInOrder) {
    const LinesCase& c = GetParam();
    EngineHarness h(c.maker);
    h.Press(c.keys);
    // Lines() starts at index 1, so the leading separator needs its own check.
    EXPECT_EQ(h.engine.GetTape().Line(0).code, -101);
    EXPECT_EQ(h.Lines(), c.lines);
}

constexpr int S = kMakerSharp;
constexpr int C = kMakerCasio;

// A second = reuses a constant, and the tape shows it as if it had been typed. In SHARP style "2 +
// 3 = 4 =" keeps the addend and writes 4 + 3 = 7, while "3 * 4 = 5 =" keeps the first factor and
// writes 3 * 5 = 15. In CASIO style the doubled operator sets the constant, and a K line with code
// 999 follows the total, before the separator of the next calculation.
INSTANTIATE_TEST_SUITE_P(
    Calculations, KeyLines,
    ::testing::Values(
        LinesCase{S, "2 + 3 =", {"2|17", "3|99", "5|223"}},
        LinesCase{
            S, "2 + - 3 =", {"2|18", "3|99", "-1|223"}},  // the operator change replaces the code
        LinesCase{S, "5 + =", {"5|17", "|99", "5|223"}},  // = without a number: an empty line
        LinesCase{S, "2 + 3 = 4 =", {"2|17", "3|99", "5|223", "|-101", "4|17", "3|99", "7|223"}},
        LinesCase{S, "3 * 4 = 5 =", {"3|19", "4|99", "12|223", "|-101", "3|19", "5|99", "15|223"}},
        LinesCase{C,
                  "3 + + 4 = 10 =",
                  {"3|17", "4|99", "7|223", "K:＋3 >>|999", "|-101", "10|17", "3|99", "13|223"}},
        LinesCase{C, "1000 + + 4 =", {"1000|17", "4|99", "1004|223", "K:＋1,000 >>|999"}},
        LinesCase{S, "50 * 10 %", {"50|19", "10|1", "5|223"}},
        LinesCase{S, "5 * 3 m+", {"5|19", "3|99", "15|5"}}, LinesCase{S, "4 m-", {"4|99", "4|6"}}));

// The failing step still writes its operands, then a 0 line carrying the error code: 801 for the
// division, 807 for the root of -4. C after an error goes below a new separator.
INSTANTIATE_TEST_SUITE_P(
    Errors, KeyLines,
    ::testing::Values(LinesCase{S, "1 / 0 =", {"1|20", "0|99", "0|801"}},
                      LinesCase{S, "4 pm sqrt", {"-4|240", "0|807"}},
                      LinesCase{S, "1 / 0 = c", {"1|20", "0|99", "0|801", "|-101", "|7"}}));

// Repeated keys must not pile up lines: two presses of mc, mr, c or ca leave one line. GT differs,
// since the second press is another operation: 5|50 recalls the total and 0|51 clears it. In "5 +
// 3 c c" the 3 was not yet completed by an operator, so it leaves no line.
INSTANTIATE_TEST_SUITE_P(
    SpecialKeys, KeyLines,
    ::testing::Values(LinesCase{S, "16 sqrt", {"16|240", "4|9"}},
                      LinesCase{S, "16 sqrt sqrt", {"4|240", "2|9"}},  // a root replaces a root
                      LinesCase{S, "mc mc", {"|3"}}, LinesCase{S, "mr mr", {"0|4"}},
                      LinesCase{
                          S, "2 + 3 = gt gt", {"2|17", "3|99", "5|223", "|-101", "5|50", "0|51"}},
                      LinesCase{S, "2 + 3 = pm pm", {"2|17", "3|99", "5|223", "|-101", "|830"}},
                      LinesCase{S, "5 + 3 c c", {"5|17", "|7"}},
                      LinesCase{S, "2 + 3 = c", {"2|17", "3|99", "5|223", "|-101", "|7"}},
                      LinesCase{S, "5 + c ca ca", {"5|17", "|7", "|-101", "|16"}}));

// The harness switches the date off, so it is switched on here; the text comes from FixedTime().
TEST(KeyLines, TheDateFollowsEveryTotalWhenSwitchedOn) {
    EngineHarness h;
    h.engine.SetAutoDate(true);
    h.Press("2 + 3 =");
    EXPECT_EQ(h.Lines(), (Lines{"2|17", "3|99", "5|223", "2024/03/05 07:08:09|-100"}));
}

// The total is written with 222 here, against 223 while the grand total is on.
TEST(KeyLines, GrandTotalOffWritesThePlainTotalCode) {
    EngineHarness h;
    h.engine.SetGrandTotalOn(false);
    h.Press("2 + 3 =");
    EXPECT_EQ(h.Lines().back(), "5|222");
}

// 99999999 + 1 is 100000000, nine digits on an eight-digit display. The tape gets the value
// divided by 10^8, just as it is shown, with the overflow code 802.
TEST(KeyLines, AnOverflowWritesTheShownValue) {
    EngineHarness h(kMakerSharp, kRoundCut, kDecimalFloating, 8);
    h.Press("99999999 + 1 =");
    EXPECT_EQ(h.Lines().back(), "1.0000000|802");
}

// Index 0 and index 4 are separators, so the first calculation sits at 1 to 3 and its repeat at 5
// to 7. Only the repeat is marked.
TEST(Verification, ACalculationTypedTwiceIsMarked) {
    EngineHarness h;
    h.Press("2 + 3 = 2 + 3 =");
    const Tape& tape = h.engine.GetTape();
    ASSERT_EQ(tape.Count(), 8);
    for (int i = 5; i <= 7; ++i) EXPECT_EQ(tape.Line(i).kind, kKindMatched) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(tape.Line(i).kind, kKindPlain) << i;
}

// Matching works line by line: "2 +" at index 5 agrees with the first calculation, but the 4 at
// index 6 stands against a 3.
TEST(Verification, ADifferentNumberStaysUnmarked) {
    EngineHarness h;
    h.Press("2 + 3 = 2 + 4 =");
    const Tape& tape = h.engine.GetTape();
    ASSERT_EQ(tape.Count(), 8);
    EXPECT_EQ(tape.Line(5).kind, kKindMatched);
    EXPECT_EQ(tape.Line(6).kind, kKindPlain);
}

// The second calculation repeats the first key for key, yet its division by zero must leave no
// matched line on the tape.
TEST(Verification, AnErrorClearsTheMarksOfItsCalculation) {
    EngineHarness h;
    h.Press("2 / 0 = c 2 / 0 =");
    const Tape& tape = h.engine.GetTape();
    for (int i = 0; i < tape.Count(); ++i) EXPECT_NE(tape.Line(i).kind, kKindMatched) << i;
}

// Same keys as the marked case above, so the setting alone makes the difference.
TEST(Verification, CheckOffMarksNothing) {
    EngineHarness h;
    h.engine.SetCheckOn(false);
    h.Press("2 + 3 = 2 + 3 =");
    const Tape& tape = h.engine.GetTape();
    for (int i = 0; i < tape.Count(); ++i) EXPECT_NE(tape.Line(i).kind, kKindMatched) << i;
}

// Clearing the tape must not touch the registers. A separator and the 841 marker replace the
// lines, and the pending 2 + 3 still gives 5.
TEST(TapeClear, InTheMiddleOfACalculationLeavesTheContinuationMarker) {
    EngineHarness h;
    h.Press("2 + 3");
    h.engine.ClearTape();
    const Tape& tape = h.engine.GetTape();
    ASSERT_EQ(tape.Count(), 2);
    EXPECT_EQ(tape.Line(0).code, -101);
    EXPECT_EQ(tape.Line(1).code, 841);
    h.Press("=");
    EXPECT_EQ(h.Display(), "5");
}

TEST(TakeOver, ContinuesARecalculatedCalculation) {
    EngineHarness h;
    h.Press("2 + 3");
    // The arguments are the running value, the pending operator and the current entry: 250 + 4
    // gives 254 on =.
    h.engine.TakeOverCalculation("250", opcode::kPlus, "4");
    EXPECT_EQ(h.Display(), "4");
    EXPECT_TRUE(h.Lit(opcode::kPlus));
    EXPECT_EQ(h.engine.AnswerLabel(), "250");
    h.Press("=");
    EXPECT_EQ(h.Display(), "254");

    // With an empty entry the running value is shown, but it does not count as typed. The 2 that
    // follows therefore starts a new entry, and 1200 * 2 gives 2400.
    h.engine.TakeOverCalculation("1200", opcode::kTimes, "");
    EXPECT_EQ(h.Display(), "1200");
    EXPECT_FALSE(h.engine.Registers().entryMade);
    h.Press("2 =");
    EXPECT_EQ(h.Display(), "2400");
}

}  // namespace
}  // namespace nubra::test

// A zero never carries a sign once a key has taken it: results, memory, grand total, the tax
// base and every line on the tape hold "0" (padded on the display only). Only the entry being
// typed shows "-0".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decimal/decimal.h"
#include "tape/operation_codes.h"
#include "tape/line_codes.h"
#include "tests/engine/engine_keys.h"

namespace nubra::test {
namespace {

// Presses keys that bring a zero with a sign into the engine, in both maker styles and at several
// round and decimal positions. One table gives the exact display, memory, grand total, tape lines
// and marks for each key text. Registers without a column in the table are only checked for a
// signed zero. The last test types the same zero total with and without a sign and expects the
// engine to treat the two as equal.
constexpr int S = kMakerSharp;
constexpr int C = kMakerCasio;

// The texts are compared exactly, so padding counts: "0.0" is not "0". The name becomes part of a
// GoogleTest test name, so it may hold only letters and digits and must not occur twice.
struct ZeroCase {
    const char* name;
    int maker;
    int round;
    int decimal;
    const char* keys;
    const char* display;
    const char* memory;
    const char* grandTotal;
    std::vector<std::string> lines;  // "text|code" from index 1
    // Compared as a vector, so the marks must stand in the order in which LitMarks returns them.
    std::vector<int> marks;
};

// The case's name, which is also its test name.
void PrintTo(const ZeroCase& c, std::ostream* os) { *os << c.name; }

// True for "-0" and "-0.00"; false for "0", which has no sign, and for "-0.5", which is not zero.
bool SignedZero(std::string_view text) { return text.starts_with('-') && IsZeroText(text); }

class ZeroSign : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroSign, ResultsAndLinesHoldAnUnsignedZero) {
    const ZeroCase& c = GetParam();
    EngineHarness h(c.maker, c.round, c.decimal);
    h.Press(c.keys);
    const EngineRegisters& reg = h.engine.Registers();
    EXPECT_EQ(h.Display(), c.display);
    EXPECT_EQ(reg.memory.View(), c.memory);
    EXPECT_EQ(reg.grandTotal.View(), c.grandTotal);
    EXPECT_EQ(h.Lines(), c.lines);
    EXPECT_EQ(h.LitMarks(), c.marks);
    // These texts may differ in padding from case to case, so only the sign is checked here, not
    // the exact value.
    for (std::string_view held : {reg.accumulator.View(), reg.constantOperand.View(),
                                  reg.taxBase.View(), h.engine.AnswerLabel()}) {
        EXPECT_FALSE(SignedZero(held)) << held;
    }
}

// Padding belongs to the display and to the totals, not to the tape: at one place, "0 pm =" shows
// "0.0" while both lines hold "0". Memory plus at five places stores "0.00000" and still writes
// "0|5". The memory keys also end the calculation, so the equals mark is lit beside their own. A
// sign change after "0 =" leaves the result at "0" and adds two lines without text. In the last
// two cases no key has taken the entry yet, so the sign shows and the tape has no lines.
INSTANTIATE_TEST_SUITE_P(
    Keys, ZeroSign,
    ::testing::Values(
        ZeroCase{"EqualsAtOnePlace", S, kRoundCut, 1, "0 pm =", "0.0", "0", "0.0",
                 {"0|99", "0|223"}, {mark::kEquals}},
        ZeroCase{"EqualsFloating", S, kRoundCut, kDecimalFloating, "0 pm =", "0", "0", "0",
                 {"0|99", "0|223"}, {mark::kEquals}},
        ZeroCase{"EqualsAdd2", S, kRoundCut, kDecimalAdd2, "0 pm =", "0.00", "0", "0.00",
                 {"0|99", "0|223"}, {mark::kEquals}},
        ZeroCase{"CasioEqualsOnATypedFraction", C, kRoundHalfUp, 2, "0 . 0 pm =", "0.00", "0",
                 "0.00", {"0|99", "0|223"}, {mark::kEquals}},
        ZeroCase{"MemoryPlusAtFivePlaces", S, kRoundHalfUp, 5, "0 pm m+", "0.00000", "0.00000",
                 "0", {"0|99", "0|5"}, {mark::kMemoryPlus, mark::kEquals}},
        ZeroCase{"CasioCutMemoryMinus", C, kRoundCut, 5, "0 pm m-", "0.00000", "0.00000", "0",
                 {"0|99", "0|6"}, {mark::kMemoryMinus, mark::kEquals}},
        ZeroCase{"RootOperand", S, kRoundCut, kDecimalFloating, "0 pm sqrt", "0", "0", "0",
                 {"0|240", "0|9"}, {mark::kRoot}},
        ZeroCase{"CasioRootOperand", C, kRoundHalfUp, 2, "0 pm sqrt", "0", "0", "0",
                 {"0|240", "0|9"}, {mark::kRoot}},
        ZeroCase{"TaxExcludedBase", S, kRoundCut, kDecimalFloating, "0 pm taxout", "0", "0", "0",
                 {"0|230", "0|49", "0|12"}, {mark::kTaxExcluded}},
        ZeroCase{"CasioTaxIncludedBase", C, kRoundHalfUp, 0, "0 pm taxin", "0", "0", "0",
                 {"0|230", "0|48", "0|11"}, {mark::kTaxIncluded}},
        ZeroCase{"ChainOperand", S, kRoundCut, 2, "0 pm +", "0", "0", "0", {"0|17"},
                 {opcode::kPlus}},
        ZeroCase{"SignChangeOfAZeroResult", S, kRoundCut, kDecimalFloating, "0 = pm", "0", "0",
                 "0", {"0|99", "0|223", "|-101", "|831"}, {}},
        ZeroCase{"CasioConstantOfZero", C, kRoundFull, 5, "0 pm + + =", "0", "0", "0",
                 {"0|17", "0|99", "0|223", "K:＋0 >>|999"}, {mark::kConstant, mark::kEquals}},
        // The entry being typed keeps its sign until a key takes it.
        ZeroCase{"EntryBeingTyped", S, kRoundCut, 1, "0 pm", "-0", "0", "0", {}, {}},
        ZeroCase{"CasioEntryBeingTyped", C, kRoundHalfUp, 2, "0 . 0 pm", "-0.0", "0", "0", {},
                 {}}),
    [](const ::testing::TestParamInfo<ZeroCase>& info) { return std::string(info.param.name); });

// 0 +/- = and then 0 = are the same calculation with the same answer, padded or not: the second
// one's lines get the check mark and the display the same-answer mark.
TEST(ZeroSign, ZeroTotalTypedWithASignMatchesAPlainZeroTotal) {
    // Holds the selector positions for one run; the struct is local because only this test uses
    // it.
    struct Setting {
        int maker;
        int round;
        int decimal;
    };
    // Covers both makers with floating, fixed places and add-2, so the match has to hold for
    // padded and for unpadded answers.
    const Setting settings[] = {{S, kRoundCut, kDecimalFloating}, {S, kRoundCut, 1},
                                {S, kRoundHalfUp, kDecimalAdd2},  {C, kRoundHalfUp, 1},
                                {C, kRoundCut, 5}};
    for (const Setting& s : settings) {
        SCOPED_TRACE(::testing::Message() << "maker " << s.maker << " decimal " << s.decimal);
        EngineHarness h(s.maker, s.round, s.decimal);
        h.Press("0 pm = 0 =");
        const Tape& tape = h.engine.GetTape();
        ASSERT_EQ(tape.Count(), 6);
        for (int i : {4, 5}) {
            EXPECT_EQ(tape.Line(i).Text(), "0") << i;
            EXPECT_EQ(tape.Line(i).kind, kKindMatched) << i;
        }
        // The first total was typed as minus zero and the second as plain zero, yet they count as
        // the same answer.
        EXPECT_TRUE(h.Lit(mark::kAnswerMatch));
    }
}

}  // namespace
}  // namespace nubra::test

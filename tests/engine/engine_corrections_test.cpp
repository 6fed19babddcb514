// Entry, square root, sign change, CE, C, CA and delete-last-digit.
#include <gtest/gtest.h>

#include "tape/operation_codes.h"
#include "tests/engine/engine_keys.h"

namespace nubra::test {
namespace {

struct KeysCase {
    const char* keys;
    const char* display;
    int error;
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    WriteCase(os, c.keys, "->", c.display, ErrorPart(c.error));
}

class SharpKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(SharpKeys, ShowTheExpectedDisplay) {
    const KeysCase& c = GetParam();
    EngineHarness h;
    h.Press(c.keys);
    EXPECT_EQ(h.Display(), c.display);
    EXPECT_EQ(h.Error(), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Entry, SharpKeys,
    ::testing::Values(KeysCase{". .", "0.", 0}, KeysCase{"1 . 5 .", "1.5", 0},
                      KeysCase{"0 pm 7", "-7", 0},  // "-0" then a digit
                      KeysCase{"pm 7", "7", 0},     // +/- on the start value is a result
                      KeysCase{"0 0 0 7", "7", 0}, KeysCase{"00 00", "0", 0},
                      KeysCase{"12345678901234", "12345678901234", 0},
                      KeysCase{"12345678901234 5", "12345678901234", error::kTooManyDigits},
                      KeysCase{"1234567890123.4 5", "1234567890123.4",
                               0},  // no error after a point
                      KeysCase{"1234567890123 00", "12345678901230", error::kTooManyDigits},
                      KeysCase{"12345678901234 5 ce", "12345678901234", 0},
                      KeysCase{"12345678901234 5 ce 6", "12345678901234", error::kTooManyDigits},
                      KeysCase{"5 mr 7", "7", 0}));  // after MR a digit starts a new number

INSTANTIATE_TEST_SUITE_P(
    DeleteLast, SharpKeys,
    ::testing::Values(KeysCase{"5 . bs", "0", 0}, KeysCase{"12 . bs", "12", 0},
                      KeysCase{"123 . bs", "12", 0}, KeysCase{"5 pm bs", "-0", 0},
                      KeysCase{"5 . pm bs", "-0", 0}, KeysCase{"5 . 3 bs", "5.", 0},
                      KeysCase{"1234 bs", "123", 0}, KeysCase{"7 bs", "0", 0},
                      KeysCase{"12 bs", "1", 0},
                      KeysCase{"12 + 34 = bs", "4", 0},  // a result is shortened the same way
                      KeysCase{"12 + 34 = bs + 1 =", "5", 0}));

INSTANTIATE_TEST_SUITE_P(
    RootAndSign, SharpKeys,
    ::testing::Values(KeysCase{"0 sqrt", "0", 0}, KeysCase{"16 sqrt", "4", 0},
                      KeysCase{"2 sqrt", "1.414213562373", 0},
                      KeysCase{"4 pm sqrt", "0", error::kNegativeRoot},
                      KeysCase{"0 pm sqrt", "0", 0},  // the root of -0 is 0
                      KeysCase{"2 + 9 sqrt =", "5", 0}, KeysCase{"16 sqrt * 2 =", "8", 0},
                      KeysCase{"16 sqrt 5", "5", 0},  // the root is an entry; a digit starts anew
                      KeysCase{"16 sqrt mc 5", "5", 0},  // MC does not undo that
                      KeysCase{"5 pm", "-5", 0}, KeysCase{"5 pm 3", "-53", 0},
                      KeysCase{"2 + 3 = pm", "-5", 0}, KeysCase{"2 + 3 = pm 7", "7", 0},
                      KeysCase{"2 + 3 = pm + 1 =", "-4", 0}));

INSTANTIATE_TEST_SUITE_P(
    ClearKeys, SharpKeys,
    ::testing::Values(KeysCase{"5 + 3 ce 4 =", "9", 0}, KeysCase{"5 + 3 c 4 =", "4", 0},
                      KeysCase{"1 / 0 = ce", "0", error::kDivideByZero},
                      KeysCase{"1 / 0 = bs", "0", error::kDivideByZero},
                      KeysCase{"1 / 0 = c", "0", 0}, KeysCase{"1 / 0 = ca", "0", 0},
                      // CE in 807 does nothing even during an entry
                      KeysCase{"4 pm sqrt ce", "0", error::kNegativeRoot},
                      KeysCase{"4 pm sqrt c", "0", 0}, KeysCase{"#8", "0", 0},
                      KeysCase{"5 + 3 #8 4 =", "4", 0}, KeysCase{"5 + 3 #38 4 =", "4", 0}));

TEST(DeleteLast, ClearsAnOverflowLikeCe) {
    EngineHarness h(kMakerSharp, kRoundCut, kDecimalFloating, 8);
    h.Press("99999999 + 1 = bs");
    EXPECT_EQ(h.Error(), 0);
    EXPECT_EQ(h.Display(), "1.0000000");
    EXPECT_TRUE(h.Lit(mark::kEquals));
}

TEST(SignChange, OnAResultLeavesOneLineWithTheSignShown) {
    EngineHarness h;
    h.Press("2 + 3 = pm pm");
    EXPECT_EQ(h.Display(), "5");
    EXPECT_EQ(h.Lines().back(), "|830");
    EXPECT_EQ(h.engine.Registers().accumulator, "5");
    h.Press("pm");
    EXPECT_EQ(h.Lines().back(), "|831");
    EXPECT_EQ(h.Display(), "-5");
}

TEST(ClearKeys, CaClearsMemoryAndGrandTotalCKeepsThem) {
    EngineHarness h;
    h.Press("5 m+ 2 + 3 = c");
    EXPECT_EQ(h.engine.Registers().memory, "5");
    EXPECT_TRUE(h.Lit(mark::kMemory));
    EXPECT_EQ(h.engine.Registers().grandTotal, "5");
    h.Press("ca");
    EXPECT_EQ(h.engine.Registers().memory, "0");
    EXPECT_FALSE(h.Lit(mark::kMemory));
    EXPECT_FALSE(h.engine.Registers().memoryPresent);
    EXPECT_EQ(h.engine.Registers().grandTotal, "0");
    EXPECT_FALSE(h.Lit(mark::kGrandTotal));
}

TEST(ClearKeys, CasioCClearsTheGrandTotalLikeAc) {
    EngineHarness h(kMakerCasio);
    h.Press("5 m+ 2 + 3 = c");
    EXPECT_EQ(h.engine.Registers().memory, "5");
    EXPECT_EQ(h.engine.Registers().grandTotal, "0");
    EXPECT_EQ(h.engine.Registers().answerCheckPrevious, kAnswerCheckCleared);
}

TEST(ClearKeys, ClearTheConstantAndThePendingOperation) {
    EngineHarness h;
    h.Press("3 * 4 = 5 +");
    h.Press("c");
    const EngineRegisters& r = h.engine.Registers();
    EXPECT_EQ(r.pendingOperator, 0);
    EXPECT_EQ(r.constantOperator, 0);
    EXPECT_EQ(r.accumulator, "0");
    EXPECT_EQ(h.engine.AnswerLabel(), "0");
    EXPECT_EQ(h.LitMarks(), (std::vector<int>{mark::kGrandTotal}));
}

}  // namespace
}  // namespace nubra::test

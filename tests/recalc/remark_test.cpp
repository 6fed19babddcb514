// The verification marks and the check's reference after a recalculation.
#include "tape/remark.h"

#include <gtest/gtest.h>

#include "recalc/recalculation.h"
#include "tests/recalc/recalc_harness.h"

namespace nubra::test {
namespace {

std::vector<int> KindsOf(const Tape& tape, int first, int last) {
    std::vector<int> kinds;
    for (int i = first; i <= last; ++i) kinds.push_back(tape.Line(i).kind);
    return kinds;
}

// Three calculations of three lines each: A at 1..3, B at 5..7, C at 9..11.
TEST(Remarking, MiddleCalculationEditedRemarksItAndTheNextOne) {
    RecalcHarness h;
    h.Press("100 + 200 = 100 + 200 = 100 + 250 =");
    const Tape& tape = h.GetTape();
    ASSERT_EQ(KindsOf(tape, 5, 7), (std::vector<int>{kKindMatched, kKindMatched, kKindMatched}));
    ASSERT_EQ(KindsOf(tape, 9, 11), (std::vector<int>{kKindMatched, kKindPlain, kKindPlain}));

    ASSERT_EQ(h.Change(6, "250", opcode::kEquals).result, kRecalcDone);
    // B against A: the edited operand and the new result differ from A's.
    EXPECT_EQ(KindsOf(tape, 5, 7), (std::vector<int>{kKindMatched, kKindPlain, kKindPlain}));
    // C (now after B's notes) against B: all equal, the totals compared by their text.
    const int c = tape.Count() - 3;
    ASSERT_EQ(tape.Line(c - 1).code, kCodeSeparator);
    EXPECT_EQ(KindsOf(tape, c, c + 2),
              (std::vector<int>{kKindMatched, kKindMatched, kKindMatched}));
    EXPECT_EQ(KindsOf(tape, 1, 3), (std::vector<int>{kKindPlain, kKindPlain, kKindPlain}))
        << "the calculation before is left alone";
}

TEST(Remarking, ReferenceIsTheLastCalculationAfterTheEdit) {
    RecalcHarness h;
    h.Press("100 + 200 = 7 + 8 =");
    ASSERT_EQ(h.Change(2, "250", opcode::kEquals).result, kRecalcDone);
    const CheckState& check = h.engine.GetCheck();
    const Tape& tape = h.GetTape();
    EXPECT_EQ(tape.Line(check.refStart).Text(), "7");
    EXPECT_EQ(check.refLength, 3);
    EXPECT_EQ(check.refPointer, check.refStart);

    // A clear and the last calculation typed again: compared with the last one, not the edited.
    h.Press("5 + c 7 + 8 =");
    const int last = tape.Count() - 1;
    EXPECT_EQ(KindsOf(tape, last - 2, last),
              (std::vector<int>{kKindMatched, kKindMatched, kKindMatched}));
}

TEST(Remarking, SettingLinesKeepTheirKindWhenTheNextCalculationIsRemarked) {
    RecalcHarness h;
    h.Press("1 + 2 + 3 = 1000 taxin + 20 =");
    ASSERT_EQ(h.Change(2, "5", opcode::kPlus).result, kRecalcDone);  // the first calculation
    const Tape& tape = h.GetTape();
    int price = -1;
    int taxLines = 0;
    for (int i = 0; i < tape.Count(); ++i) {
        const TapeLine& line = tape.Line(i);
        if (IsCodeIn(line.code, {kCodeTaxBase, mark::kTaxAmountIncluded, opcode::kTaxIncluded})) {
            EXPECT_EQ(line.kind, kKindSetting) << i;
            ++taxLines;
        }
        if (line.code == opcode::kEquals && line.Text() == "20") price = i;
    }
    EXPECT_EQ(taxLines, 3);
    ASSERT_GT(price, 0);
    ASSERT_EQ(h.Change(price, "30", opcode::kEquals).result, kRecalcDone);
    const int shifted = price - 3;  // the tax lines are not written back
    ASSERT_EQ(tape.Line(shifted).Text(), "30");
    EXPECT_EQ(tape.Line(shifted + 1).Text(), "1110") << "1080 + 30, the tax lines not replayed";
}

TEST(Remarking, WalkStopsAtTheNextCalculation) {
    RecalcHarness h;  // no date lines: calculations touch at their separators
    h.Press("1 + 2 + 3 = 4 + 5 = 6 + 7 =");
    ASSERT_EQ(h.Change(2, "9", opcode::kPlus).result, kRecalcDone);
    const Tape& tape = h.GetTape();
    int separators = 0;
    for (int i = 0; i < tape.Count(); ++i) {
        if (tape.Line(i).code != kCodeSeparator) continue;
        EXPECT_EQ(tape.Line(i).kind, kKindSeparator) << i;
        ++separators;
    }
    EXPECT_EQ(separators, 3);
    // The last calculation still recalculates on its own.
    ASSERT_EQ(h.Change(tape.Count() - 2, "8", opcode::kEquals).result, kRecalcDone);
    int totals = 0;
    for (int i = 0; i < tape.Count(); ++i) {
        if (tape.Line(i).kind != kKindFirstRun && IsCodeIn(tape.Line(i).code, {222, 223})) ++totals;
    }
    EXPECT_EQ(totals, 3) << "no calculation was merged into another";
}

TEST(Remarking, FirstRunLinesAreNeverRemarked) {
    RecalcHarness h;
    h.Press("100 + 200 = 100 + 200 =");
    ASSERT_EQ(h.Change(6, "250", opcode::kEquals).result, kRecalcDone);  // the last calculation
    const Tape& tape = h.GetTape();
    EXPECT_EQ(tape.Line(tape.Count() - 1).kind, kKindFirstRun);
    EXPECT_EQ(tape.Line(tape.Count() - 1).Text(), "300");
}

TEST(Remarking, BoundsAreHeldOnAnyTape) {
    Tape tape;
    EXPECT_EQ(RemarkFrom(tape, 0), 0);
    EXPECT_EQ(RemarkFrom(tape, 7), 0);
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("5", kCodeTotal, kKindPlain);
    tape.Append("5", kCodeTotal, kKindPlain);
    for (int start : {-5, 0, 1, 2, 3, 40}) {
        RemarkAfterRecalculation(tape, start);
        EXPECT_EQ(tape.Line(0).kind, kKindSeparator) << start;
    }
}

}  // namespace
}  // namespace nubra::test

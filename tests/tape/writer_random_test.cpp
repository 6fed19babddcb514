// Random calls of the kinds the engine makes, in any order: the tape stays well formed and
// no read leaves the store (the sanitizer run checks the latter).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>

#include "tests/tape/writer_fixture.h"

namespace nubra::testing {
namespace {

// Feeds the writer long runs of random keys, appended lines, clears and removals, and checks the
// whole tape after each step. RandomStep first shuffles the host and check state, then takes one
// action with arguments drawn from the tables; the codes here go through RecordKey, those in the
// next table through AppendLine. Tape and check state carry over from step to step, so a failure
// can stem from an earlier action in its sequence.
constexpr int kRecordedCodes[] = {opcode::kPlus,     opcode::kMinus,    opcode::kTimes,      opcode::kDivide,
                                  opcode::kEquals,   opcode::kPercent,  opcode::kMemoryPlus, opcode::kMemoryMinus,
                                  kCodeSignPlus, kCodeSignMinus};
constexpr int kAppendedCodes[] = {opcode::kMemoryClear,
                                  opcode::kMemoryRecall,
                                  opcode::kRoot,
                                  kCodeRootOperand,
                                  opcode::kTaxIncluded,
                                  opcode::kTaxExcluded,
                                  kCodeTaxBase,
                                  mark::kTaxAmountIncluded,
                                  mark::kTaxAmountExcluded,
                                  mark::kGrandTotalRecall,
                                  kCodeGrandTotalClear,
                                  error::kDivideByZero,
                                  error::kOverflow,
                                  error::kMemoryOverflow,
                                  error::kGrandTotalOverflow,
                                  error::kNegativeRoot,
                                  kCodeSetting};
const char* const kTexts[] = {"",           "0", "5", "-12.50", "007", "1234567890123456789012",
                              "DIGIT:12 >>"};

class RandomWriter : public WriterTest {
protected:
    // The fixed seed lets a failing sequence and step be reached again with the same build.
    std::mt19937 rng{20240305};

    // Gives 0 to n - 1. n must be at least 1, because the distribution needs a lower bound no
    // greater than its upper one.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // Taking the array by reference keeps its length N, so a table can grow without a change here.
    template <typename T, std::size_t N>
    const T& PickFrom(const T (&items)[N]) {
        return items[Pick(static_cast<int>(N))];
    }

    void RandomStep() {
        host.entryMade = Pick(2) == 0;
        host.constantRepeatCount = Pick(3);
        host.autoDateOn = Pick(4) == 0;
        host.grandTotalOn = Pick(2) == 0;
        check.enabled = Pick(8) != 0;
        // Three of the eight values record an operand, which lets calculations build up between
        // the rarer clears.
        switch (Pick(8)) {
            case 0:
            case 1:
            case 2:
                writer.RecordKey(PickFrom(kTexts), PickFrom(kRecordedCodes), false);
                break;
            case 3:
                writer.RecordKey(PickFrom(kTexts), PickFrom(kRecordedCodes), true);
                break;
            case 4:
                writer.AppendLine(PickFrom(kTexts), PickFrom(kAppendedCodes));
                break;
            case 5:
                writer.RemoveTrailingSetting("DIGIT:");
                writer.AppendLine("DIGIT:12 >>", kCodeSetting);
                break;
            case 6:
                ClearKey(Pick(2) == 0 ? opcode::kClear : opcode::kClearAll, Pick(2) == 0);
                break;
            case 7:
                // Emptying the tape is kept to about one step in 80, or it would seldom grow long.
                if (Pick(10) == 0)
                    writer.ClearTape(Pick(2) == 0);
                else
                    tape.RemoveLast(Pick(std::max(tape.Count(), 1)));
                break;
        }
    }

    // The ASSERT macros leave only this function, so the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void ExpectWellFormed() {
        static const std::set<int> kKinds = {kKindPlain,    kKindUnmarked, kKindSeparator,
                                             kKindDateTime, kKindMatched,  kKindSetting};
        if (tape.Count() > 0) {
            ASSERT_EQ(tape.Line(0).code, kCodeSeparator);
        }
        for (int i = 0; i < tape.Count(); ++i) {
            const TapeLine& line = tape.Line(i);
            ASSERT_LE(std::strlen(line.text), kTapeTextCapacity - 1) << i;
            ASSERT_TRUE(kKinds.count(line.kind)) << i << " kind " << line.kind;
            // Holds both ways: a separator code needs the separator kind, and no other code may
            // have it.
            ASSERT_EQ(line.kind == kKindSeparator, line.code == kCodeSeparator) << i;
            if (line.kind == kKindMatched) {
                // A mark is allowed only on codes for which LineKindFor can give one.
                ASSERT_EQ(LineKindFor(line.code, true), kKindMatched) << i;
            }
        }
    }
};

TEST_F(RandomWriter, TapeStaysWellFormed) {
    for (int sequence = 0; sequence < 300; ++sequence) {
        // The fixture lives through all 300 sequences, so tape and check are reset by hand; the
        // generator runs on, giving each sequence fresh draws.
        writer.ClearTape(false);
        CheckNewCalculation(check);
        for (int step = 0; step < 80; ++step) {
            RandomStep();
            ASSERT_NO_FATAL_FAILURE(ExpectWellFormed())
                << "sequence " << sequence << " step " << step;
        }
    }
}

}  // namespace
}  // namespace nubra::testing

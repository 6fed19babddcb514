// Robustness: tapes built from random keys, then random edits (valid and invalid, at any
// index). Nothing may crash or read outside the tape, the tape stays well formed, and an edit
// that is refused or overflows leaves the tape exactly as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>

#include "recalc/recalculation.h"
#include "tests/recalc/recalc_harness.h"

namespace nubra::test {
namespace {

// "+" and "=" stand in the table twice, so a draw gives each of them 2 chances in 24. That makes
// chained and finished calculations, the tapes worth editing, more common.
constexpr const char* kKeys[] = {"1",  "25", "300", "0",     "0.5",  "7",  "+",  "-",
                                 "*",  "/",  "=",   "%",     "+",    "=",  "c",  "ca",
                                 "pm", "mr", "m+",  "taxin", "sqrt", "ce", "gt", "mc"};
// Plain numbers are mixed with text that is no number ("abc", "1.2.3", ".") and with limits:
// fourteen nines fill the 14 digits, so a further step can overflow, and the last long number has
// 15 digits.
constexpr const char* kTexts[] = {"0",
                                  "5",
                                  "-3",
                                  "12.5",
                                  "",
                                  "100",
                                  "0.001",
                                  "-0",
                                  "+8",
                                  "99999999999999",
                                  "abc",
                                  "1.2.3",
                                  "123456789012345",
                                  "."};
constexpr int kOperators[] = {opcode::kPlus,   opcode::kMinus,  opcode::kTimes,
                              opcode::kDivide, opcode::kEquals, opcode::kPercent};

bool IsKnownKind(int kind) {
    return IsCodeIn(kind, {kKindUnmarked, kKindPlain, kKindSeparator, kKindDateTime, kKindMatched,
                           kKindSetting, kKindRecalcInfo, kKindFirstRun});
}

// A closed list: a line code newly written to the tape has to be added here, or the random run
// fails on the first tape that holds it.
bool IsKnownCode(int code) {
    return IsCodeIn(code, {kCodeUnmarkedText,
                           kCodeSeparator,
                           kCodeDateTime,
                           1,
                           3,
                           4,
                           5,
                           6,
                           7,
                           9,
                           11,
                           12,
                           16,
                           17,
                           18,
                           19,
                           20,
                           48,
                           49,
                           50,
                           51,
                           99,
                           222,
                           223,
                           230,
                           240,
                           801,
                           802,
                           803,
                           804,
                           807,
                           830,
                           831,
                           841,
                           910,
                           999});
}

void ExpectWellFormed(const Tape& tape, const std::string& context) {
    if (tape.Count() == 0) return;
    EXPECT_EQ(tape.Line(0).code, kCodeSeparator) << context;
    EXPECT_EQ(tape.Line(0).kind, kKindSeparator) << context;
    for (int i = 0; i < tape.Count(); ++i) {
        const TapeLine& line = tape.Line(i);
        EXPECT_TRUE(IsKnownKind(line.kind)) << context << " line " << i << " kind " << line.kind;
        EXPECT_TRUE(IsKnownCode(line.code)) << context << " line " << i << " code " << line.code;
        // The capacity counts the terminating zero, hence the - 1.
        EXPECT_LE(std::strlen(line.text), kTapeTextCapacity - 1) << context << " line " << i;
        if (line.code == kCodeSeparator) {
            EXPECT_EQ(line.kind, kKindSeparator) << context << " line " << i;
        }
    }
}

// The distribution includes both of its ends, so N - 1 is the last index. The result refers into
// the table and is not a copy.
template <typename T, std::size_t N>
const T& Pick(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

TapeEdit RandomEdit(std::mt19937& random, const Tape& tape) {
    TapeEdit edit;
    edit.action = static_cast<EditAction>(std::uniform_int_distribution<int>(0, 2)(random));
    // Reaches past both ends on purpose: on a tape of 4 lines the valid indexes are 0 to 3, and
    // the draw runs from -1 to 5.
    edit.index = std::uniform_int_distribution<int>(-1, tape.Count() + 1)(random);
    edit.text = Pick(random, kTexts);
    edit.code = Pick(random, kOperators);
    return edit;
}

TEST(RecalcRandom, EditsKeepTheTapeWellFormed) {
    std::set<int> outcomes;  // -1 for a refusal, else the result
    // The seed fixes the settings, the keys and the edits, so the seed, round and edit in a
    // failure message are enough to repeat it. The standard leaves the distributions' algorithm
    // open, so another standard library may draw other values from the same seed.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        // The two remainders are independent, so the settings occur in all four combinations: seed
        // 3 is CASIO without dates, seed 4 SHARP with dates, seed 12 CASIO with dates.
        RecalcHarness h(
            {.makerStyle = seed % 3 == 0 ? kMakerCasio : kMakerSharp, .autoDate = seed % 4 == 0});
        // The harness lives through all six rounds, so later edits also meet tapes that already
        // carry notes and first-run lines from earlier ones.
        for (int round = 0; round < 6; ++round) {
            const int keys = std::uniform_int_distribution<int>(1, 12)(random);
            for (int k = 0; k < keys; ++k) h.Press(Pick(random, kKeys));
            if (std::uniform_int_distribution<int>(0, 15)(random) == 0) h.engine.ClearTape();
            for (int e = 0; e < 3; ++e) {
                const TapeEdit edit = RandomEdit(random, h.GetTape());
                const Lines before = h.TapeLines(0);
                const EditOutcome outcome = CommitEdit(h.engine, edit, FixedTime());
                outcomes.insert(outcome.refused ? -1 : outcome.result);
                const std::string context = "seed " + std::to_string(seed) + " round " +
                                            std::to_string(round) + " edit " + std::to_string(e);
                ExpectWellFormed(h.GetTape(), context);
                // Other results are left out because they may change the tape; the SHARP percent
                // messages, for one, keep the edit. ASSERT ends the test here, since later rounds
                // would build on a damaged tape.
                if (outcome.refused || outcome.result == kRecalcOverflow) {
                    ASSERT_EQ(h.TapeLines(0), before) << context;
                }
                // The flag is read without going through the engine, so one left set could show up
                // in a later, unrelated calculation.
                EXPECT_FALSE(CurrentDecimalLimits().divideByZero) << context;
            }
        }
    }
    // The generator reaches every path that touches the tape.
    for (int outcome :
         {-1, int{kRecalcDone}, int{kRecalcSharpAddOnPercent}, int{kRecalcOverflow}}) {
        // Without this check the test could pass with nothing but refusals. Changing the key or
        // text tables may lose one of these outcomes, and then it fails here.
        EXPECT_TRUE(outcomes.contains(outcome)) << outcome;
    }
}

}  // namespace
}  // namespace nubra::test

/*
 * Checks the tape as a plain list of lines, each with a short text, a code and a kind. Lines go in
 * by Append, InsertAt or ReplaceRange, and the tests read them back with Line, or with Texts for
 * the whole tape. Two rules run through the cases: indexes start at 0 and are checked against the
 * number of lines, and an edit outside the tape is refused and leaves it unchanged. LastIndex and
 * LastNonSettingIndex also give 0 when there is no such line, so 0 alone does not prove that a
 * line exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tape/tape.h"

namespace nubra {
namespace {

std::vector<std::string> Texts(const Tape& tape) {
    std::vector<std::string> texts;
    for (int i = 0; i < tape.Count(); ++i) texts.emplace_back(tape.Line(i).Text());
    return texts;
}

// Adds no separator, so the first text is at index 0 and the indexes in the tests count from
// there.
Tape TapeOf(std::initializer_list<const char*> texts) {
    Tape tape;
    for (const char* text : texts) tape.Append(text, opcode::kPlus, kKindPlain);
    return tape;
}

// The limit counts bytes and not characters, and the last byte of the array stays zero. The
// recalculation header has 7 + 6 + 7 = 20 bytes and loses one dash. In the double-byte case 18 + 2
// is also 20, but cutting one byte would split the character, so all of it goes and 18 bytes
// remain.
TEST(TapeLineText, KeepsAtMostNineteenBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::string stored;
    };
    const Case cases[] = {
        {"fits", "1234567890123456789", "1234567890123456789"},
        {"twenty ASCII bytes", "12345678901234567890", "1234567890123456789"},
        {"recalculation header", "-------再計算-------", "-------再計算------"},
        {"first-run header", "------初回計算------", "------初回計算-----"},
        // 18 ASCII bytes and a double-byte character: the character does not fit whole.
        {"double-byte at the limit", "123456789012345678再", "123456789012345678"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        const TapeLine line(c.text, kCodeSetting, kKindSetting);
        EXPECT_EQ(line.Text(), c.stored) << c.name;
        EXPECT_EQ(line.text[kTapeTextCapacity - 1], '\0') << c.name;
    }
    // Guards the byte counts above: in UTF-8 these three characters would take 9 bytes, and the
    // cases would no longer sit at the limit.
    EXPECT_EQ(std::string("再計算").size(), 6u) << "narrow literals are Shift-JIS";
}

TEST(TapeStore, AppendKeepsCodeKindAndOrder) {
    Tape tape;
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("12.5", opcode::kPlus, kKindPlain);
    tape.Append("2024/03/05 07:08:09", kCodeDateTime, kKindDateTime);
    ASSERT_EQ(tape.Count(), 3);
    EXPECT_EQ(tape.LastIndex(), 2);
    EXPECT_EQ(tape.Line(1).Text(), "12.5");
    EXPECT_EQ(tape.Line(1).code, opcode::kPlus);
    EXPECT_EQ(tape.Line(1).kind, kKindPlain);
    EXPECT_EQ(tape.Line(2).code, kCodeDateTime);
    EXPECT_EQ(tape.Line(2).kind, kKindDateTime);
}

// A block that is exactly full does not grow yet; the next Append adds the second block, and the
// lines on both sides of the border, 4999 and 5000, must keep their texts.
TEST(TapeStore, RoomGrowsInBlocksAndClearGoesBackToOneBlock) {
    Tape tape;
    EXPECT_EQ(tape.Room(), kTapeBlockLines);
    for (int i = 0; i < kTapeBlockLines; ++i) tape.Append(std::to_string(i), opcode::kPlus, kKindPlain);
    EXPECT_EQ(tape.Room(), kTapeBlockLines);
    tape.Append("5000", opcode::kEquals, kKindPlain);
    EXPECT_EQ(tape.Room(), 2 * kTapeBlockLines);
    ASSERT_EQ(tape.Count(), kTapeBlockLines + 1);
    EXPECT_EQ(tape.Line(0).Text(), "0");
    EXPECT_EQ(tape.Line(4999).Text(), "4999");
    EXPECT_EQ(tape.Line(5000).Text(), "5000");

    tape.Clear();
    EXPECT_EQ(tape.Count(), 0);
    EXPECT_EQ(tape.LastIndex(), 0);
    EXPECT_EQ(tape.Room(), kTapeBlockLines);
}

TEST(TapeStore, RemoveLastNeverGoesBelowEmpty) {
    Tape empty;
    empty.RemoveLast(1);
    EXPECT_EQ(empty.Count(), 0);

    Tape tape = TapeOf({"1", "2", "3"});
    tape.RemoveLast(2);
    EXPECT_EQ(Texts(tape), std::vector<std::string>{"1"});
    tape.RemoveLast(5);
    EXPECT_EQ(tape.Count(), 0);
    tape.Append("4", opcode::kPlus, kKindPlain);
    EXPECT_EQ(Texts(tape), std::vector<std::string>{"4"});
}

// Index 1 is just past the end and 1000 still lies within the first block's room, so the check
// must go by Count and not by Room. Reading gives an empty line, but MutableLine gives null, which
// callers must test before they write.
TEST(TapeStore, ReadsOutsideTheTapeSeeAnEmptyLine) {
    Tape tape = TapeOf({"7"});
    for (int index : {-1, 1, 1000}) {
        EXPECT_FALSE(tape.Contains(index));
        EXPECT_EQ(tape.Line(index).Text(), "") << index;
        EXPECT_EQ(tape.Line(index).code, 0) << index;
        EXPECT_EQ(tape.Line(index).kind, kKindUnmarked) << index;
        EXPECT_EQ(tape.MutableLine(index), nullptr) << index;
    }
    ASSERT_NE(tape.MutableLine(0), nullptr);
    tape.MutableLine(0)->code = opcode::kMinus;
    EXPECT_EQ(tape.Line(0).code, opcode::kMinus);
}

// InsertAt accepts an index equal to Count and then appends, as with 3 here, while EraseAt needs
// an existing line. With five lines, an insert at 6 and an erase at 5 are therefore both refused.
TEST(TapeStore, InsertAndEraseWithinTheTapeOnly) {
    Tape tape = TapeOf({"1", "3"});
    EXPECT_TRUE(tape.InsertAt(1, TapeLine("2", opcode::kMinus, kKindUnmarked)));
    EXPECT_TRUE(tape.InsertAt(3, TapeLine("4", opcode::kEquals, kKindUnmarked)));
    EXPECT_TRUE(tape.InsertAt(0, TapeLine("", kCodeSeparator, kKindSeparator)));
    EXPECT_EQ(Texts(tape), (std::vector<std::string>{"", "1", "2", "3", "4"}));
    EXPECT_EQ(tape.Line(2).code, opcode::kMinus);

    EXPECT_FALSE(tape.InsertAt(-1, TapeLine("x", 0, 0)));
    EXPECT_FALSE(tape.InsertAt(6, TapeLine("x", 0, 0)));
    EXPECT_FALSE(tape.EraseAt(5));
    EXPECT_FALSE(tape.EraseAt(-1));
    EXPECT_EQ(tape.Count(), 5);

    EXPECT_TRUE(tape.EraseAt(2));
    EXPECT_TRUE(tape.EraseAt(0));
    EXPECT_EQ(Texts(tape), (std::vector<std::string>{"1", "3", "4"}));
}

// Both ends are included, so last - first + 1 lines go. First 3 with last 2 removes none and
// inserts before index 3, the end of this tape; first 2 with last 0 would remove -1 lines and is
// refused.
TEST(TapeStore, ReplaceRangeSwapsABlockForAnyNumberOfLines) {
    const std::vector<TapeLine> two = {TapeLine("a", 0, kKindRecalcInfo),
                                       TapeLine("b", 0, kKindRecalcInfo)};
    struct Case {
        const char* name;
        int first;
        int last;
        bool accepted;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"middle line for two", 1, 1, true, {"1", "a", "b", "3"}},
        {"whole tape", 0, 2, true, {"a", "b"}},
        {"nothing removed: an insert", 3, 2, true, {"1", "2", "3", "a", "b"}},
        {"last past the end refused", 1, 3, false, {"1", "2", "3"}},
        {"first negative refused", -1, 0, false, {"1", "2", "3"}},
        {"last before first - 1 refused", 2, 0, false, {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        Tape tape = TapeOf({"1", "2", "3"});
        EXPECT_EQ(tape.ReplaceRange(c.first, c.last, two), c.accepted) << c.name;
        EXPECT_EQ(Texts(tape), c.expected) << c.name;
    }
}

// The search goes by kind and not by code: the memory-clear line has an operation code but counts
// as a setting line, so index 1 is the answer.
TEST(TapeStore, LastNonSettingIndexSkipsTrailingSettingLines) {
    Tape tape;
    EXPECT_EQ(tape.LastNonSettingIndex(), 0);
    tape.Append("", kCodeSeparator, kKindSeparator);
    tape.Append("5", opcode::kPlus, kKindPlain);
    tape.Append("", opcode::kMemoryClear, kKindSetting);
    tape.Append("DIGIT:12 >>", kCodeSetting, kKindSetting);
    EXPECT_EQ(tape.LastNonSettingIndex(), 1);

    Tape settingsOnly;
    settingsOnly.Append("DIGIT:12 >>", kCodeSetting, kKindSetting);
    EXPECT_EQ(settingsOnly.LastNonSettingIndex(), 0);
}

}  // namespace
}  // namespace nubra

#include "platform/sjis_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

// Narrow literals are Shift-JIS: "ソ" is 0x83 0x5C and "表" 0x95 0x5C (trail byte '\'),
// "ァ" 0x83 0x40 (trail '@'), "ア" 0x83 0x41 and "ヂ" 0x83 0x61 (trails 'A' and 'a'),
// "検" 0x8C 0x9F, "算" 0x8E 0x5A, "ｱ" the single byte 0xB1.

namespace nubra {
namespace {

TEST(SjisText, CutsNeverSplitADoubleByteCharacter) {
    struct Row {
        std::string_view text;
        std::size_t maxBytes;
        std::string_view cut;
    };
    const Row rows[] = {
        {"検算", 3, "検"},
        {"検算", 4, "検算"},
        {"a検", 2, "a"},
        {"ab", 5, "ab"},
        {"ｱｲｳ", 2, "ｱｲ"},
        {"", 3, ""},
        // Tape cells hold 19 bytes: the 20-byte labels lose their last dash.
        {"-------再計算-------", 19, "-------再計算------"},
        {"------初回計算------", 19, "------初回計算-----"},
        {"123456789012345678検", 19, "123456789012345678"},
        {"ab\x81", 3, "ab\x81"},  // a lead byte at the end is a character of its own
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(CutToBytes(row.text, row.maxBytes), row.cut);
    }
}

TEST(SjisText, FindsOnlyOnCharacterBoundaries) {
    struct Row {
        const char* what;
        std::string_view text;
        std::string_view needle;
        std::size_t from;
        std::size_t position;
    };
    const Row rows[] = {
        {"backslash after a trail byte 0x5C", "ソ\\", "\\", 1, 3},
        {"trail byte 0x5C alone", "表", "\\", 1, 0},
        {"trail byte '@'", "ァ@", "@", 1, 3},
        {"lead byte is not a single-byte character", "ソ", "\x83", 1, 0},
        {"half-width katakana is single-byte", "aｱ", "ｱ", 1, 2},
        {"from a later position", "a,b,c", ",", 3, 4},
        {"from past the end", "a,b", ",", 9, 0},
        {"double-byte needle", "検算検算", "算", 1, 3},
        {"needle across two characters", "検算", "\x9F\x8E", 1, 0},
        {"needle ending in a lead byte", "検", "\x8C", 1, 0},
        {"marker hidden in a trail byte", "ゼMSG]", "[MSG]", 1, 0},
        {"empty needle", "abc", "", 1, 0},
        {"absent", "abc", "x", 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(FindText(row.text, row.needle, row.from), row.position);
        if (row.needle.size() == 1) {
            EXPECT_EQ(FindChar(row.text, row.needle[0], row.from), row.position);
        }
    }
}

TEST(SjisText, SubTextAndDeleteTakeWholeCharacters) {
    struct Row {
        std::string_view text;
        std::size_t pos;
        std::size_t count;
        std::string_view sub;
        std::string_view rest;
    };
    const Row rows[] = {
        {"abcdef", 2, 3, "bcd", "aef"},
        {"a検算b", 2, 2, "検", "a算b"},
        {"a検算b", 2, 3, "検", "a算b"},  // the range ends on the lead byte of 算
        {"a検算b", 3, 2, "", "a検算b"},  // starts on a trail byte, ends on a lead byte
        {"a検算b", 3, 3, "算", "a検b"},
        {"abc", 0, 2, "ab", "c"},  // position 0 counts as 1
        {"abc", 3, 99, "c", "ab"},
        {"abc", 5, 1, "", "abc"},
        {"", 1, 1, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.text << " at " << row.pos << " count " << row.count);
        EXPECT_EQ(SubText(row.text, row.pos, row.count), row.sub);
        EXPECT_EQ(DeleteText(row.text, row.pos, row.count), row.rest);
    }
}

TEST(SjisText, InsertsBeforeACharacterWithinMaxBytes) {
    struct Row {
        std::string_view text;
        std::size_t pos;
        std::string_view insertion;
        std::size_t maxBytes;
        std::string_view result;
    };
    const Row rows[] = {
        {"abc", 2, "X", 10, "aXbc"}, {"abc", 1, "X", 10, "Xabc"},   {"abc", 4, "X", 10, "abcX"},
        {"abc", 9, "X", 10, "abcX"}, {"検算", 2, "X", 10, "検X算"},  // inside 検: after it
        {"abc", 1, "検", 4, "検ab"}, {"ab", 2, "検", 2, "a"},       {"", 1, "検算", 3, "検"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.text << " at " << row.pos << " + " << row.insertion);
        EXPECT_EQ(InsertText(row.text, row.pos, row.insertion, row.maxBytes), row.result);
    }
}

// A buffer with guard bytes shows whether a copy writes past its capacity.
struct GuardedBuffer {
    char bytes[16];
    GuardedBuffer() { std::memset(bytes, 'Z', sizeof bytes); }
    std::string_view Text() const { return bytes; }
    bool GuardIntactFrom(std::size_t index) const {
        for (std::size_t i = index; i < sizeof bytes; ++i) {
            if (bytes[i] != 'Z') return false;
        }
        return true;
    }
};

TEST(SjisText, BoundedCopyIntoBufferCutsAndTerminates) {
    struct Row {
        std::string_view src;
        std::size_t capacity;
        std::string_view copied;
    };
    const Row rows[] = {
        {"abc", 8, "abc"}, {"abc検x", 5, "abc"}, {"abc検x", 6, "abc検"}, {"検", 2, ""}, {"", 4, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.src << " in " << row.capacity);
        GuardedBuffer buffer;
        EXPECT_EQ(CopyBounded(buffer.bytes, row.capacity, row.src), row.copied.size());
        EXPECT_EQ(buffer.Text(), row.copied);
        EXPECT_TRUE(buffer.GuardIntactFrom(row.capacity));
    }
    GuardedBuffer untouched;
    EXPECT_EQ(CopyBounded(untouched.bytes, 0, "abc"), 0u);
    EXPECT_TRUE(untouched.GuardIntactFrom(0));
}

TEST(SjisText, TapeCellKeeps19Bytes) {
    char cell[20];
    EXPECT_EQ(CopyBounded(cell, "-------再計算-------"), 19u);
    EXPECT_STREQ(cell, "-------再計算------");
}

TEST(SjisText, BoundedAppendIntoBuffer) {
    GuardedBuffer buffer;
    CopyBounded(buffer.bytes, 6, "ab");
    EXPECT_EQ(AppendBounded(buffer.bytes, 6, "検算"), 4u);
    EXPECT_EQ(buffer.Text(), "ab検");
    EXPECT_EQ(AppendBounded(buffer.bytes, 6, "x"), 5u);
    EXPECT_EQ(buffer.Text(), "ab検x");
    EXPECT_EQ(AppendBounded(buffer.bytes, 6, "y"), 5u);
    EXPECT_EQ(buffer.Text(), "ab検x");
    EXPECT_TRUE(buffer.GuardIntactFrom(6));

    char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(AppendBounded(unterminated, "x"), 3u);
    EXPECT_STREQ(unterminated, "abc");
}

TEST(SjisText, OverlappingCopyKeepsTheText) {
    char buffer[16];
    CopyBounded(buffer, "xyz検算");
    CopyBounded(buffer, std::string_view(buffer + 1));
    EXPECT_STREQ(buffer, "yz検算");
}

TEST(SjisText, AppendToStringWithinMaxBytes) {
    std::string text = "ab";
    AppendBounded(text, "検算", 5);
    EXPECT_EQ(text, "ab検");
    AppendBounded(text, "c", 5);
    EXPECT_EQ(text, "ab検c");
    AppendBounded(text, "d", 5);
    EXPECT_EQ(text, "ab検c");
}

TEST(SjisText, RepeatAndReverse) {
    EXPECT_EQ(RepeatChar('-', 5, 10), "-----");
    EXPECT_EQ(RepeatChar('-', 5, 3), "---");
    const std::pair<std::string_view, std::string_view> reversals[] = {
        {"abc", "cba"}, {"a検b", "b検a"}, {"ソ\\", "\\ソ"}, {"ｱ算", "算ｱ"}, {"", ""},
    };
    for (const auto& [text, reversed] : reversals) EXPECT_EQ(ReverseText(text), reversed);
}

TEST(SjisText, JoinsWithinMaxBytes) {
    EXPECT_EQ(JoinTexts({"ab", "検", "cd", "", "e"}, 100), "ab検cde");
    EXPECT_EQ(JoinTexts({"abc", "検"}, 4), "abc");
    EXPECT_EQ(JoinLines({"a", "", "検", ""}, 100), "a\r\n検");
    EXPECT_EQ(JoinLines({"", ""}, 100), "");
    EXPECT_EQ(JoinLines({"abc", "検"}, 6), "abc\r\n");
}

TEST(SjisText, TrimsLeadingWhiteSpaceAndTrailingSpaces) {
    struct Row {
        std::string_view text;
        std::string_view trimmed;
        std::string_view leadingTrimmed;
    };
    const Row rows[] = {
        {"  \t ab c  ", "ab c", "ab c  "},
        {"\r\nx", "x", "x"},
        {"x\t", "x\t", "x\t"},  // only spaces go at the end
        {"    ", "", ""},
        {" 検 ", "検", "検 "},
        {"　x", "　x", "　x"},  // the ideographic space is not white space
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TrimText(row.text), row.trimmed);
        EXPECT_EQ(TrimLeadingSpace(row.text), row.leadingTrimmed);
    }
}

TEST(SjisText, ComparesSingleByteLettersWithoutCase) {
    struct Row {
        std::string_view a;
        std::string_view b;
        int order;
    };
    const Row rows[] = {
        {"Nubra.exe", "NUBRA.EXE", 0},
        {"abc", "abd", -1},
        {"B", "a", 1},
        {"ab", "abc", -1},
        {"ｱ", "a", 1},    // bytes above 0x7F sort after ASCII
        {"ヂ", "ア", 1},  // trail bytes 'a' and 'A' are not letters
        {"検A", "検a", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " vs " << row.b);
        EXPECT_EQ(CompareNoCase(row.a, row.b), row.order);
        EXPECT_EQ(CompareNoCase(row.b, row.a), -row.order);
    }
}

}  // namespace
}  // namespace nubra

#include "platform/sjis_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/platform/utf8_literal.h"

namespace nubra {
namespace {

using namespace std::string_view_literals;
using test::Utf8;

struct SameText {
    std::string_view sjis;
    std::u8string_view utf8;
};

// Texts with an exact form on both sides: they must survive both directions unchanged.
const SameText kSameTexts[] = {
    {"", u8""},
    {"1,234.5 + 6\r\n", u8"1,234.5 + 6\r\n"},
    {"検算", u8"検算"},
    {"ソ表\\", u8"ソ表\\"},  // trail bytes 0x5C next to a real backslash
    {"ｱｲｳﾞ", u8"ｱｲｳﾞ"},      // half-width katakana, one byte each
    {"-------再計算-------", u8"-------再計算-------"},
    {"～－＼", u8"～－＼"},
    {"a\0b"sv, u8"a\0b"sv},
    {"\xF0\x40", u8"\uE000"},  // user-defined area
};

TEST(SjisCodec, ConvertsBothWaysWithoutReplacement) {
    for (const SameText& row : kSameTexts) {
        SCOPED_TRACE(std::string(Utf8(row.utf8)));
        const ConvertedText toUtf8 = SjisToUtf8(row.sjis);
        EXPECT_EQ(toUtf8.text, Utf8(row.utf8));
        EXPECT_TRUE(toUtf8.Exact());
        const ConvertedText toSjis = Utf8ToSjis(Utf8(row.utf8));
        EXPECT_EQ(toSjis.text, row.sjis);
        EXPECT_TRUE(toSjis.Exact());
    }
}

struct Replaced {
    const char* what;
    std::string_view in;
    std::u8string_view out;
    std::size_t replaced;
};

TEST(SjisCodec, ReplacesInvalidShiftJisWithQuestionMarks) {
    const Replaced rows[] = {
        {"byte that starts nothing", "\x80", u8"?", 1},
        {"bytes between text",
         "a\xA0"
         "b\xFD\xFE\xFF",
         u8"a?b???", 4},
        {"unassigned double-byte code is one character", "\x85\x40x", u8"?x", 1},
        {"lead byte before a non-trail byte", "\x81 x", u8"? x", 1},
        {"lead byte before CR LF", "\x81\r\n", u8"?\r\n", 1},
        {"lead byte at the end", "ab\x81", u8"ab?", 1},
        {"text resumes after the fault", "\x80検算", u8"?検算", 1},
    };
    for (const Replaced& row : rows) {
        SCOPED_TRACE(row.what);
        const ConvertedText result = SjisToUtf8(row.in);
        EXPECT_EQ(result.text, Utf8(row.out));
        EXPECT_EQ(result.replaced, row.replaced);
    }
}

TEST(SjisCodec, ReplacesUnconvertibleAndInvalidUtf8) {
    struct Row {
        const char* what;
        std::string_view in;
        std::string_view out;
        std::size_t replaced;
    };
    const Row rows[] = {
        {"character without a Shift-JIS form", Utf8(u8"検€算"), "検?算", 1},
        {"four-byte character is one replacement", Utf8(u8"a😀b"), "a?b", 1},
        {"stray continuation byte",
         "a\x80"
         "b",
         "a?b", 1},
        {"overlong form, byte by byte", "\xC0\xAF", "??", 2},
        {"encoded surrogate, byte by byte", "\xED\xA0\x80", "???", 3},
        {"sequence cut off at the end", "x\xE6\x97", "x??", 2},
        {"sequence cut off before ASCII", "\xE6\x97x", "??x", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ConvertedText result = Utf8ToSjis(row.in);
        EXPECT_EQ(result.text, row.out);
        EXPECT_EQ(result.replaced, row.replaced);
    }
}

// Callers must know these land on a different character without being counted.
TEST(SjisCodec, OneWayFormsConvertWithoutCount) {
    const SameText rows[] = {
        {"\\", u8"¥"},
        {"～", u8"〜"},  // wave dash becomes the full-width tilde
        {"－", u8"−"},   // minus sign becomes the full-width hyphen-minus
    };
    for (const SameText& row : rows) {
        const ConvertedText result = Utf8ToSjis(Utf8(row.utf8));
        EXPECT_EQ(result.text, row.sjis);
        EXPECT_TRUE(result.Exact());
    }
}

TEST(SjisCodec, LongTextsConvertWhole) {
    std::string sjis;
    std::u8string utf8;
    for (int i = 0; i < 3000; ++i) {
        sjis += "検ｱ\\";
        utf8 += u8"検ｱ\\";
    }
    sjis += "\x80";
    const ConvertedText toUtf8 = SjisToUtf8(sjis);
    EXPECT_EQ(toUtf8.text, std::string(Utf8(utf8)) + "?");
    EXPECT_EQ(toUtf8.replaced, 1u);
    EXPECT_EQ(Utf8ToSjis(toUtf8.text).text, sjis.substr(0, sjis.size() - 1) + "?");
}

TEST(SjisCodec, ThreadsConvertIndependently) {
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 500; ++i) {
                // Alternating valid and faulty input would leak a bad state between calls
                // if the per-thread descriptors were not reset.
                if (SjisToUtf8("\x81").text != "?") ++failures[t];
                if (SjisToUtf8("検算").text != Utf8(u8"検算")) ++failures[t];
                if (Utf8ToSjis("\xE6").text != "?") ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace nubra

#include "platform/halfwidth.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/sjis_codec.h"
#include "platform/sjis_text.h"

namespace nubra {
namespace {

// What the half-width form of a double-byte character should be, read from the codec: a
// character that decodes to U+FF01..U+FF5E is full-width ASCII, U+3000 the ideographic space.
std::optional<char> ExpectedHalfWidth(char lead, char trail) {
    const char pair[] = {lead, trail};
    const ConvertedText utf8 = SjisToUtf8(std::string_view(pair, 2));
    if (!utf8.Exact() || utf8.text.size() != 3) return std::nullopt;
    const auto byte = [&](int i) { return static_cast<unsigned char>(utf8.text[i]); };
    const unsigned codePoint = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    if (codePoint == 0x3000) return ' ';
    if (codePoint >= 0xFF01 && codePoint <= 0xFF5E) return static_cast<char>(codePoint - 0xFEE0);
    return std::nullopt;
}

// Every double-byte code against the codec: catches a wrong or missing table entry.
TEST(HalfWidth, TableAgreesWithTheCodePage) {
    int mapped = 0;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(static_cast<char>(lead))) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsTrailByte(static_cast<char>(trail))) continue;
            const char l = static_cast<char>(lead), t = static_cast<char>(trail);
            const std::optional<char> expected = ExpectedHalfWidth(l, t);
            ASSERT_EQ(HalfWidthChar(l, t), expected) << std::hex << lead << ' ' << trail;
            if (expected) ++mapped;
        }
    }
    // 94 full-width ASCII characters, two of them under two codes each, and the space.
    EXPECT_EQ(mapped, 97);
}

TEST(HalfWidth, ConvertsTheFirstCharacters) {
    struct Row {
        std::string_view text;
        std::size_t maxChars;
        std::string_view result;
    };
    const Row rows[] = {
        {"１２＋３４", std::string_view::npos, "12+34"},
        {"ｓｉｎ（３０）", std::string_view::npos, "sin(30)"},
        {"ＡＢｃ　ｄ", std::string_view::npos, "ABc d"},
        {"２×３÷４", std::string_view::npos, "2×3÷4"},  // the formula reads these itself
        {"√２π", std::string_view::npos, "√2π"},
        {"”ｘ”￥", std::string_view::npos, "”x”￥"},
        {"１２３", 2, "12３"},
        {"ｱ１２", 2, "ｱ1２"},  // a half-width katakana counts as one character
        {"検１", 1, "検１"},
        {"", 3, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ToHalfWidth(row.text, row.maxChars), row.result) << row.text;
    }
}

}  // namespace
}  // namespace nubra

#include "platform/text_parts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace nubra {
namespace {

TEST(TextParts, LastPathComponent) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"/home/u/.local/share/Nubra/NubraFiles/Skin/T8/", "T8"},
        {"a/b", "b"},
        {"dir//", "dir"},
        {"name", "name"},
        {"/スキン/ソ表", "ソ表"},
        {"/", ""},
        {"", ""},
    };
    for (const auto& [path, last] : rows) EXPECT_EQ(LastPathComponent(path), last) << path;
}

TEST(TextParts, AddressSplitsAtTheThirdSlash) {
    struct Row {
        std::string_view address;
        std::string_view head;
        std::string_view tail;
    };
    const Row rows[] = {
        {"https://example.com/dl/Update.exe", "https://example.com/", "dl/Update.exe"},
        {"http://host/", "http://host/", ""},
        {"http://host", "http://host", ""},
        {"", "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(AddressHead(row.address), row.head) << row.address;
        EXPECT_EQ(AddressTail(row.address), row.tail) << row.address;
    }
}

TEST(TextParts, TextBetweenMarkers) {
    const std::string_view file = "[MSG]メモ[CLC]1+2[ANS]3[END]";
    struct Row {
        std::string_view text;
        std::string_view open;
        std::string_view close;
        std::optional<std::string> between;
    };
    const Row rows[] = {
        {file, "[MSG]", "[CLC]", "メモ"},
        {file, "[CLC]", "[ANS]", "1+2"},
        {file, "[ANS]", "[END]", "3"},
        {"[MSG][CLC]", "[MSG]", "[CLC]", ""},
        {"1+2[ANS]", "[CLC]", "[ANS]", std::nullopt},
        {"[CLC]1+2", "[CLC]", "[ANS]", std::nullopt},
        {"[END]x[MSG]y", "[MSG]", "[END]", std::nullopt},  // the close marker must follow
        {"ゼMSG]x[CLC]", "[MSG]", "[CLC]", std::nullopt},  // '[' here is the trail byte of ゼ
        {"[Ver]1.2ソ\\[Url]", "[Ver]", "[Url]", "1.2ソ\\"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TextBetween(row.text, row.open, row.close), row.between) << row.text;
    }
}

}  // namespace
}  // namespace nubra

// The skin library's parts and folder names: prefixes, authors and titles, with double-byte
// characters whose second byte is a "_".
#include <gtest/gtest.h>

#include "display/skin_files.h"
#include "skins/skin_folder_name.h"
#include "skins/skin_parts.h"

namespace nubra {
namespace {

TEST(SkinPartsTest, EachPartsNameIsKeptUnderTheKeyOfItsPrefix) {
    ASSERT_EQ(SkinParts().size(), static_cast<std::size_t>(kSkinPartCount));
    for (std::size_t i = 0; i < SkinParts().size(); ++i) {
        const SkinPart& part = SkinParts()[i];
        EXPECT_EQ(part.index, static_cast<int>(i));
        EXPECT_EQ(part.setting->key, part.prefix);
        EXPECT_EQ(part.setting->section, "Skin");
    }
}

TEST(SkinPartsTest, FilesBelongToTheirParts) {
    const std::pair<std::string_view, int> cases[] = {
        {skin::kBackPanelFile, kBackgroundPart}, {skin::kButtonUpFile, kButtonsPart},
        {skin::kButtonDownFile, kButtonsPart},   {skin::kDigitalPanelFile, kPanelPart},
        {skin::kDigitalNumberFile, kDigitsPart}, {skin::kDigitalMarkFile, kMarksPart},
        {skin::kOptionFile, -1},                 {skin::kPreviewFile, -1},
        {"imgbackpanel.bmp", -1},
    };
    for (const auto& [file, part] : cases) EXPECT_EQ(PartOfFile(file), part) << file;
}

TEST(SkinFolderNameTest, PrefixAuthorAndTitle) {
    ASSERT_EQ(std::string("ダ"), "\x83_") << "the test's premise: ダ ends in the byte of \"_\"";
    struct Case {
        std::string_view name;
        int part;
        std::string_view author;
        std::string_view title;
    };
    const Case cases[] = {
        {"PNL_Blue", kBackgroundPart, "", "Blue"},
        {"BTN_Kaori_Night", kButtonsPart, "Kaori", "Night"},
        {"SET_a_b_c", kSetPart, "a", "c"},
        {"DGP_", kPanelPart, "", ""},
        {"DGM_ダンス", kMarksPart, "", "ダンス"},
        {"DGN_ダ_ダイヤ", kDigitsPart, "ダ", "ダイヤ"},
        {"SET__Sea", kSetPart, "", "Sea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ParseSkinFolderName(c.name);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->part, c.part);
        EXPECT_EQ(parsed->author, c.author);
        EXPECT_EQ(parsed->title, c.title);
    }
}

TEST(SkinFolderNameTest, NamesWithoutAPrefixAreNotSkins) {
    for (std::string_view name : {"HOZ_Old_Mix", "set_Lower", "PNL", "", "Blue"})
        EXPECT_FALSE(ParseSkinFolderName(name).has_value()) << name;
}

TEST(SkinFolderNameTest, TitleIsWhatFollowsTheLastSingleByteSeparator) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"SET_Kaori_Sea", "Sea"}, {"PNL_Sky", "Sky"}, {"Plain", "Plain"},
        {"SET_ダ", "ダ"},         {"ダダ", "ダダ"},    {"SET_x_", ""},
    };
    for (const auto& [name, title] : cases) EXPECT_EQ(SkinTitleOf(name), title) << name;
}

TEST(SkinFolderNameTest, LastPathElement) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/a/T8/SET_x_y/", "SET_x_y"}, {"/a/T8/SET_x_y", "SET_x_y"}, {"SET_x", "SET_x"}, {"/a//", "a"},
    };
    for (const auto& [folder, element] : cases) EXPECT_EQ(LastPathElement(folder), element) << folder;
}

}  // namespace
}  // namespace nubra

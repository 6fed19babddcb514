// The skin library as the chooser works on it: listing a part's skins by title and author,
// clearing parts (a set's included), the old combinations made sets once, the typed-title
// check, and renaming and deleting that never leave the library.
#include "skins/skin_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "display/skin_files.h"
#include "settings/settings_schema.h"
#include "skins/skin_parts.h"
#include "tests/skins/skin_test_root.h"

namespace nubra {
namespace {

namespace fs = std::filesystem;

class SkinLibraryTest : public ::testing::Test {
protected:
    void MakeSkin(const std::string& name) { test::WriteTestFile(root.Library(name) + "Preview.jpg", name); }
    std::string Library() const { return root.Folder(PathKind::SkinLibraryFolder); }

    std::vector<std::string> Listed(int part, bool ascending) const {
        std::vector<std::string> rows;
        for (const SkinListEntry& e : ListSkinLibrary(root.paths, part, ascending)) rows.push_back(e.title + "|" + e.author);
        return rows;
    }

    test::SkinTestRoot root;
    SettingsFile settings;
};

TEST_F(SkinLibraryTest, ListsAPartsSkinsByTitleThenAuthor) {
    for (const char* name : {"BTN_bob_Blue", "BTN_amy_Blue", "BTN_amy_Apple", "BTN_Plain", "PNL_amy_Sky", "HOZ_x_y"})
        MakeSkin(name);
    fs::create_directories(root.Outside("BTN_z_Linked"));
    test::MakeLink(root.Outside("BTN_z_Linked"), Library() + "BTN_z_Linked");
    const std::vector<std::string> ascending = {"Apple|amy", "Blue|amy", "Blue|bob", "Plain|"};
    EXPECT_EQ(Listed(kButtonsPart, true), ascending);
    EXPECT_EQ(Listed(kButtonsPart, false), std::vector<std::string>(ascending.rbegin(), ascending.rend()));
    EXPECT_EQ(Listed(kBackgroundPart, true), std::vector<std::string>{"Sky|amy"});
    EXPECT_TRUE(Listed(kMarksPart, true).empty());
    // A row's folder is the listed name again, with or without an author.
    EXPECT_EQ(SkinEntryFolder(root.paths, kButtonsPart, {"Plain", ""}), Library() + "BTN_Plain/");
    EXPECT_EQ(SkinEntryFolder(root.paths, kButtonsPart, {"Blue", "bob"}), Library() + "BTN_bob_Blue/");
}

TEST_F(SkinLibraryTest, ClearingAPartDeletesItsFilesOnly) {
    const std::string current = root.Folder(PathKind::CurrentSkinFolder);
    test::WriteSkinFiles(current, "cur", skin::kBitmapFiles);
    test::WriteTestFile(current + "option.ini", "[Value]\r\nButtonCompound=1\r\n");
    for (const SkinPart& part : SkinParts()) settings.Write(*part.setting, "name");
    ClearSkinPart(root.paths, settings, kButtonsPart);
    EXPECT_FALSE(fs::exists(current + "imgButtonUp.bmp"));
    EXPECT_FALSE(fs::exists(current + "imgButtonDown.bmp"));
    EXPECT_TRUE(fs::exists(current + "option.ini"));
    EXPECT_TRUE(fs::exists(current + "imgBackPanel.bmp"));
    EXPECT_EQ(settings.Read(settings::kSkinButtons), "");
    EXPECT_EQ(settings.Read(settings::kSkinPanel), "name");
    ClearSkinPart(root.paths, settings, kSetPart);
    EXPECT_EQ(settings.Read(settings::kSkinSet), "");
    EXPECT_TRUE(fs::exists(current + "imgDigitalMark.bmp"));
}

TEST_F(SkinLibraryTest, ClearingTheSetLeavesPartsAppliedSeparately) {
    const std::string current = root.Folder(PathKind::CurrentSkinFolder);
    test::WriteSkinFiles(current, "cur", skin::kBitmapFiles);
    settings.Write(settings::kSkinSet, "Summer");
    settings.Write(settings::kSkinPanel, "Summer (SET)");
    settings.Write(settings::kSkinDigits, "Summer (SET)");
    settings.Write(settings::kSkinButtons, "Blue");
    ClearSetParts(root.paths, settings);
    EXPECT_EQ(settings.Read(settings::kSkinSet), "");
    EXPECT_EQ(settings.Read(settings::kSkinPanel), "");
    EXPECT_EQ(settings.Read(settings::kSkinDigits), "");
    EXPECT_EQ(settings.Read(settings::kSkinButtons), "Blue");
    EXPECT_FALSE(fs::exists(current + "imgBackPanel.bmp"));
    EXPECT_FALSE(fs::exists(current + "imgDigitalNumber.bmp"));
    EXPECT_TRUE(fs::exists(current + "imgButtonUp.bmp"));
}

TEST_F(SkinLibraryTest, OldCombinationsBecomeSetsOnce) {
    MakeSkin("HOZ_amy_Old");
    MakeSkin("HOZ_Other");
    MakeSkin("SET_amy_New");
    EXPECT_EQ(OldCombinationFolders(root.paths), (std::vector<std::string>{"HOZ_Other", "HOZ_amy_Old"}));
    ConvertOldCombinations(root.paths);
    EXPECT_TRUE(OldCombinationFolders(root.paths).empty());
    EXPECT_EQ(test::ReadTestFile(Library() + "SET_amy_Old/Preview.jpg"), "HOZ_amy_Old");
    EXPECT_EQ(Listed(kSetPart, true), (std::vector<std::string>{"New|amy", "Old|amy", "Other|"}));
}

TEST(SkinTextTest, ChecksTypedTitles) {
    struct Case {
        const char* typed;
        SkinTextCheck result;
        const char* text;
    } cases[] = {
        {"Summer", SkinTextCheck::Accepted, "Summer"},
        {" 夏　の 空 ", SkinTextCheck::Accepted, "夏の空"},
        {"a：b", SkinTextCheck::BadCharacter, "a:b"},
        {"a_b", SkinTextCheck::BadCharacter, "a_b"},
        {"a.b", SkinTextCheck::BadCharacter, "a.b"},
        {"a\\b", SkinTextCheck::BadCharacter, "a\\b"},
        {"ソ", SkinTextCheck::Accepted, "ソ"},  // its second byte is a backslash's
        {"　 ", SkinTextCheck::Empty, ""},
        {"", SkinTextCheck::Empty, ""},
    };
    for (const Case& c : cases) {
        const CheckedSkinText checked = CheckSkinText(c.typed);
        EXPECT_EQ(checked.result, c.result) << c.typed;
        EXPECT_EQ(checked.text, c.text) << c.typed;
    }
    EXPECT_EQ(CheckSkinText(std::string(100, 'a')).result, SkinTextCheck::Accepted);
    EXPECT_EQ(CheckSkinText(std::string(101, 'a')).result, SkinTextCheck::TooLong);
}

TEST_F(SkinLibraryTest, RenamesAndDeletesOnlyLibraryFolders) {
    MakeSkin("BTN_Plain");
    MakeSkin("BTN_amy_Taken");
    EXPECT_TRUE(RenameLibrarySkin(root.paths, Library() + "BTN_Plain/", Library() + "BTN_amy_Taken/"));
    EXPECT_EQ(test::ReadTestFile(Library() + "BTN_amy_Taken/Preview.jpg"), "BTN_Plain");
    EXPECT_FALSE(fs::exists(Library() + "BTN_Plain"));

    test::WriteTestFile(root.Outside("keep/file"), "outside");
    test::MakeLink(root.Outside("keep"), Library() + "BTN_link");
    for (const std::string& outside : {root.Outside("keep/"), Library() + "../", Library() + "BTN_link/", Library()}) {
        EXPECT_FALSE(DeleteLibrarySkin(root.paths, outside)) << outside;
        EXPECT_FALSE(RenameLibrarySkin(root.paths, Library() + "BTN_amy_Taken/", outside)) << outside;
    }
    EXPECT_EQ(test::ReadTestFile(root.Outside("keep/file")), "outside");
    EXPECT_TRUE(fs::exists(Library() + "BTN_amy_Taken/Preview.jpg"));
    EXPECT_TRUE(DeleteLibrarySkin(root.paths, Library() + "BTN_amy_Taken/"));
    EXPECT_FALSE(fs::exists(Library() + "BTN_amy_Taken"));
}

TEST_F(SkinLibraryTest, OldSkinsGoButTheLibraryAndPlainFilesStay) {
    const std::string old = root.Folder(PathKind::OldSkinFolder);
    MakeSkin("BTN_kept");
    test::WriteTestFile(old + "Summer/imgBackPanel.bmp", "old");
    test::WriteTestFile(old + "readme.txt", "kept");
    test::WriteTestFile(root.Outside("elsewhere/file"), "outside");
    test::MakeLink(root.Outside("elsewhere"), old + "linked");
    DeleteOldSkinFolders(root.paths);
    EXPECT_FALSE(fs::exists(old + "Summer"));
    EXPECT_TRUE(fs::exists(old + "readme.txt"));
    EXPECT_TRUE(fs::exists(Library() + "BTN_kept/Preview.jpg"));
    EXPECT_EQ(test::ReadTestFile(root.Outside("elsewhere/file")), "outside");
}

}  // namespace
}  // namespace nubra

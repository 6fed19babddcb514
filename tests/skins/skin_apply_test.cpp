// Applying a skin folder: the pictures each mode loads and in which order, the files carried
// into the current skin folder, the option and the [Skin] names written, what the window must
// recompose, and that no link leads a read or a copy out of its folder.
#include "skins/skin_apply.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

#include "display/skin_files.h"
#include "platform/file_ops.h"
#include "skin_test_root.h"
#include "skins/skin_option.h"

namespace nubra {
namespace {

using test::IsLink;
using test::MakeLink;
using test::ReadTestFile;
using test::Tagged;
using test::WriteSkinFiles;
using test::WriteTestFile;

using Files = std::vector<std::string_view>;
using SkinNames = std::map<std::string_view, std::string>;

const Files kCurrentFiles = {skin::kBackPanelFile, skin::kButtonDownFile, skin::kDigitalPanelFile};
const std::string kCompoundOn = "[Value]\r\nButtonCompound=1\r\n";

}  // namespace

void PrintTo(const SkinPictureLoad& load, std::ostream* out) { *out << load.file << " from " << load.path; }

namespace {

std::vector<SkinPictureLoad> LoadsOf(const std::string& folder, const Files& files) {
    std::vector<SkinPictureLoad> loads;
    for (std::string_view file : files) loads.push_back({file, folder + std::string(file)});
    return loads;
}

const Files kAllBitmaps(skin::kBitmapFiles.begin(), skin::kBitmapFiles.end());

class SkinApplyTest : public ::testing::Test {
protected:
    SkinApplyTest() {
        WriteSkinFiles(defaults, "standard", skin::kBitmapFiles);
        std::filesystem::create_directories(current);
        settings.Open(root.Folder(PathKind::SettingsFile));
        for (const SkinPart& part : SkinParts()) settings.Write(*part.setting, "Old");
    }

    // The current skin as an earlier apply left it: a background, a pressed sheet and a
    // panel, with pressed keys laid over the background.
    void GiveCurrentSkin() {
        WriteSkinFiles(current, "current", kCurrentFiles);
        WriteTestFile(In(current, skin::kOptionFile), kCompoundOn);
    }
    std::string MakeLibrarySkin(std::string_view name, const Files& files) const {
        const std::string folder = root.Library(name);
        std::filesystem::create_directories(folder);
        WriteSkinFiles(folder, "library", files);
        return folder;
    }
    SkinApplyPlan Apply(const std::string& folder, SkinApplyMode mode) {
        return ApplySkinFolder(root.paths, settings, folder, mode);
    }
    SkinNames Names() const {
        SkinNames names;
        for (const SkinPart& part : SkinParts()) names[part.prefix] = settings.Read(*part.setting);
        return names;
    }
    static std::string In(const std::string& folder, std::string_view file) { return folder + std::string(file); }
    std::vector<std::string> CurrentFiles() const { return ListFileNames(current); }

    test::SkinTestRoot root;
    std::string defaults = root.Folder(PathKind::DefaultSkinFolder);
    std::string current = root.Folder(PathKind::CurrentSkinFolder);
    SettingsFile settings;
};

const SkinNames kOldNames = {{"SET_", "Old"}, {"PNL_", "Old"}, {"BTN_", "Old"},
                             {"DGP_", "Old"}, {"DGN_", "Old"}, {"DGM_", "Old"}};
const SkinNames kNoNames = {{"SET_", ""}, {"PNL_", ""}, {"BTN_", ""}, {"DGP_", ""}, {"DGN_", ""}, {"DGM_", ""}};

TEST_F(SkinApplyTest, EachModeLoadsItsFolderAndSaysWhatToRecompose) {
    struct Case {
        const char* name;
        SkinApplyMode mode;
        bool showsCurrent;  // the current skin's files are loaded and colour the labels
        bool compose;
        bool redraw;
        int customSkinType;
    };
    const Case cases[] = {
        {"restore at start", SkinApplyMode::RestoreAtStart, true, true, false, 1},
        {"standard", SkinApplyMode::Standard, false, false, true, 0},
        {"custom", SkinApplyMode::Custom, true, true, true, 1},
    };
    GiveCurrentSkin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SkinApplyPlan plan = Apply(SkinFolderFor(root.paths, c.mode), c.mode);
        EXPECT_FALSE(plan.refused);
        EXPECT_EQ(plan.loads, c.showsCurrent ? LoadsOf(current, kCurrentFiles) : LoadsOf(defaults, kAllBitmaps));
        EXPECT_EQ(plan.composePressedKeys, c.compose);
        EXPECT_EQ(plan.labelPanel, In(c.showsCurrent ? current : defaults, skin::kDigitalPanelFile));
        EXPECT_EQ(plan.redrawNavigationAndDisplay, c.redraw);
        EXPECT_EQ(plan.customSkinType, c.customSkinType);
        EXPECT_EQ(Names(), kOldNames);
        EXPECT_EQ(CurrentFiles(), (std::vector<std::string>{"imgBackPanel.bmp", "imgButtonDown.bmp",
                                                            "imgDigitalPanel.bmp", "option.ini"}));
        EXPECT_EQ(ReadTestFile(In(current, skin::kBackPanelFile)), Tagged("current", skin::kBackPanelFile));
    }
}

TEST_F(SkinApplyTest, LabelsFallBackToTheStandardPanelThenToBlack) {
    EXPECT_EQ(Apply(current, SkinApplyMode::RestoreAtStart).labelPanel, In(defaults, skin::kDigitalPanelFile));
    std::filesystem::remove(In(defaults, skin::kDigitalPanelFile));
    EXPECT_EQ(Apply(current, SkinApplyMode::RestoreAtStart).labelPanel, "");
}

TEST_F(SkinApplyTest, ACurrentSkinWithoutItsOwnPressedSheetComposesTheOneLoaded) {
    WriteTestFile(In(current, skin::kOptionFile), kCompoundOn);
    const SkinApplyPlan plan = Apply(current, SkinApplyMode::Custom);
    EXPECT_TRUE(plan.composePressedKeys);
    EXPECT_TRUE(plan.loads.empty());
}

TEST_F(SkinApplyTest, ClearingAllInTheMainInstanceEmptiesTheCurrentSkinAndEveryName) {
    GiveCurrentSkin();
    const SkinApplyPlan plan = Apply(defaults, SkinApplyMode::ClearAll);
    EXPECT_EQ(plan.loads, LoadsOf(defaults, kAllBitmaps));
    EXPECT_FALSE(plan.composePressedKeys);
    EXPECT_EQ(plan.labelPanel, In(defaults, skin::kDigitalPanelFile));
    EXPECT_TRUE(plan.redrawNavigationAndDisplay);
    EXPECT_EQ(plan.customSkinType, 1);
    EXPECT_TRUE(std::filesystem::is_directory(current));
    EXPECT_TRUE(CurrentFiles().empty());
    EXPECT_EQ(Names(), kNoNames);
}

TEST_F(SkinApplyTest, AChildClearingAllKeepsItsFilesButLosesEveryName) {
    root.paths.SetInstanceRole(false, 4242);
    current = root.Folder(PathKind::CurrentSkinFolder);
    ASSERT_TRUE(current.ends_with("_sys/PID/PID4242UserCustumSkin/")) << current;
    GiveCurrentSkin();

    const SkinApplyPlan plan = Apply(defaults, SkinApplyMode::ClearAll);
    EXPECT_EQ(plan.loads, LoadsOf(defaults, kAllBitmaps));
    EXPECT_EQ(CurrentFiles().size(), 4u);
    EXPECT_EQ(Names(), kNoNames);
}

TEST_F(SkinApplyTest, TheCurrentSkinFolderIsCreatedWhenMissing) {
    std::filesystem::remove_all(current);
    Apply(defaults, SkinApplyMode::Standard);
    EXPECT_TRUE(std::filesystem::is_directory(current));
}

TEST_F(SkinApplyTest, ALibrarySkinBecomesTheCurrentSkinAndNamesItsParts) {
    struct Case {
        const char* folder;
        Files files;
        SkinNames names;  // the [Skin] keys afterwards
        std::vector<int> parts;
    };
    const Case cases[] = {
        {"BTN_Kaori_Night", {skin::kButtonUpFile, skin::kButtonDownFile},
         {{"SET_", ""}, {"PNL_", "Old"}, {"BTN_", "Night"}, {"DGP_", "Old"}, {"DGN_", "Old"}, {"DGM_", "Old"}},
         {kButtonsPart}},
        {"SET_Kaori_Sea", {skin::kBackPanelFile, skin::kDigitalNumberFile},
         {{"SET_", "Sea"}, {"PNL_", "Sea (SET)"}, {"BTN_", "Old"}, {"DGP_", "Old"}, {"DGN_", "Sea (SET)"},
          {"DGM_", "Old"}},
         {kSetPart, kBackgroundPart, kDigitsPart}},
        // The second byte of ダ is a "_": it separates nothing.
        {"DGM_ダ", {skin::kDigitalMarkFile},
         {{"SET_", ""}, {"PNL_", "Old"}, {"BTN_", "Old"}, {"DGP_", "Old"}, {"DGN_", "Old"}, {"DGM_", "ダ"}},
         {kMarksPart}},
        {"PNL_Empty", {}, kOldNames, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        for (const SkinPart& part : SkinParts()) settings.Write(*part.setting, "Old");
        std::filesystem::remove_all(current);
        const SkinApplyPlan plan = Apply(MakeLibrarySkin(c.folder, c.files), SkinApplyMode::Library);
        EXPECT_EQ(plan.loads, LoadsOf(current, c.files));
        for (std::string_view file : c.files)
            EXPECT_EQ(ReadTestFile(In(current, file)), Tagged("library", file)) << file;
        EXPECT_EQ(Names(), c.names);
        std::array<bool, kSkinPartCount> parts{};
        for (int part : c.parts) parts[static_cast<std::size_t>(part)] = true;
        EXPECT_EQ(plan.appliedParts, parts);
        EXPECT_EQ(plan.customSkinType, 1);
        EXPECT_TRUE(plan.redrawNavigationAndDisplay);
    }
}

TEST_F(SkinApplyTest, ALibraryBackgroundReloadsTheUnmixedPressedSheetOfTheCurrentSkin) {
    GiveCurrentSkin();
    const SkinApplyPlan plan = Apply(MakeLibrarySkin("PNL_Sky", {skin::kBackPanelFile}), SkinApplyMode::Library);
    EXPECT_EQ(plan.loads, LoadsOf(current, {skin::kBackPanelFile, skin::kButtonDownFile}));
    EXPECT_EQ(ReadTestFile(In(current, skin::kBackPanelFile)), Tagged("library", skin::kBackPanelFile));
    EXPECT_TRUE(plan.composePressedKeys);
    EXPECT_EQ(plan.labelPanel, In(current, skin::kDigitalPanelFile));
}

TEST_F(SkinApplyTest, LibraryButtonsCarryTheirCompositingOptionAndKeepOtherLines) {
    struct Case {
        const char* folder;
        const char* option;  // the library skin's option.ini; nullptr: none
        bool compound;
    };
    const Case cases[] = {
        {"BTN_On", "[Value]\r\nButtonCompound=1\r\n", true},
        {"BTN_Off", "[Value]\r\nButtonCompound=0\r\n", false},
        {"BTN_NoOption", nullptr, false},
        {"BTN_Garbled", "[Value]\r\nButtonCompound=yes\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        WriteTestFile(In(current, skin::kOptionFile), "[Note]\r\nKeep=1\r\n[Value]\r\nButtonCompound=1\r\n");
        const std::string folder = MakeLibrarySkin(c.folder, {skin::kButtonUpFile});
        if (c.option) WriteTestFile(In(folder, skin::kOptionFile), c.option);

        const SkinApplyPlan plan = Apply(folder, SkinApplyMode::Library);
        EXPECT_EQ(ButtonCompoundOf(current), c.compound);
        EXPECT_EQ(plan.composePressedKeys, c.compound);
        EXPECT_NE(ReadTestFile(In(current, skin::kOptionFile)).find("[Note]\r\nKeep=1\r\n"), std::string::npos);
    }
}

TEST_F(SkinApplyTest, AnOptionWithoutButtonsIsNotCarried) {
    const std::string folder = MakeLibrarySkin("PNL_Plain", {skin::kBackPanelFile});
    WriteTestFile(In(folder, skin::kOptionFile), kCompoundOn);
    Apply(folder, SkinApplyMode::Library);
    EXPECT_FALSE(std::filesystem::exists(In(current, skin::kOptionFile)));
}

// ---- Links and folders that are not the library's -------------------------------------

TEST_F(SkinApplyTest, ALinkedFileOfALibrarySkinIsNeitherShownNorCopied) {
    WriteTestFile(root.Outside("secret.bmp"), "secret");
    const std::string folder = MakeLibrarySkin("BTN_Linked", {skin::kButtonDownFile});
    MakeLink(root.Outside("secret.bmp"), In(folder, skin::kButtonUpFile));

    const SkinApplyPlan plan = Apply(folder, SkinApplyMode::Library);
    EXPECT_EQ(plan.loads, LoadsOf(current, {skin::kButtonDownFile}));
    EXPECT_FALSE(std::filesystem::exists(In(current, skin::kButtonUpFile)));
}

TEST_F(SkinApplyTest, FoldersOutsideTheLibraryAreRefused) {
    WriteSkinFiles(root.Outside("SET_Away/"), "outside", skin::kBitmapFiles);
    const std::string linked = root.Library("SET_Linked");
    MakeLink(root.Outside("SET_Away"), linked.substr(0, linked.size() - 1));
    const std::string escaping = root.Library("../../../../../outside/SET_Away");

    for (const std::string& folder : {root.Outside("SET_Away/"), linked, escaping}) {
        SCOPED_TRACE(folder);
        const SkinApplyPlan plan = Apply(folder, SkinApplyMode::Library);
        EXPECT_TRUE(plan.refused);
        EXPECT_TRUE(plan.loads.empty());
        EXPECT_TRUE(CurrentFiles().empty());
        EXPECT_EQ(Names(), kOldNames);
    }
}

TEST_F(SkinApplyTest, ALinkInTheCurrentSkinIsReplacedNotWrittenThrough) {
    WriteTestFile(root.Outside("theirs.bmp"), "theirs");
    MakeLink(root.Outside("theirs.bmp"), In(current, skin::kBackPanelFile));

    Apply(MakeLibrarySkin("PNL_Sky", {skin::kBackPanelFile}), SkinApplyMode::Library);
    EXPECT_FALSE(IsLink(In(current, skin::kBackPanelFile)));
    EXPECT_EQ(ReadTestFile(In(current, skin::kBackPanelFile)), Tagged("library", skin::kBackPanelFile));
    EXPECT_EQ(ReadTestFile(root.Outside("theirs.bmp")), "theirs");
}

TEST_F(SkinApplyTest, ACurrentSkinFolderLinkedOutOfTheDataRootReceivesNothing) {
    std::filesystem::remove_all(current);
    std::filesystem::create_directories(root.Outside("elsewhere"));
    MakeLink(root.Outside("elsewhere"), current.substr(0, current.size() - 1));
    const std::string folder = MakeLibrarySkin("BTN_Kaori_Night", {skin::kButtonUpFile});
    WriteTestFile(In(folder, skin::kOptionFile), kCompoundOn);

    const SkinApplyPlan plan = Apply(folder, SkinApplyMode::Library);
    EXPECT_TRUE(std::filesystem::is_empty(root.Outside("elsewhere")));
    EXPECT_EQ(plan.loads, LoadsOf(folder, {skin::kButtonUpFile})) << "still shown from the library";
    EXPECT_EQ(Names(), kOldNames) << "nothing became the current skin";
}

}  // namespace
}  // namespace nubra

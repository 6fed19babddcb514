// The standard skin's copy into the data tree at start: the first start fills the default
// skin folder from the shipped files, later starts copy nothing, nothing already there is
// replaced, and no link leads a read or a write out of its folder.
#include "skins/standard_skin_copy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "display/skin_files.h"
#include "skin_test_root.h"

namespace nubra {
namespace {

using test::IsLink;
using test::MakeLink;
using test::ReadTestFile;
using test::Tagged;
using test::WriteSkinFiles;
using test::WriteTestFile;

class StandardSkinCopyTest : public ::testing::Test {
protected:
    StandardSkinCopyTest() { WriteSkinFiles(shipped, "shipped", StandardSkinFiles()); }

    std::string Installed(std::string_view file) const { return defaults + std::string(file); }

    test::SkinTestRoot root;
    std::string shipped = ShippedStandardSkinFolder(root.program);
    std::string defaults = root.Folder(PathKind::DefaultSkinFolder);
};

TEST_F(StandardSkinCopyTest, ShippedFolderLiesBesideTheProgramsFolder) {
    EXPECT_EQ(shipped, root.tmp.Path("prefix/share/nubra/skin/Default/"));
}

TEST_F(StandardSkinCopyTest, FirstStartCopiesEveryFileAndTheSecondNothing) {
    const StandardSkinCopy first = CopyStandardSkin(root.paths);
    EXPECT_TRUE(first.complete);
    EXPECT_EQ(first.copied, std::vector<std::string_view>(StandardSkinFiles().begin(), StandardSkinFiles().end()));
    for (std::string_view file : StandardSkinFiles())
        EXPECT_EQ(ReadTestFile(Installed(file)), Tagged("shipped", file)) << file;

    const StandardSkinCopy second = CopyStandardSkin(root.paths);
    EXPECT_TRUE(second.complete);
    EXPECT_TRUE(second.copied.empty());
}

TEST_F(StandardSkinCopyTest, OnlyLostFilesAreCopiedAgainAndKeptFilesStayAsTheyAre) {
    CopyStandardSkin(root.paths);
    std::filesystem::remove(Installed(skin::kNoImageFile));
    std::filesystem::remove(Installed(skin::kDigitalMarkFile));
    WriteTestFile(Installed(skin::kBackPanelFile), "kept");

    const StandardSkinCopy again = CopyStandardSkin(root.paths);
    EXPECT_EQ(again.copied, (std::vector<std::string_view>{skin::kDigitalMarkFile, skin::kNoImageFile}));
    EXPECT_EQ(ReadTestFile(Installed(skin::kBackPanelFile)), "kept");
    EXPECT_EQ(ReadTestFile(Installed(skin::kNoImageFile)), Tagged("shipped", skin::kNoImageFile));
}

TEST_F(StandardSkinCopyTest, AMissingShippedFileLeavesTheCopyIncompleteButCopiesTheRest) {
    std::filesystem::remove(shipped + std::string(skin::kPreviewFile));
    const StandardSkinCopy copy = CopyStandardSkin(root.paths);
    EXPECT_FALSE(copy.complete);
    EXPECT_EQ(copy.copied.size(), StandardSkinFiles().size() - 1);
    EXPECT_FALSE(std::filesystem::exists(Installed(skin::kPreviewFile)));
    EXPECT_TRUE(std::filesystem::exists(Installed(skin::kNoImageFile)));
}

TEST_F(StandardSkinCopyTest, TheUsersCurrentSkinAndSettingsAreNotTouched) {
    const std::string current = root.Folder(PathKind::CurrentSkinFolder);
    std::filesystem::create_directories(current);
    WriteSkinFiles(current, "mine", skin::kBitmapFiles);
    WriteTestFile(root.Folder(PathKind::SettingsFile), "[Skin]\r\nCustumSkinType=1\r\n");

    CopyStandardSkin(root.paths);
    for (std::string_view file : skin::kBitmapFiles)
        EXPECT_EQ(ReadTestFile(current + std::string(file)), Tagged("mine", file)) << file;
    EXPECT_EQ(ReadTestFile(root.Folder(PathKind::SettingsFile)), "[Skin]\r\nCustumSkinType=1\r\n");
}

TEST_F(StandardSkinCopyTest, AShippedLinkIsNotReadThrough) {
    WriteTestFile(root.Outside("secret"), "secret");
    const std::string linked = shipped + std::string(skin::kButtonUpFile);
    std::filesystem::remove(linked);
    MakeLink(root.Outside("secret"), linked);

    const StandardSkinCopy copy = CopyStandardSkin(root.paths);
    EXPECT_FALSE(copy.complete);
    EXPECT_FALSE(std::filesystem::exists(Installed(skin::kButtonUpFile)));
}

TEST_F(StandardSkinCopyTest, ALinkInPlaceOfAFileIsLeftAndNotWrittenThrough) {
    WriteTestFile(root.Outside("picture"), "the user's own");
    std::filesystem::create_directories(defaults);
    MakeLink(root.Outside("picture"), Installed(skin::kBackPanelFile));
    MakeLink(root.Outside("nothing-here"), Installed(skin::kDigitalPanelFile));

    const StandardSkinCopy copy = CopyStandardSkin(root.paths);
    EXPECT_TRUE(IsLink(Installed(skin::kBackPanelFile)));
    EXPECT_TRUE(IsLink(Installed(skin::kDigitalPanelFile)));
    EXPECT_EQ(ReadTestFile(root.Outside("picture")), "the user's own");
    EXPECT_FALSE(std::filesystem::exists(root.Outside("nothing-here")));
    EXPECT_EQ(copy.copied.size(), StandardSkinFiles().size() - 2);
}

TEST_F(StandardSkinCopyTest, ADefaultFolderLinkedOutOfTheDataRootReceivesNothing) {
    std::filesystem::create_directories(root.Outside());
    MakeLink(root.Outside(), defaults.substr(0, defaults.size() - 1));

    const StandardSkinCopy copy = CopyStandardSkin(root.paths);
    EXPECT_FALSE(copy.complete);
    EXPECT_TRUE(copy.copied.empty());
    EXPECT_TRUE(std::filesystem::is_empty(root.Outside()));
}

// The start-up's own way: the data root from XDG_DATA_HOME and the skin this build draws,
// shipped beside the test program as beside nubra.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const std::string& value) : m_name(name) {
        if (const char* previous = std::getenv(name)) m_previous = previous;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentGuard() {
        if (m_previous) ::setenv(m_name, m_previous->c_str(), 1);
        else ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

TEST(StandardSkinStartTest, TheBuildsSkinReachesAPrivateDataRoot) {
    test::TempFolder xdg;
    EnvironmentGuard guard("XDG_DATA_HOME", xdg.Path("data"));
    const DataPaths paths = DataPaths::FromEnvironment();
    ASSERT_EQ(paths.Root(), xdg.Path("data/Nubra/"));
    PrepareDataFolder(paths);

    const StandardSkinCopy copy = CopyStandardSkin(paths);
    EXPECT_TRUE(copy.complete);
    EXPECT_EQ(copy.copied.size(), StandardSkinFiles().size());
    const std::string shipped = ShippedStandardSkinFolder(paths.ProgramFolder());
    for (std::string_view file : StandardSkinFiles()) {
        const std::string name(file);
        EXPECT_GT(std::filesystem::file_size(shipped + name), 0u) << name;
        EXPECT_EQ(ReadTestFile(paths.Get(PathKind::DefaultSkinFolder) + name), ReadTestFile(shipped + name)) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(paths.Get(PathKind::NoImageFile)));
}

}  // namespace
}  // namespace nubra

// Skin packages: cabinets built in the test are unpacked into the skin library through the
// real cabinet reader; every hostile or damaged package is refused with a reason, writes
// nothing anywhere (the library included) and leaves no temporary folder behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "skins/command_line_skins.h"
#include "skins/skin_cabinet.h"
#include "skins/skin_folder_name.h"
#include "tests/skins/skin_test_root.h"
#include "tests/support/cabinet_writer.h"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using test::CabinetBytes;
using test::CabinetFile;

// Every entry below the folder, links as links, files with their content.
std::map<std::string, std::string> TreeOf(const std::string& folder) {
    std::map<std::string, std::string> tree;
    if (!fs::exists(folder)) return tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (entry.is_symlink()) tree[path] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file()) tree[path] = test::ReadTestFile(path);
        else tree[path] = "folder";
    }
    return tree;
}

class SkinCabinetTest : public ::testing::Test {
protected:
    CabinetInstall Install(const std::string& bytes) {
        const std::string cab = root.tmp.Path("package.cab");
        test::WriteCabinet(cab, bytes);
        return ExtractSkinCabinet(*MakeMspackCabinetReader(), cab, root.paths);
    }

    std::string Library() const { return root.Folder(PathKind::SkinLibraryFolder); }

    test::SkinTestRoot root;
};

TEST_F(SkinCabinetTest, UnpacksOneSkinFolderWithBothKeySheets) {
    const std::string folder = "BTN_作者_青いボタン";
    const CabinetInstall install = Install(CabinetBytes({{folder + "\\imgButtonUp.bmp", std::string(40000, 'u')},
                                                         {folder + "\\imgButtonDown.bmp", "down"}}));
    ASSERT_TRUE(install.installed) << install.error;
    EXPECT_EQ(install.folders, std::vector<std::string>{folder});
    EXPECT_EQ(test::ReadTestFile(Library() + folder + "/imgButtonUp.bmp"), std::string(40000, 'u'));
    EXPECT_EQ(test::ReadTestFile(Library() + folder + "/imgButtonDown.bmp"), "down");
    const auto name = ParseSkinFolderName(folder);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->author, "作者");
    EXPECT_EQ(name->title, "青いボタン");
    // Nothing else in the library: the temporary folder is gone.
    EXPECT_EQ(TreeOf(Library()).size(), 3u);
}

TEST_F(SkinCabinetTest, ReplacesFilesOfAnInstalledSkinWithoutWritingThroughLinks) {
    const std::string folder = Library() + "PNL_sky/";
    test::WriteTestFile(folder + "Preview.jpg", "kept");
    test::WriteTestFile(root.Outside("secret.bmp"), "outside");
    test::MakeLink(root.Outside("secret.bmp"), folder + "imgBackPanel.bmp");
    ASSERT_TRUE(Install(CabinetBytes({{"PNL_sky\\imgBackPanel.bmp", "new sky"}})).installed);
    EXPECT_EQ(test::ReadTestFile(folder + "imgBackPanel.bmp"), "new sky");
    EXPECT_FALSE(test::IsLink(folder + "imgBackPanel.bmp"));
    EXPECT_EQ(test::ReadTestFile(folder + "Preview.jpg"), "kept");
    EXPECT_EQ(test::ReadTestFile(root.Outside("secret.bmp")), "outside");
}

struct HostileCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

std::vector<HostileCase> HostileCases() {
    const CabinetFile good{"PNL_good\\imgBackPanel.bmp", std::string(5000, 'g')};
    std::vector<CabinetFile> many;
    for (int i = 0; i < 10000; ++i) many.push_back({"PNL_many\\f" + std::to_string(i), "x"});
    const std::string whole = CabinetBytes({good, {"PNL_good\\imgButtonUp.bmp", std::string(5000, 'h')}});
    // The data block claims more bytes than the cabinet holds.
    std::string badBlock = whole;
    const std::size_t block = whole.size() - 10000 - 8;
    badBlock[block + 4] = '\xff';
    badBlock[block + 5] = '\x7f';
    return {
        {"ParentFolder", CabinetBytes({good, {"..\\PNL_x\\imgBackPanel.bmp", "evil"}})},
        {"ParentInsideTheName", CabinetBytes({good, {"PNL_x\\..\\..\\evil.bmp", "evil"}})},
        {"ParentAsFileName", CabinetBytes({good, {"PNL_x\\..", "evil"}})},
        {"AbsoluteName", CabinetBytes({good, {"/tmp/PNL_x/imgBackPanel.bmp", "evil"}})},
        {"DriveName", CabinetBytes({good, {"C:\\PNL_x\\imgBackPanel.bmp", "evil"}})},
        {"SlashSeparatedParent", CabinetBytes({good, {"PNL_x/../../evil.bmp", "evil"}})},
        {"TwoFolderLevels", CabinetBytes({good, {"PNL_x\\sub\\imgBackPanel.bmp", "evil"}})},
        {"FileOutsideAnyFolder", CabinetBytes({good, {"imgBackPanel.bmp", "evil"}})},
        {"FolderWithoutPrefix", CabinetBytes({good, {"skins\\imgBackPanel.bmp", "evil"}})},
        {"PrefixAlone", CabinetBytes({good, {"PNL_\\imgBackPanel.bmp", "evil"}})},
        {"ControlCharacter", CabinetBytes({good, {"PNL_x\\a\nb.bmp", "evil"}})},
        {"Truncated", whole.substr(0, whole.size() / 2)},
        {"HeaderOnly", whole.substr(0, 40)},
        {"Empty", CabinetBytes({})},
        {"TenThousandFiles", CabinetBytes(many)},
        {"NotACabinet", std::string(200, 'A')},
        {"DamagedDataBlock", badBlock},
    };
}

class HostileCabinetTest : public SkinCabinetTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileCabinetTest, InstallsNothingAndWritesNothing) {
    test::WriteTestFile(Library() + "PNL_old/imgBackPanel.bmp", "old");
    test::WriteTestFile(root.Outside("keep.txt"), "outside");
    const auto before = TreeOf(root.tmp.Path());
    const CabinetInstall install = Install(GetParam().bytes);
    EXPECT_FALSE(install.installed);
    EXPECT_FALSE(install.error.empty());
    EXPECT_TRUE(install.folders.empty());
    auto after = TreeOf(root.tmp.Path());
    after.erase(root.tmp.Path("package.cab"));
    auto expected = before;
    expected.erase(root.tmp.Path("package.cab"));
    EXPECT_EQ(after, expected);
}

INSTANTIATE_TEST_SUITE_P(, HostileCabinetTest, ::testing::ValuesIn(HostileCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SkinCabinetTest, RefusesAFolderThatIsALinkOutOfTheLibrary) {
    fs::create_directories(root.Outside());
    test::MakeLink(root.Outside(), Library() + "PNL_link");
    const CabinetInstall install = Install(CabinetBytes({{"PNL_link\\imgBackPanel.bmp", "evil"}}));
    EXPECT_FALSE(install.installed);
    EXPECT_FALSE(install.error.empty());
    EXPECT_FALSE(fs::exists(root.Outside("imgBackPanel.bmp")));
    EXPECT_TRUE(test::IsLink(Library() + "PNL_link"));
}

TEST(CabinetNameTest, TakesOneLibraryFolderAndAFileName) {
    const auto name = CheckCabinetName("SET_me_夏\\imgDigitalMark.bmp");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->folder, "SET_me_夏");
    EXPECT_EQ(name->file, "imgDigitalMark.bmp");
    // "ソ" ends in the byte of a backslash: it is no separator.
    const auto sjis = CheckCabinetName("DGN_\x83\x5c\\imgDigitalNumber.bmp");
    ASSERT_TRUE(sjis);
    EXPECT_EQ(sjis->folder, "DGN_\x83\x5c");
    EXPECT_FALSE(CheckCabinetName("DGN_\x83\x5c"));
}

// A package as a skin author makes it with the distribution's cabinet tool: MSZIP-compressed
// blocks, several of them for a full-size bitmap, the names with the tool's own separators.
TEST_F(SkinCabinetTest, UnpacksACompressedPackageMadeByTheCabinetTool) {
    std::string bitmap;
    for (int i = 0; i < 120000; ++i) bitmap += static_cast<char>((i * 7 + i / 251) % 256);
    test::WriteTestFile(root.tmp.Path("src/BTN_amy_Zip/imgButtonUp.bmp"), bitmap);
    test::WriteTestFile(root.tmp.Path("src/BTN_amy_Zip/option.ini"), "[Skin]\r\nButtonCompound=1\r\n");
    const std::string cab = root.tmp.Path("zip.cab");
    const std::string command = "cd '" + root.tmp.Path("src") + "' && gcab -c -z '" + cab +
                                "' BTN_amy_Zip/imgButtonUp.bmp BTN_amy_Zip/option.ini";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const CabinetInstall install = ExtractSkinCabinet(*MakeMspackCabinetReader(), cab, root.paths);
    ASSERT_TRUE(install.installed) << install.error;
    EXPECT_EQ(install.folders, std::vector<std::string>{"BTN_amy_Zip"});
    EXPECT_EQ(test::ReadTestFile(Library() + "BTN_amy_Zip/imgButtonUp.bmp"), bitmap);
    EXPECT_EQ(test::ReadTestFile(Library() + "BTN_amy_Zip/option.ini"), "[Skin]\r\nButtonCompound=1\r\n");
}

TEST_F(SkinCabinetTest, CommandLineInstallsPackagesAndPrefixedFolders) {
    test::WriteCabinet(root.tmp.Path("one.CAB"), CabinetBytes({{"PNL_one\\imgBackPanel.bmp", "one"}}));
    test::WriteCabinet(root.tmp.Path("two.cab"), CabinetBytes({{"DGM_two\\imgDigitalMark.bmp", "two"}}));
    test::WriteCabinet(root.tmp.Path("bad.cab"), "not a cabinet");
    test::WriteTestFile(root.tmp.Path("DGN_folder/imgDigitalNumber.bmp"), "digits");
    test::WriteTestFile(root.tmp.Path("plain/imgDigitalNumber.bmp"), "ignored");
    test::WriteTestFile(root.tmp.Path("readme.txt"), "ignored");
    const auto results = InstallCommandLineSkins(
        {root.tmp.Path("one.CAB"), root.tmp.Path("bad.cab"), root.tmp.Path("two.cab"), root.tmp.Path("DGN_folder/"),
         root.tmp.Path("plain"), root.tmp.Path("readme.txt"), root.tmp.Path(".cab")},
        root.paths, MakeMspackCabinetReader);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].name, "one.CAB");
    EXPECT_TRUE(results[0].installed);
    EXPECT_EQ(results[1].name, "bad.cab");
    EXPECT_FALSE(results[1].installed);
    EXPECT_FALSE(results[1].error.empty());
    EXPECT_TRUE(results[2].installed);
    EXPECT_EQ(results[3].name, "DGN_folder");
    EXPECT_TRUE(results[3].installed);
    EXPECT_EQ(test::ReadTestFile(Library() + "PNL_one/imgBackPanel.bmp"), "one");
    EXPECT_EQ(test::ReadTestFile(Library() + "DGM_two/imgDigitalMark.bmp"), "two");
    EXPECT_EQ(test::ReadTestFile(Library() + "DGN_folder/imgDigitalNumber.bmp"), "digits");
    EXPECT_FALSE(fs::exists(Library() + "plain"));
}

}  // namespace
}  // namespace nubra

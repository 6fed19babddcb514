// The popup viewer's core: which files it reads and removes, its shared font size, and the
// size of its window for a text.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "popup/popup_core.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

class PopupFileTest : public ::testing::Test {
protected:
    std::string InstanceFolder() const { return folder.Path("Nubra/NubraFiles/_sys/PID/"); }
    test::TempFolder folder;
};

TEST_F(PopupFileTest, AHandOffFileIsReadWholeAndRemoved) {
    const std::string path = InstanceFolder() + "zp0_17000000000012-050.txt";
    const std::string content("1\r\n2\0\xff\x81\r\n", 8);
    test::WriteTestFile(path, content);
    const PopupFile file = LoadPopupFile(path);
    EXPECT_EQ(file.status, PopupFileStatus::Loaded);
    EXPECT_EQ(file.content, content);
    EXPECT_TRUE(file.removed);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PopupFileTest, AnyOtherFileIsReadAndKept) {
    const std::string notes = folder.Path("notes/zp0_1.txt");
    const std::string other = InstanceFolder() + "PID42.ini";
    for (const std::string& path : {notes, other}) {
        test::WriteTestFile(path, "kept");
        const PopupFile file = LoadPopupFile(path);
        EXPECT_EQ(file.status, PopupFileStatus::Loaded) << path;
        EXPECT_EQ(file.content, "kept");
        EXPECT_FALSE(file.removed);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

TEST_F(PopupFileTest, ALinkWithAHandOffNameIsShownButNeitherItNorItsTargetRemoved) {
    const std::string target = folder.Path("precious.txt");
    test::WriteTestFile(target, "precious");
    std::filesystem::create_directories(InstanceFolder());
    const std::string link = InstanceFolder() + "zp0_1.txt";
    std::filesystem::create_symlink(target, link);
    const PopupFile file = LoadPopupFile(link);
    EXPECT_EQ(file.content, "precious");
    EXPECT_FALSE(file.removed);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::exists(target));
}

TEST_F(PopupFileTest, WhatCannotBeShown) {
    std::filesystem::create_directories(InstanceFolder() + "zp0_2.txt");  // a folder with a hand-off name
    const std::string locked = folder.Path("locked.txt");
    test::WriteTestFile(locked, "secret");
    ::chmod(locked.c_str(), 0);
    struct Case {
        std::string path;
        PopupFileStatus status;
    } cases[] = {
        {"", PopupFileStatus::NoFile},
        {folder.Path("missing.txt"), PopupFileStatus::NoFile},
        {folder.Path("missing/inside.txt"), PopupFileStatus::NoFile},
        {InstanceFolder() + "zp0_2.txt", PopupFileStatus::NotAFile},
        {"/dev/null", PopupFileStatus::NotAFile},
        {"/proc/self/mem", PopupFileStatus::Unreadable},  // a regular file whose reading fails
        // Root reads through any permission.
        {locked, ::geteuid() == 0 ? PopupFileStatus::Loaded : PopupFileStatus::Unreadable},
    };
    for (const Case& c : cases) {
        const PopupFile file = LoadPopupFile(c.path);
        EXPECT_EQ(file.status, c.status) << c.path;
        EXPECT_FALSE(file.removed) << c.path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(InstanceFolder() + "zp0_2.txt"));
}

TEST(PopupFontSize, SharedFileValidatedAndWrittenBack) {
    test::TempFolder folder;
    const std::string path = folder.Path("NubraPopUp.ini");
    EXPECT_EQ(ReadPopupFontSize(path), 16);  // no file yet
    struct Case {
        const char* stored;
        int read;
        const char* after;
    } cases[] = {
        {"[PopUp]\r\nfont_size=20\r\n", 20, "[PopUp]\r\nfont_size=20\r\n"},
        {"[PopUp]\r\nfont_size=24\r\n", 24, "[PopUp]\r\nfont_size=24\r\n"},
        {"[PopUp]\r\nfont_size=11\r\n", 16, "[PopUp]\r\nfont_size=16\r\n"},   // not a menu size
        {"[PopUp]\r\nfont_size=-4\r\n", 16, "[PopUp]\r\nfont_size=16\r\n"},
        {"[PopUp]\r\nfont_size=abc\r\n", 16, "[PopUp]\r\nfont_size=abc\r\n"},  // unreadable: the default
    };
    for (const Case& c : cases) {
        test::WriteTestFile(path, c.stored);
        EXPECT_EQ(ReadPopupFontSize(path), c.read) << c.stored;
        EXPECT_EQ(test::ReadTestFile(path), c.after) << c.stored;
    }
    test::WriteTestFile(path, "[Other]\r\nkey=1\r\n");
    ASSERT_TRUE(StorePopupFontSize(path, 12));
    EXPECT_EQ(ReadPopupFontSize(path), 12);
    EXPECT_EQ(test::ReadTestFile(path), "[Other]\r\nkey=1\r\n\r\n[PopUp]\r\nfont_size=12\r\n");
}

TEST(PopupGeometry, TheWindowFitsTheTextWithinItsBounds) {
    struct Case {
        int textWidth, textHeight;
        PopupGeometry expected;
    } cases[] = {
        // scroll bar 16, frame 10, button 30
        {300, 200, {331, 210, 347, 256}},
        {20, 10, {200, 100, 216, 146}},     // a narrow, short text: 200 wide, 100 high
        {169, 90, {200, 100, 216, 146}},
        {170, 91, {201, 101, 217, 147}},
        {100, 5000, {200, 770, 216, 816}},  // a long text: at most 770 high
    };
    for (const Case& c : cases) {
        const PopupGeometry g = PopupGeometryFor(c.textWidth, c.textHeight, 16, 10, 30);
        EXPECT_EQ(g.memoWidth, c.expected.memoWidth) << c.textWidth;
        EXPECT_EQ(g.memoHeight, c.expected.memoHeight) << c.textHeight;
        EXPECT_EQ(g.clientWidth, c.expected.clientWidth);
        EXPECT_EQ(g.clientHeight, c.expected.clientHeight);
    }
}

}  // namespace
}  // namespace nubra

// The hand-off file of the popup viewer: its name, which paths the viewer may remove, and the
// file written into the instance folder.
#include <gtest/gtest.h>

#include "platform/data_paths.h"
#include "tape/popup_file.h"
#include "tests/support/temp_folder.h"

namespace nubra {
namespace {

TEST(PopupFileName, TimeAndWindowEdges) {
    struct Case {
        std::int64_t seconds;
        int left, top;
        const char* name;
    } cases[] = {
        {1700000000, 12, 345, "zp0_170000000000120345.txt"},
        {1700000000, -5, 0, "zp0_1700000000-0050000.txt"},    // a minus leads the four places
        {1700000000, -1200, 40, "zp0_1700000000-12000040.txt"},  // wider than four: all digits
        {0, 0, 0, "zp0_000000000.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(PopupFileName(c.seconds, c.left, c.top), c.name) << c.name;
}

TEST(PopupFileName, WhatTheViewerMayRemove) {
    struct Case {
        const char* path;
        bool handOff;
    } cases[] = {
        {"/home/u/.local/share/Nubra/NubraFiles/_sys/PID/zp0_17000000000012-050.txt", true},
        {"/opt/nubra/bin/NubraFiles/_sys/PID/zp0_1.txt", true},
        {"/home/u/.local/share/Nubra/NubraFiles/_sys/zp0_1.txt", false},      // not the instance folder
        {"/home/u/.local/share/Nubra/NubraFiles/_sys/PID/PID42.ini", false},  // a child's settings
        {"/home/u/.local/share/Nubra/NubraFiles/_sys/PID/zp0_.txt", false},
        {"/home/u/.local/share/Nubra/NubraFiles/_sys/PID/zp0_1.txt.bak", false},
        {"/home/u/.local/share/Nubra/NubraFiles/_sys/PID/zp0_../x.txt", false},
        {"/home/u/notes/zp0_1700.txt", false},
        {"zp0_1.txt", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsHandOffPath(c.path), c.handOff) << c.path;
}

TEST(WritePopupFile, TheTextAsItIsInTheInstanceFolder) {
    test::TempFolder home;
    DataPaths paths(home.Path("Nubra/"), home.Path());
    for (const char* folder : {"Nubra/", "Nubra/NubraFiles/", "Nubra/NubraFiles/_sys/", "Nubra/NubraFiles/_sys/PID/"})
        std::filesystem::create_directory(home.Path(folder));

    const std::string text = "100%\r\n\x8c\x9f\x8e\x5a  =\r\n";  // a percent sign and Shift-JIS stay
    const auto path = WritePopupFile(paths, text, 1700000000, -3, 7);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, paths.Get(PathKind::ChildFolder) + "zp0_1700000000-0030007.txt");
    EXPECT_TRUE(IsHandOffPath(*path));
    EXPECT_EQ(test::ReadTestFile(*path), text);

    // The same second from the same place: the later text replaces the earlier one whole.
    EXPECT_EQ(WritePopupFile(paths, "", 1700000000, -3, 7), path);
    EXPECT_EQ(test::ReadTestFile(*path), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(paths.Get(PathKind::ChildFolder)), {}), 1);
}

TEST(WritePopupFile, NoDataFolderNoFile) {
    test::TempFolder home;
    DataPaths paths(home.Path("missing/Nubra/"), home.Path());
    EXPECT_FALSE(WritePopupFile(paths, "1", 1, 0, 0));
}

}  // namespace
}  // namespace nubra

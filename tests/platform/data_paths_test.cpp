#include "platform/data_paths.h"

#include <gtest/gtest.h>

namespace nubra {
namespace {

struct RootCase {
    const char* xdg;
    const char* home;
    const char* expected;
};

TEST(DataRootFrom, FollowsTheDesktopRuleAndFallsBackToTheProgramFolder) {
    const RootCase cases[] = {
        {"/x/data", "/home/u", "/x/data/Nubra/"},
        {"/x/data/", "/home/u", "/x/data/Nubra/"},
        {"", "/home/u", "/home/u/.local/share/Nubra/"},
        {"relative/data", "/home/u/", "/home/u/.local/share/Nubra/"},  // a relative value is ignored
        {"", "", "/opt/nubra/bin/"},
        {"", "not/absolute", "/opt/nubra/bin/"},
    };
    for (const RootCase& c : cases)
        EXPECT_EQ(DataRootFrom(c.xdg, c.home, "/opt/nubra/bin/"), c.expected) << c.xdg << " | " << c.home;
}

struct KindCase {
    PathKind kind;
    bool force;
    const char* main;
    const char* child;
};

TEST(DataPaths, EveryKindForMainAndChild) {
    const KindCase cases[] = {
        {PathKind::DataFolder, false, "NubraFiles/", "NubraFiles/"},
        {PathKind::SkinLibraryFolder, false, "NubraFiles/Skin/T8/", "NubraFiles/Skin/T8/"},
        {PathKind::CurrentSkinFolder, false, "NubraFiles/_sys/UserCustumSkin/",
         "NubraFiles/_sys/PID/PID4711UserCustumSkin/"},
        {PathKind::DefaultSkinFolder, false, "NubraFiles/_sys/Default/", "NubraFiles/_sys/Default/"},
        {PathKind::OldSkinFolder, false, "NubraFiles/Skin/", "NubraFiles/Skin/"},
        {PathKind::ChildFolder, false, "NubraFiles/_sys/PID/", "NubraFiles/_sys/PID/"},
        {PathKind::SystemFolder, false, "NubraFiles/_sys/", "NubraFiles/_sys/"},
        {PathKind::UpdaterFile, false, "NubraFiles/Update.exe", "NubraFiles/Update.exe"},
        {PathKind::NoImageFile, false, "NubraFiles/_sys/Default/NoImage.jpg",
         "NubraFiles/_sys/Default/NoImage.jpg"},
        {PathKind::TapeLogFile, false, "NubraFiles/_sys/KenzanLog.txt", "NubraFiles/_sys/KenzanLog.txt"},
        {PathKind::SettingsFile, false, "NubraFiles/_sys/Nubra.ini", "NubraFiles/_sys/PID/PID4711.ini"},
        {PathKind::SettingsFile, true, "NubraFiles/_sys/Nubra.ini", "NubraFiles/_sys/Nubra.ini"},
        {PathKind::FormulaTextFile, false, "NubraFiles/_sys/SushikiText.txt",
         "NubraFiles/_sys/PID/PID4711ST.txt"},
        {PathKind::FormulaTextFile, true, "NubraFiles/_sys/SushikiText.txt",
         "NubraFiles/_sys/PID/PID4711ST.txt"},
        {PathKind::AppDataFile, false, "NubraFiles/_sys/_appdata.ini", "NubraFiles/_sys/_appdata.ini"},
    };
    DataPaths main("/d/Nubra", "/opt/nubra/bin");
    DataPaths child("/d/Nubra/", "/opt/nubra/bin/");
    child.SetInstanceRole(false, 4711);
    for (const KindCase& c : cases) {
        const int kind = static_cast<int>(c.kind);
        EXPECT_EQ(main.Get(c.kind, c.force), std::string("/d/Nubra/") + c.main) << kind;
        EXPECT_EQ(child.Get(c.kind, c.force), std::string("/d/Nubra/") + c.child) << kind;
    }
}

TEST(DataPaths, KindsOutsideTheDataRoot) {
    DataPaths paths("/d/Nubra/", "/opt/nubra/bin/");
    EXPECT_EQ(paths.Get(PathKind::ProgramFolder), "/opt/nubra/bin/");
    EXPECT_EQ(paths.Get(PathKind::ManualFolder), "/opt/nubra/share/nubra/manual/");
    EXPECT_EQ(PrivateModulesFolder("/opt/nubra/bin/"), "/opt/nubra/lib/nubra/modules/");
    EXPECT_EQ(PrivateModulesFolder("/opt/nubra/bin"), "/opt/nubra/lib/nubra/modules/");
    EXPECT_EQ(paths.Get(PathKind::UpdateCheckUrl), std::string(kDefaultUpdateHost) + "/nubra/AppVer.php");
    paths.SetUpdateHost("https://mirror.test");
    EXPECT_EQ(GetDataPath(paths, 19), "https://mirror.test/nubra/AppVer.php");
}

TEST(DataPaths, NumbersWithoutAKindAreEmpty) {
    const DataPaths paths("/d/Nubra/", "/opt/nubra/bin/");
    for (int kind : {-1, 2, 9, 13, 15, 20, 99}) EXPECT_EQ(GetDataPath(paths, kind), "") << kind;
    EXPECT_EQ(GetDataPath(paths, 16), "/d/Nubra/NubraFiles/_sys/Nubra.ini");
}

TEST(DataPaths, TheFallbackRootHoldsTheTreeBesideTheProgram) {
    const DataPaths paths(DataRootFrom("", "", "/opt/nubra/bin/"), "/opt/nubra/bin/");
    EXPECT_EQ(paths.Get(PathKind::SettingsFile), "/opt/nubra/bin/NubraFiles/_sys/Nubra.ini");
}

}  // namespace
}  // namespace nubra

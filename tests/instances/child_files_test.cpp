// A child's own files on a private data root: set up from the main settings, deleted at the
// child's exit, and the main instance's handling of the child folder at its exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_paths.h"
#include "shell/instances/child_instance.h"
#include "shell/instances/instance_children.h"
#include "shell/instances/instance_titles.h"
#include "tests/instances/recording_poster.h"
#include "tests/instances/temp_folder.h"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RecordingPoster;
using testing::TempFolder;
using testing::WriteFile;

constexpr const char* kFlushedSettings = "[Value]\r\nRoundSelecter=3\r\n";

// Flushing writes what the main window holds in memory, so a copy taken before the flush
// would miss it.
class FlushingSettings final : public ChildSettingsSwitch {
public:
    explicit FlushingSettings(std::string mainFile) : m_mainFile(std::move(mainFile)) {}
    void Flush() override {
        WriteFile(m_mainFile, kFlushedSettings);
        m_steps.push_back("flush");
    }
    void ReopenOn(const std::string& path) override { m_steps.push_back("reopen " + path); }
    const std::vector<std::string>& Steps() const { return m_steps; }

private:
    std::string m_mainFile;
    std::vector<std::string> m_steps;
};

class ChildFilesTest : public ::testing::Test {
protected:
    ChildFilesTest() : m_paths(m_root.Folder(), "/program/") {
        fs::create_directories(ChildFolder());
        WriteFile(MainSettings(), "[Value]\r\nRoundSelecter=2\r\n");
    }

    fs::path ChildFolder() const { return m_root.Path() / "NubraFiles/_sys/PID"; }
    fs::path MainSettings() const { return m_root.Path() / "NubraFiles/_sys/Nubra.ini"; }
    std::vector<std::string> ChildFolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(ChildFolder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder m_root;
    DataPaths m_paths;
};

TEST_F(ChildFilesTest, SetUpCopiesTheFlushedMainSettingsAndSwitchesToTheCopy) {
    FlushingSettings settings(MainSettings().string());
    m_paths.SetInstanceRole(false, 0);
    SetUpChildFiles(m_paths, 4242, settings);

    const fs::path copy = ChildFolder() / "PID4242.ini";
    EXPECT_EQ(m_paths.ChildPid(), 4242u);
    EXPECT_EQ(settings.Steps(), (std::vector<std::string>{"flush", "reopen " + copy.string()}));
    EXPECT_EQ(ReadFile(copy), kFlushedSettings);
    EXPECT_TRUE(fs::is_directory(ChildFolder() / "PID4242UserCustumSkin"));
    EXPECT_EQ(ReadFile(MainSettings()), kFlushedSettings);
}

TEST_F(ChildFilesTest, WithoutMainSettingsTheChildReopensOnItsMissingCopy) {
    class NoFlush final : public ChildSettingsSwitch {
    public:
        void Flush() override {}
        void ReopenOn(const std::string& path) override { reopened = path; }
        std::string reopened;
    } settings;
    fs::remove(MainSettings());
    SetUpChildFiles(m_paths, 7, settings);
    EXPECT_EQ(settings.reopened, (ChildFolder() / "PID7.ini").string());
    EXPECT_FALSE(fs::exists(ChildFolder() / "PID7.ini"));
}

TEST_F(ChildFilesTest, ChildExitDeletesOnlyItsOwnFiles) {
    m_paths.SetInstanceRole(false, 4242);
    WriteFile(ChildFolder() / "PID4242.ini", "x");
    WriteFile(ChildFolder() / "PID4242ST.txt", "x");
    WriteFile(ChildFolder() / "PID4242UserCustumSkin/Back.bmp", "x");
    WriteFile(ChildFolder() / "PID4243.ini", "another child");

    DeleteChildFiles(m_paths);

    EXPECT_EQ(ChildFolderNames(), std::vector<std::string>{"PID4243.ini"});
    EXPECT_TRUE(fs::exists(MainSettings()));
}

TEST_F(ChildFilesTest, MainExitClosesRunningChildrenAndForgetsStaleOnes) {
    WriteFile(ChildFolder() / "PID100.ini", "running");
    WriteFile(ChildFolder() / "PID100ST.txt", "running");
    fs::create_directory(ChildFolder() / "PID100UserCustumSkin");
    WriteFile(ChildFolder() / "PID200.ini", "crashed");
    WriteFile(ChildFolder() / "PID300ST.txt", "crashed, settings already gone");
    WriteFile(ChildFolder() / "pid400.ini", "not a child's name");
    WriteFile(ChildFolder() / "notes.txt", "not a child's name");
    RecordingPoster poster({ChildWindowTitle(100)});

    CloseChildInstances(m_paths, poster);

    EXPECT_EQ(
        poster.TitlesTried(),
        (std::vector<std::string>{ChildWindowTitle(100), ChildWindowTitleOfFileStem("PID100ST"),
                                  ChildWindowTitle(200), ChildWindowTitleOfFileStem("PID300ST")}));
    for (const auto& attempt : poster.Attempts()) EXPECT_EQ(attempt.second, InstanceRequest::Close);
    // A running child deletes its own files when it closes; only the stale settings go here.
    EXPECT_EQ(ChildFolderNames(),
              (std::vector<std::string>{"PID100.ini", "PID100ST.txt", "PID100UserCustumSkin",
                                        "PID300ST.txt", "notes.txt", "pid400.ini"}));

    EmptyChildFolder(m_paths);
    EXPECT_TRUE(fs::is_directory(ChildFolder()));
    EXPECT_TRUE(ChildFolderNames().empty());
}

TEST_F(ChildFilesTest, MainExitRecreatesAMissingChildFolderAndLeavesLinkTargetsAlone) {
    TempFolder outside;
    WriteFile(outside.Path() / "keep.ini", "outside");
    fs::remove_all(ChildFolder());
    RecordingPoster poster;
    CloseChildInstances(m_paths, poster);
    EXPECT_TRUE(fs::is_directory(ChildFolder()));

    fs::create_symlink(outside.Path() / "keep.ini", ChildFolder() / "PID500.ini");
    fs::create_directory_symlink(outside.Path(), ChildFolder() / "PID600UserCustumSkin");
    CloseChildInstances(m_paths, poster);
    EmptyChildFolder(m_paths);
    EXPECT_TRUE(ChildFolderNames().empty());
    EXPECT_EQ(ReadFile(outside.Path() / "keep.ini"), "outside");
}

}  // namespace
}  // namespace nubra

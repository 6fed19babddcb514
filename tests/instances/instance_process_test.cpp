// Real processes: a main and child instances of the probe program on a private data root and
// a private runtime folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <filesystem>
#include <memory>
#include <string>

#include "shell/instances/instance_lock.h"
#include "tests/instances/probe_process.h"
#include "tests/instances/temp_folder.h"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using testing::ProbeProcess;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

constexpr const char* kMainSettings = "[Value]\r\nRoundSelecter=2\r\nPanelDigit=12\r\n";

class InstanceProcessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "instance_process_test";
        static char* argv[] = {name, nullptr};
        s_application = std::make_unique<QCoreApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_application.reset(); }

    // The tree as the data-folder preparation leaves it before the first window exists.
    InstanceProcessTest() {
        fs::create_directories(ChildFolder());
        WriteFile(MainSettings(), kMainSettings);
        m_environment.insert("XDG_DATA_HOME", QString::fromStdString(m_dataHome.Path().string()));
        m_environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(m_runtime.Path().string()));
    }

    std::unique_ptr<ProbeProcess> Start() {
        return std::make_unique<ProbeProcess>(NUBRA_INSTANCE_PROBE, m_environment);
    }
    fs::path SystemFolder() const { return m_dataHome.Path() / "Nubra/NubraFiles/_sys"; }
    fs::path ChildFolder() const { return SystemFolder() / "PID"; }
    fs::path MainSettings() const { return SystemFolder() / "Nubra.ini"; }
    fs::path ChildFile(const ProbeProcess& child, const std::string& suffix) const {
        return ChildFolder() / ("PID" + std::to_string(child.Pid()) + suffix);
    }
    std::string ChildFolderListing() const {
        std::string names;
        for (const auto& entry : fs::directory_iterator(ChildFolder())) {
            names += entry.path().filename().string() + " ";
        }
        return names;
    }
    LockOutcome TryLock() {
        InstanceLock lock;
        return lock.Acquire(m_runtime.Folder());
    }

    static inline std::unique_ptr<QCoreApplication> s_application;
    TempFolder m_dataHome;
    TempFolder m_runtime;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(InstanceProcessTest, MainExitClosesBothChildrenAndEmptiesTheChildFolder) {
    auto main = Start();
    ASSERT_EQ(main->WaitUntilListening(), "main") << main->Output();
    EXPECT_EQ(TryLock(), LockOutcome::HeldByAnother);

    auto first = Start();
    auto second = Start();
    ASSERT_EQ(first->WaitUntilListening(), "child") << first->Output();
    ASSERT_EQ(second->WaitUntilListening(), "child") << second->Output();
    // Each starting child calls the main instance back from the tray.
    EXPECT_TRUE(main->WaitForLine("request restore"));
    EXPECT_TRUE(main->WaitForLine("request restore"));

    for (const ProbeProcess* child : {first.get(), second.get()}) {
        EXPECT_EQ(ReadFile(ChildFile(*child, ".ini")), kMainSettings);
        EXPECT_TRUE(fs::is_directory(ChildFile(*child, "UserCustumSkin")));
    }
    WriteFile(ChildFile(*first, "ST.txt"), "formula text of the first child");

    first->Send("move");
    EXPECT_TRUE(first->WaitForLine("posted move 1"));
    EXPECT_TRUE(main->WaitForLine("request move"));

    main->Send("exit");
    EXPECT_TRUE(main->WaitForCleanExit()) << main->Output();
    EXPECT_TRUE(first->WaitForLine("request close")) << first->Output();
    EXPECT_TRUE(second->WaitForLine("request close")) << second->Output();
    EXPECT_TRUE(first->WaitForCleanExit());
    EXPECT_TRUE(second->WaitForCleanExit());

    EXPECT_EQ(ChildFolderListing(), "");
    EXPECT_EQ(ReadFile(MainSettings()), kMainSettings);
    EXPECT_EQ(TryLock(), LockOutcome::Acquired);
}

TEST_F(InstanceProcessTest, CrashedChildsFilesGoAtTheNextMainExit) {
    auto main = Start();
    ASSERT_EQ(main->WaitUntilListening(), "main") << main->Output();
    auto child = Start();
    ASSERT_EQ(child->WaitUntilListening(), "child") << child->Output();
    const fs::path settingsCopy = ChildFile(*child, ".ini");
    child->Kill();
    ASSERT_TRUE(fs::exists(settingsCopy));
    WriteFile(ChildFolder() / "PID999999999.ini", "left by a child of an earlier session");

    main->Send("exit");
    EXPECT_TRUE(main->WaitForCleanExit()) << main->Output();
    EXPECT_EQ(ChildFolderListing(), "");
}

TEST_F(InstanceProcessTest, CrashedMainLeavesTheNextStartToBeMain) {
    auto crashed = Start();
    ASSERT_EQ(crashed->WaitUntilListening(), "main") << crashed->Output();
    crashed->Kill();

    auto next = Start();
    EXPECT_EQ(next->WaitUntilListening(), "main") << next->Output();
    auto child = Start();
    ASSERT_EQ(child->WaitUntilListening(), "child") << child->Output();
    EXPECT_TRUE(next->WaitForLine("request restore"));

    next->Send("exit");
    EXPECT_TRUE(next->WaitForCleanExit());
    EXPECT_TRUE(child->WaitForCleanExit());
}

}  // namespace
}  // namespace nubra

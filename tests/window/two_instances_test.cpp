// Two nubra processes: the second one is a child with its own title and files, and closing
// the main instance closes the child and empties the child folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "../instances/wait_until.h"
#include "platform/data_paths.h"
#include "shell/instances/instance_channel.h"
#include "shell/instances/instance_titles.h"

namespace nubra::testing {
namespace {

// Runs two real program processes in a throwaway home and watches them from outside through their
// socket and settings files. SetUp builds the environment that Start hands to both processes, so
// they share one data folder and one runtime folder and can find each other. The main instance
// must answer before the child starts, and the child's title and file name derive from its process
// id, which is known only after its start.
class TwoInstances : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        QDir(m_home.path()).mkpath(u"run"_qs);
        // The runtime folder is open to its owner alone, as the XDG rules require for
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(RuntimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        m_environment.insert(u"XDG_DATA_HOME"_qs, m_home.path() + u"/data"_qs);
        m_environment.insert(u"XDG_RUNTIME_DIR"_qs, RuntimeFolder());
    }

    void TearDown() override {
        // Processes still running after a failed check are killed, so none outlives the test.
        for (QProcess* process : {&m_main, &m_child}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished();
        }
    }

    QString RuntimeFolder() const { return m_home.path() + u"/run"_qs; }

    void Start(QProcess& process) {
        process.setProcessEnvironment(m_environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QString::fromUtf8(NUBRA_PROGRAM));
        ASSERT_TRUE(process.waitForStarted());
    }

    // An instance answers under its window title once its window is up.
    bool Answers(std::string_view title) const {
        // Only the socket's presence in the file system is checked; no connection is made.
        return std::filesystem::exists(InstanceSocketPath(RuntimeFolder().toStdString() + "/", title));
    }

    std::filesystem::path ChildFolder() const {
        return std::filesystem::path(m_home.path().toStdString()) / "data/Nubra/NubraFiles/_sys/PID";
    }

    // Ended by itself within the bound, cleanly.
    static bool Ends(QProcess& process) {
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    // Declared first and so destroyed last, after both process objects that used the folder.
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QProcess m_main;
    QProcess m_child;
};

TEST_F(TwoInstances, TheSecondIsAChildAndClosingTheMainClosesIt) {
    Start(m_main);
    ASSERT_TRUE(WaitUntil([&] { return Answers(kMainWindowTitle); }));

    Start(m_child);
    const auto childPid = static_cast<std::uint32_t>(m_child.processId());
    ASSERT_TRUE(WaitUntil([&] { return Answers(ChildWindowTitle(childPid)); }))
        << "no window titled " << ChildWindowTitle(childPid);
    EXPECT_TRUE(std::filesystem::exists(ChildFolder() / (ChildFileStem(childPid) + ".ini")));

    LocalSocketPoster poster(RuntimeFolder().toStdString() + "/");
    // The request goes to the main instance alone; the child has to end because the main one does.
    ASSERT_TRUE(poster.Post(kMainWindowTitle, InstanceRequest::Close));
    EXPECT_TRUE(Ends(m_main));
    EXPECT_TRUE(Ends(m_child));
    EXPECT_TRUE(std::filesystem::is_empty(ChildFolder()));
}

}  // namespace
}  // namespace nubra::testing

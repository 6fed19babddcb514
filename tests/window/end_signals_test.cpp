// The nubra program ended from outside, as logout, shutdown or kill end it: a real process on
// its own virtual display, keys typed into its window, then a signal. It must end with exit
// code 0 after its exit steps: the tape in the operation log, the changed setting in the
// settings file, no temporary file left, and the next start the main instance again.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../instances/wait_until.h"
#include "shell/instances/instance_titles.h"
#include "shell/instances/instance_channel.h"

namespace nubra::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A virtual display of its own, so the test never touches the user's.
class VirtualDisplay {
public:
    VirtualDisplay() {
        m_server.start(u"Xvfb"_qs, {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"640x480x24"_qs,
                                    u"-nolisten"_qs, u"tcp"_qs});
        if (!m_server.waitForStarted(10000)) return;
        while (m_name.isEmpty() && m_server.waitForReadyRead(10000)) {
            const QByteArray line = m_server.readLine().trimmed();
            if (!line.isEmpty()) m_name = u":"_qs + QString::fromLatin1(line);
        }
    }
    ~VirtualDisplay() {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    const QString& Name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

class EndedFromOutside : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_FALSE(m_display.Name().isEmpty()) << "Xvfb did not start";
        QDir(m_home.path()).mkpath(u"run"_qs);
        QFile::setPermissions(RuntimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        m_environment.insert(u"DISPLAY"_qs, m_display.Name());
        m_environment.insert(u"XDG_DATA_HOME"_qs, m_home.path() + u"/data"_qs);
        m_environment.insert(u"XDG_RUNTIME_DIR"_qs, RuntimeFolder());
    }

    void TearDown() override {
        if (m_nubra.state() == QProcess::NotRunning) return;
        m_nubra.kill();
        m_nubra.waitForFinished();
    }

    QString RuntimeFolder() const { return m_home.path() + u"/run"_qs; }
    fs::path SystemFolder() const { return fs::path(m_home.path().toStdString()) / "data/Nubra/NubraFiles/_sys"; }

    void StartNubra() {
        m_nubra.setProcessEnvironment(m_environment);
        m_nubra.setProcessChannelMode(QProcess::ForwardedChannels);
        m_nubra.start(QString::fromUtf8(NUBRA_PROGRAM));
        ASSERT_TRUE(m_nubra.waitForStarted());
    }

    bool AnswersAsMain() const {
        return fs::exists(InstanceSocketPath(RuntimeFolder().toStdString() + "/", kMainWindowTitle));
    }

    // xdotool on the test's display; its output, or nullopt when it failed.
    std::optional<QString> XDoTool(const QStringList& arguments) const {
        QProcess tool;
        tool.setProcessEnvironment(m_environment);
        tool.start(u"xdotool"_qs, arguments);
        if (!tool.waitForFinished(15000) || tool.exitCode() != 0) return std::nullopt;
        return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    }

    int WindowHeight(const QString& window) const {
        const auto shape = XDoTool({u"getwindowgeometry"_qs, u"--shell"_qs, window});
        if (!shape) return -1;
        for (const QString& line : shape->split(u'\n'))
            if (line.startsWith(u"HEIGHT="_qs)) return line.mid(7).toInt();
        return -1;
    }

    QTemporaryDir m_home;
    VirtualDisplay m_display;
    QProcessEnvironment m_environment;
    QProcess m_nubra;
};

TEST_P(EndedFromOutside, RunsTheExitStepsAndEndsWithZero) {
    StartNubra();
    ASSERT_TRUE(WaitUntil([&] { return AnswersAsMain(); }));
    // Only a mapped window can take the focus: the title is there a moment before the mapping.
    const auto window =
        XDoTool({u"search"_qs, u"--sync"_qs, u"--onlyvisible"_qs, u"--name"_qs, u"^Nubra$"_qs});
    ASSERT_TRUE(window && !window->isEmpty());
    const QString id = window->section(u'\n', 0, 0);
    const int fullHeight = WindowHeight(id);
    ASSERT_GT(fullHeight, 0);

    // 12 + 30 = on the keyboard, then '[' (mini size): the window shrinking shows every key arrived.
    ASSERT_TRUE(XDoTool({u"windowfocus"_qs, u"--sync"_qs, id}));
    ASSERT_TRUE(XDoTool({u"key"_qs, u"--delay"_qs, u"30"_qs, u"1"_qs, u"2"_qs, u"KP_Add"_qs, u"3"_qs, u"0"_qs,
                         u"Return"_qs, u"bracketleft"_qs}));
    ASSERT_TRUE(WaitUntil([&] { return WindowHeight(id) < fullHeight; }));

    ASSERT_EQ(::kill(static_cast<pid_t>(m_nubra.processId()), GetParam()), 0);
    ASSERT_TRUE(m_nubra.waitForFinished(10000));
    EXPECT_EQ(m_nubra.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_nubra.exitCode(), 0);

    const std::string log = ReadAll(SystemFolder() / "KenzanLog.txt");
    for (const char* line : {"12 ", "30 ", "42 "}) EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
    EXPECT_NE(ReadAll(SystemFolder() / "Nubra.ini").find("KeyPanelOn=1\r\n"), std::string::npos);
    for (const auto& entry : fs::recursive_directory_iterator(SystemFolder()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();

    // The lock went with the process: the next start is the main instance again.
    StartNubra();
    EXPECT_TRUE(WaitUntil([&] { return AnswersAsMain(); }));
}

// A signal while the program is still starting is kept until the exit steps can run.
TEST_P(EndedFromOutside, ASignalDuringStartUpEndsItCleanly) {
    StartNubra();
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(SystemFolder()); }, 20000));
    ASSERT_EQ(::kill(static_cast<pid_t>(m_nubra.processId()), GetParam()), 0);
    ASSERT_TRUE(m_nubra.waitForFinished(15000));
    EXPECT_EQ(m_nubra.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_nubra.exitCode(), 0);
    EXPECT_FALSE(AnswersAsMain());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedFromOutside, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& signal) {
                             return std::string(sigabbrev_np(signal.param));
                         });

// Without a display the program says so in one line and ends with 1, never with an abort.
TEST(NoDisplay, EndsWithOneLineAndExitCodeOne) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    environment.insert(u"DISPLAY"_qs, u":9999"_qs);
    environment.remove(u"WAYLAND_DISPLAY"_qs);
    environment.insert(u"XDG_DATA_HOME"_qs, home.path() + u"/data"_qs);
    environment.insert(u"XDG_RUNTIME_DIR"_qs, home.path());
    QProcess nubra;
    nubra.setProcessEnvironment(environment);
    nubra.start(QString::fromUtf8(NUBRA_PROGRAM));
    ASSERT_TRUE(nubra.waitForFinished(15000));
    EXPECT_EQ(nubra.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(nubra.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(nubra.readAllStandardError()).trimmed();
    EXPECT_EQ(said.count(u'\n'), 0) << said.toStdString();
    EXPECT_TRUE(said.startsWith(u"nubra: the display cannot be opened"_qs)) << said.toStdString();
}

}  // namespace
}  // namespace nubra::testing

// The local sockets between instances, inside one process: listening under a title, finding
// and posting, and what a listener refuses.
#include "shell/instances/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLocalSocket>
#include <cstring>
#include <memory>
#include <vector>

#include "shell/instances/instance_titles.h"
#include "tests/instances/temp_folder.h"
#include "tests/instances/wait_until.h"

namespace nubra {
namespace {

using testing::TempFolder;
using testing::WaitUntil;

class InstanceChannelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "instance_channel_test";
        static char* argv[] = {name, nullptr};
        s_application = std::make_unique<QCoreApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_application.reset(); }

    // Records what a listener receives.
    void Record(InstanceListener& listener) {
        QObject::connect(&listener, &InstanceListener::requestReceived,
                         [this](InstanceRequest request) { m_received.push_back(request); });
    }

    static inline std::unique_ptr<QCoreApplication> s_application;
    TempFolder m_runtime;
    std::vector<InstanceRequest> m_received;
};

TEST_F(InstanceChannelTest, PostedRequestsArriveInOrder) {
    InstanceListener listener(m_runtime.Folder());
    Record(listener);
    ASSERT_TRUE(listener.Listen(kMainWindowTitle));
    LocalSocketPoster poster(m_runtime.Folder());
    const std::vector<InstanceRequest> sent = {InstanceRequest::RestoreFromTray,
                                               InstanceRequest::MoveToCornerAndRestore,
                                               InstanceRequest::Close};
    for (const InstanceRequest request : sent) {
        ASSERT_TRUE(poster.Post(kMainWindowTitle, request));
        ASSERT_TRUE(WaitUntil([&] { return m_received.size() == 1; }));
        EXPECT_EQ(m_received.back(), request);
        m_received.clear();
    }
}

TEST_F(InstanceChannelTest, NobodyUnderATitleMeansNotFound) {
    InstanceListener listener(m_runtime.Folder());
    ASSERT_TRUE(listener.Listen(ChildWindowTitle(1)));
    LocalSocketPoster poster(m_runtime.Folder());
    EXPECT_FALSE(poster.Post(ChildWindowTitle(2), InstanceRequest::Close));
    listener.Stop();
    EXPECT_FALSE(poster.Post(ChildWindowTitle(1), InstanceRequest::Close));
}

TEST_F(InstanceChannelTest, WithoutARuntimeFolderNothingListensOrIsFound) {
    InstanceListener listener("");
    EXPECT_FALSE(listener.Listen(kMainWindowTitle));
    LocalSocketPoster poster("");
    EXPECT_FALSE(poster.Post(kMainWindowTitle, InstanceRequest::RestoreFromTray));
}

// A process that crashed leaves its socket file behind: nobody answers on it, it is not
// found, and the next process with that title takes it over.
TEST_F(InstanceChannelTest, SocketLeftByACrashIsNotFoundAndIsReplaced) {
    const std::string path = InstanceSocketPath(m_runtime.Folder(), kMainWindowTitle);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);

    LocalSocketPoster poster(m_runtime.Folder());
    EXPECT_FALSE(poster.Post(kMainWindowTitle, InstanceRequest::RestoreFromTray));

    InstanceListener listener(m_runtime.Folder());
    Record(listener);
    ASSERT_TRUE(listener.Listen(kMainWindowTitle));
    EXPECT_TRUE(poster.Post(kMainWindowTitle, InstanceRequest::RestoreFromTray));
    EXPECT_TRUE(WaitUntil([&] { return m_received.size() == 1; }));
}

TEST_F(InstanceChannelTest, LiveListenerIsNeverTakenOver) {
    InstanceListener first(m_runtime.Folder());
    Record(first);
    ASSERT_TRUE(first.Listen(kMainWindowTitle));
    InstanceListener second(m_runtime.Folder());
    EXPECT_FALSE(second.Listen(kMainWindowTitle));

    LocalSocketPoster poster(m_runtime.Folder());
    ASSERT_TRUE(poster.Post(kMainWindowTitle, InstanceRequest::Close));
    EXPECT_TRUE(WaitUntil([&] { return m_received.size() == 1; }));
}

TEST_F(InstanceChannelTest, ForeignRecordsAreDroppedAndTheListenerGoesOn) {
    InstanceListener listener(m_runtime.Folder());
    Record(listener);
    ASSERT_TRUE(listener.Listen(kMainWindowTitle));
    const QString path =
        QString::fromStdString(InstanceSocketPath(m_runtime.Folder(), kMainWindowTitle));
    for (const QByteArray& junk : {QByteArray(16, 'x'), QByteArray("NUBR"), QByteArray()}) {
        QLocalSocket socket;
        socket.connectToServer(path);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(junk);
        socket.waitForBytesWritten(5000);
        socket.disconnectFromServer();
    }
    LocalSocketPoster poster(m_runtime.Folder());
    ASSERT_TRUE(poster.Post(kMainWindowTitle, InstanceRequest::MoveToCornerAndRestore));
    ASSERT_TRUE(WaitUntil([&] { return !m_received.empty(); }));
    EXPECT_EQ(m_received, std::vector<InstanceRequest>{InstanceRequest::MoveToCornerAndRestore});
}

}  // namespace
}  // namespace nubra

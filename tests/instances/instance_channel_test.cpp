// The local sockets between instances, inside one process: listening under a title, finding
// and posting, and what a listener refuses.
#include "shell/instances/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/instances/instance_titles.h"
#include "tests/instances/local_client.h"
#include "tests/instances/temp_folder.h"
#include "tests/instances/wait_until.h"

namespace nubra {
namespace {

using testing::OpenDescriptorCount;
using testing::RawClient;
using testing::TempFolder;
using testing::WaitUntil;

std::string RecordBytes(InstanceRequest request) {
    const InstanceRecord record = EncodeInstanceRecord(MessageFor(request));
    return std::string(reinterpret_cast<const char*>(record.data()), record.size());
}

// Lets the listener see what has arrived so far, for checks that nothing came of it.
void ProcessEventsFor(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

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

    std::string MainSocketPath() const {
        return InstanceSocketPath(m_runtime.Folder(), kMainWindowTitle);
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
    const int fd = testing::BindUnixSocket(MainSocketPath(), -1);
    ASSERT_GE(fd, 0);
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

// Junk, a record cut short, nothing at all, a peer that keeps half a record: each connection
// is closed once its peer hangs up, and none holds up the next request.
TEST_F(InstanceChannelTest, ConnectionsWithoutAWholeRecordAreDroppedAndTheListenerGoesOn) {
    InstanceListener listener(m_runtime.Folder());
    Record(listener);
    ASSERT_TRUE(listener.Listen(kMainWindowTitle));
    const long descriptorsBefore = OpenDescriptorCount();
    const std::string record = RecordBytes(InstanceRequest::MoveToCornerAndRestore);
    for (const std::string& bytes :
         {std::string(16, 'x'), std::string("NUBR"), std::string(), record.substr(0, 10)}) {
        RawClient client(MainSocketPath());
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(client.Send(bytes));
    }
    RawClient idle(MainSocketPath());
    ASSERT_TRUE(idle.Connected());
    ASSERT_TRUE(idle.Send(record.substr(0, 8)));

    LocalSocketPoster poster(m_runtime.Folder());
    ASSERT_TRUE(poster.Post(kMainWindowTitle, InstanceRequest::MoveToCornerAndRestore));
    ASSERT_TRUE(WaitUntil([&] { return !m_received.empty(); }));
    EXPECT_EQ(m_received, std::vector<InstanceRequest>{InstanceRequest::MoveToCornerAndRestore});

    idle.Close();
    EXPECT_TRUE(WaitUntil([&] { return OpenDescriptorCount() == descriptorsBefore; }));
}

TEST_F(InstanceChannelTest, RecordArrivingInPiecesIsReadWhole) {
    InstanceListener listener(m_runtime.Folder());
    Record(listener);
    ASSERT_TRUE(listener.Listen(kMainWindowTitle));
    const std::string record = RecordBytes(InstanceRequest::Close);
    RawClient client(MainSocketPath());
    ASSERT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send(record.substr(0, 5)));
    ProcessEventsFor(100);
    EXPECT_TRUE(m_received.empty());
    ASSERT_TRUE(client.Send(record.substr(5)));
    ASSERT_TRUE(WaitUntil([&] { return !m_received.empty(); }));
    EXPECT_EQ(m_received, std::vector<InstanceRequest>{InstanceRequest::Close});
}

TEST_F(InstanceChannelTest, OnlyTheFirstRecordOfAConnectionCounts) {
    InstanceListener listener(m_runtime.Folder());
    Record(listener);
    ASSERT_TRUE(listener.Listen(kMainWindowTitle));
    RawClient client(MainSocketPath());
    ASSERT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send(RecordBytes(InstanceRequest::Close) +
                            RecordBytes(InstanceRequest::RestoreFromTray) + "more"));
    ASSERT_TRUE(WaitUntil([&] { return !m_received.empty(); }));
    ProcessEventsFor(100);
    EXPECT_EQ(m_received, std::vector<InstanceRequest>{InstanceRequest::Close});
}

// Nobody else may connect to an instance's socket, and it goes when the listener stops or
// ends, as the next process must not find it.
TEST_F(InstanceChannelTest, SocketIsPrivateAndGoesWithTheListener) {
    const std::string childPath = InstanceSocketPath(m_runtime.Folder(), ChildWindowTitle(7));
    {
        InstanceListener listener(m_runtime.Folder());
        ASSERT_TRUE(listener.Listen(kMainWindowTitle));
        struct stat info {};
        ASSERT_EQ(lstat(MainSocketPath().c_str(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, static_cast<mode_t>(S_IRWXU));

        ASSERT_TRUE(listener.Listen(ChildWindowTitle(7)));
        EXPECT_FALSE(std::filesystem::exists(MainSocketPath()));
        EXPECT_TRUE(std::filesystem::exists(childPath));
        listener.Stop();
        EXPECT_FALSE(listener.IsListening());
        EXPECT_FALSE(std::filesystem::exists(childPath));
        ASSERT_TRUE(listener.Listen(ChildWindowTitle(7)));
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_runtime.Path()));
}

// A process that no longer takes connections (its queue full) counts as not found, and the
// poster gives up on it at its bound instead of hanging the instance that asks.
TEST_F(InstanceChannelTest, PosterGivesUpOnAListenerThatTakesNoConnections) {
    const int stuck = testing::BindUnixSocket(MainSocketPath(), 0);
    ASSERT_GE(stuck, 0);
    RawClient queued(MainSocketPath());
    ASSERT_TRUE(queued.Connected());

    LocalSocketPoster poster(m_runtime.Folder(), 200);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(poster.Post(kMainWindowTitle, InstanceRequest::Close));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    close(stuck);
}

}  // namespace
}  // namespace nubra

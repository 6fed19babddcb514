// The plain local sockets under the instance channel: how the listening socket appears, the
// flags every socket carries, and reading and writing at the edges of a connection.
#include "shell/instances/local_socket.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/instances/temp_folder.h"

namespace nubra {
namespace {

using testing::TempFolder;

std::vector<std::string> EntriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

bool ClosedOnExec(const SocketHandle& socket) {
    return (fcntl(socket.Descriptor(), F_GETFD) & FD_CLOEXEC) != 0;
}

bool NonBlocking(const SocketHandle& socket) {
    return (fcntl(socket.Descriptor(), F_GETFL) & O_NONBLOCK) != 0;
}

std::span<const unsigned char> BytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

TEST(LocalSocketTest, ListeningSocketIsPrivateAndTakesThePlaceOfAnOldFile) {
    TempFolder folder;
    const std::string path = folder.Folder() + "nubra-Nubra";
    testing::WriteFile(path, "left behind");

    const SocketHandle listener = ListenPrivately(path);
    ASSERT_TRUE(listener.IsOpen());
    struct stat info {};
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, static_cast<mode_t>(S_IRWXU));
    // The private folder it was made in is gone.
    EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{"nubra-Nubra"});
    EXPECT_TRUE(ClosedOnExec(listener));
    EXPECT_TRUE(NonBlocking(listener));
}

TEST(LocalSocketTest, ConnectionsAreClosedOnExecAndAcceptingNeverWaits) {
    TempFolder folder;
    const std::string path = folder.Folder() + "nubra-Nubra";
    const SocketHandle listener = ListenPrivately(path);
    ASSERT_TRUE(listener.IsOpen());
    EXPECT_FALSE(AcceptWaiting(listener.Descriptor()).IsOpen());

    const SocketHandle client = ConnectWithin(path, 1000);
    ASSERT_TRUE(client.IsOpen());
    EXPECT_TRUE(ClosedOnExec(client));
    const SocketHandle accepted = AcceptWaiting(listener.Descriptor());
    ASSERT_TRUE(accepted.IsOpen());
    EXPECT_TRUE(ClosedOnExec(accepted));
    EXPECT_TRUE(NonBlocking(accepted));
}

TEST(LocalSocketTest, PathsThatNameNoSocketAreRefused) {
    TempFolder folder;
    const std::string tooLong = folder.Folder() + std::string(120, 's');
    EXPECT_FALSE(ListenPrivately(tooLong).IsOpen());
    EXPECT_FALSE(ConnectWithin(tooLong, 100).IsOpen());
    EXPECT_FALSE(ConnectWithin(folder.Folder() + "missing", 100).IsOpen());
    EXPECT_TRUE(EntriesOf(folder.Path()).empty());
}

TEST(LocalSocketTest, ReceivingTakesWhatIsWaitingAndNoticesTheHangUp) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    SocketHandle reader(ends[0]);
    SocketHandle writer(ends[1]);
    std::array<unsigned char, 8> buffer{};

    ReceivedBytes received = ReceiveWaiting(reader.Descriptor(), buffer);
    EXPECT_EQ(received.count, 0u);
    EXPECT_FALSE(received.peerGone);

    ASSERT_EQ(write(writer.Descriptor(), "abcdefghijk", 11), 11);
    received = ReceiveWaiting(reader.Descriptor(), std::span(buffer).first(5));
    EXPECT_EQ(received.count, 5u);
    EXPECT_FALSE(received.peerGone);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 5), "abcde");

    writer.Close();
    received = ReceiveWaiting(reader.Descriptor(), buffer);
    EXPECT_EQ(received.count, 6u);
    EXPECT_TRUE(received.peerGone);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 6), "fghijk");
}

// Without care the write to a vanished listener raises SIGPIPE and ends the whole process.
TEST(LocalSocketTest, SendingToAPeerThatHasGoneFailsQuietly) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    SocketHandle sender(ends[0]);
    close(ends[1]);
    EXPECT_FALSE(SendAllWithin(sender.Descriptor(), BytesOf("NUBR"), 1000));
}

}  // namespace
}  // namespace nubra

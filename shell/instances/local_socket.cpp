#include "shell/instances/local_socket.h"

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace nubra {
namespace {

// Connections that may wait for the event loop to accept them, as many as the instances ever
// make at once with room to spare.
constexpr int kListenBacklog = 50;

std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    return address;
}

const sockaddr* AsSocketAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Microseconds on the monotonic clock (this core is built without <chrono>: its literals
// have no Shift-JIS form).
std::int64_t NowMicroseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

class Deadline {
public:
    explicit Deadline(int milliseconds)
        : m_end(NowMicroseconds() + static_cast<std::int64_t>(milliseconds) * 1000) {}
    std::int64_t RemainingMicroseconds() const { return m_end - NowMicroseconds(); }

private:
    std::int64_t m_end;
};

// Bounds the next blocking connect or send on the socket by what is left of the deadline.
// False when nothing is left (a zero timeout would mean waiting for ever).
bool BoundNextSend(int descriptor, const Deadline& deadline) {
    const std::int64_t left = deadline.RemainingMicroseconds();
    if (left <= 0) return false;
    timeval bound{};
    bound.tv_sec = static_cast<time_t>(left / 1000000);
    bound.tv_usec = static_cast<suseconds_t>(left % 1000000);
    return ::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof(bound)) == 0;
}

SocketHandle BindAndListen(const std::string& path) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) return {};
    SocketHandle socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.IsOpen()) return {};
    if (::bind(socket.Descriptor(), AsSocketAddress(*address), sizeof(*address)) != 0 ||
        ::chmod(path.c_str(), S_IRWXU) != 0 || ::listen(socket.Descriptor(), kListenBacklog) != 0) {
        return {};
    }
    return socket;
}

}  // namespace

SocketHandle::SocketHandle(SocketHandle&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

SocketHandle& SocketHandle::operator=(SocketHandle&& other) noexcept {
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

void SocketHandle::Close() {
    if (m_descriptor >= 0) ::close(std::exchange(m_descriptor, -1));
}

SocketHandle ListenPrivately(const std::string& path) {
    if (!AddressOf(path)) return {};
    std::string folder = FolderOf(path) + ".nubra-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) return {};
    const std::string inside = folder + "/s";
    SocketHandle socket = BindAndListen(inside);
    if (socket.IsOpen() && ::rename(inside.c_str(), path.c_str()) != 0) socket.Close();
    if (!socket.IsOpen()) ::unlink(inside.c_str());
    ::rmdir(folder.c_str());
    return socket;
}

SocketHandle AcceptWaiting(int listeningDescriptor) {
    for (;;) {
        const int descriptor =
            ::accept4(listeningDescriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor >= 0) return SocketHandle(descriptor);
        if (errno != EINTR) return {};
    }
}

SocketHandle ConnectWithin(const std::string& path, int timeoutMilliseconds) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) return {};
    SocketHandle socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.IsOpen()) return {};
    // A listener whose queue is full keeps a blocking connect waiting; the send timeout
    // bounds that wait.
    const Deadline deadline(timeoutMilliseconds);
    for (;;) {
        if (!BoundNextSend(socket.Descriptor(), deadline)) return {};
        if (::connect(socket.Descriptor(), AsSocketAddress(*address), sizeof(*address)) == 0) {
            return socket;
        }
        if (errno != EINTR) return {};
    }
}

bool SendAllWithin(int descriptor, std::span<const unsigned char> bytes, int timeoutMilliseconds) {
    const Deadline deadline(timeoutMilliseconds);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!BoundNextSend(descriptor, deadline)) return false;
        // No SIGPIPE when the listener has gone: that is a failed post, not the end of us.
        const ssize_t written =
            ::send(descriptor, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
        } else if (written < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

ReceivedBytes ReceiveWaiting(int descriptor, std::span<unsigned char> into) {
    ReceivedBytes received;
    while (received.count < into.size()) {
        const ssize_t read = ::recv(descriptor, into.data() + received.count,
                                    into.size() - received.count, MSG_DONTWAIT);
        if (read > 0) {
            received.count += static_cast<std::size_t>(read);
        } else if (read == 0) {
            received.peerGone = true;
            break;
        } else if (errno != EINTR) {
            received.peerGone = errno != EAGAIN && errno != EWOULDBLOCK;
            break;
        }
    }
    return received;
}

}  // namespace nubra

// A bare client and listener for the instance socket tests, written with the system calls
// alone so that the tests do not lean on the code they check.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

namespace nubra::testing {

inline sockaddr_un UnixAddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    return address;
}

// A socket bound at path: listening with this backlog, or (backlog < 0) bound and left as
// a process that ended would leave it.
inline int BindUnixSocket(const std::string& path, int backlog) {
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = UnixAddressOf(path);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        (backlog >= 0 && listen(descriptor, backlog) != 0)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

class RawClient {
public:
    explicit RawClient(const std::string& path)
        : m_descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
        const sockaddr_un address = UnixAddressOf(path);
        m_connected = connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address),
                              sizeof(address)) == 0;
    }
    ~RawClient() { Close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return m_connected; }
    bool Send(std::string_view bytes) {
        return send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }
    void Close() {
        if (m_descriptor >= 0) close(m_descriptor);
        m_descriptor = -1;
    }

private:
    int m_descriptor;
    bool m_connected = false;
};

inline long OpenDescriptorCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
}

}  // namespace nubra::testing

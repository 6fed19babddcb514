// The plain local stream sockets the instances talk through, without Qt: a listening socket
// only this user can connect to, connecting and sending with a bounded wait, and reading what
// a connection has so far. Every socket made here is closed on exec, so no program an
// instance starts keeps another instance's socket open.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace nubra {

// Owns one socket descriptor and closes it when destroyed.
class SocketHandle {
public:
    SocketHandle() = default;
    explicit SocketHandle(int descriptor) : m_descriptor(descriptor) {}
    ~SocketHandle() { Close(); }
    SocketHandle(SocketHandle&& other) noexcept;
    SocketHandle& operator=(SocketHandle&& other) noexcept;
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }
    void Close();

private:
    int m_descriptor = -1;
};

// A fresh non-blocking socket listening at path. It is made inside a private temporary
// folder beside path, given owner-only access and then renamed into place, so it appears
// under its name whole and ready, and replaces whatever file was there. Closed on failure
// (also when path does not fit a socket address).
SocketHandle ListenPrivately(const std::string& path);

// The next connection waiting on a listening socket, non-blocking; closed when there is none.
SocketHandle AcceptWaiting(int listeningDescriptor);

// A blocking connection to the socket at path, or a closed handle when nothing answers there
// within the bound (a missing file, a socket nobody listens on, a listener too busy to take
// the connection).
SocketHandle ConnectWithin(const std::string& path, int timeoutMilliseconds);

// Writes all of bytes on a connection made by ConnectWithin, within the bound. False when the
// peer is gone or the bound passes first.
bool SendAllWithin(int descriptor, std::span<const unsigned char> bytes, int timeoutMilliseconds);

// What one read from a non-blocking connection gave: the bytes that were waiting (at most
// the space given) and whether the peer has hung up or the connection failed.
struct ReceivedBytes {
    std::size_t count = 0;
    bool peerGone = false;
};
ReceivedBytes ReceiveWaiting(int descriptor, std::span<unsigned char> into);

}  // namespace nubra

// The desktop's session bus, connected on a thread of its own while the window thread builds the
// calculator. The first label text makes Qt's accessibility support connect to the session bus
// (to offer the window to screen readers), and the window thread would wait for that connection,
// or on a desktop without a bus for the failed attempt to start one; Qt keeps the connection made
// here and hands it to the accessibility support when it asks.
#pragma once

#include <thread>

namespace nubra {

class SessionBusWarmUp {
public:
    SessionBusWarmUp();
    // Waits for the thread: it must end before the application object does.
    ~SessionBusWarmUp() = default;
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    std::jthread m_thread;
};

}  // namespace nubra

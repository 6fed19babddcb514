// Times one program from its start until its window titled TITLE is mapped on the X display,
// as a user waits for it. The timer connects to the display and listens for windows being
// mapped before it starts the program, so it needs no polling process beside the program (on a
// two-core machine a polling loop takes a core the program's own threads could use) and the
// display keeps one client while the program starts (xvfb-run's server resets whenever its last
// client leaves). Prints the tenths of a millisecond; the program is then ended. Run on a
// display without a window manager (xvfb-run): it watches the root window's children.
//
//   nubra_window_start_timer TITLE COMMAND [ARGS...]
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

extern char** environ;

namespace {

constexpr int kGiveUpMs = 20000;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string WindowTitle(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply) return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// True once a window titled `title` has been mapped; false when the display went away.
bool TitledWindowMapped(xcb_connection_t* connection, const std::string& title, bool& mapped) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        const bool isMap = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window =
            isMap ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        if (isMap && WindowTitle(connection, window) == title) mapped = true;
    }
    return xcb_connection_has_error(connection) == 0;
}

struct Outcome {
    double elapsedMs = -1;  // negative: no such window appeared
    std::string why;
};

Outcome WaitForWindow(xcb_connection_t* connection, const std::string& title, pid_t child,
                      double start) {
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        bool mapped = false;
        if (!TitledWindowMapped(connection, title, mapped))
            return {-1, "the display connection broke"};
        if (mapped) return {NowMs() - start, {}};
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return {-1, "the program ended before its window showed"};
        if (NowMs() - start > kGiveUpMs) return {-1, "no window within 20 s"};
        poll(&display, 1, 5);  // wakes for events; the short limit notices the program's end
    }
}

// Asks the program to end and, when it has not within two seconds, ends it.
void EndProgram(pid_t child) {
    kill(child, SIGTERM);
    for (int waited = 0; waited < 2000; waited += 10) {
        if (waitpid(child, nullptr, WNOHANG) != 0) return;  // ended, or reaped before
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, screen->root,
                                                                       XCB_CW_EVENT_MASK, &mask));

    const double start = NowMs();
    pid_t child = 0;
    if (posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[2]);
        return 2;
    }
    const Outcome outcome = WaitForWindow(connection, title, child, start);
    EndProgram(child);
    xcb_disconnect(connection);
    if (outcome.elapsedMs < 0) {
        std::fprintf(stderr, "%s: %s\n", argv[2], outcome.why.c_str());
        return 1;
    }
    std::printf("%ld\n", static_cast<long>(outcome.elapsedMs * 10 + 0.5));
    return 0;
}

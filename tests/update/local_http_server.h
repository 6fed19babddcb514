// A plain HTTP server on 127.0.0.1 for the update tests, on a thread of its own: each path
// answers with a scripted reply (status, headers, body), optionally after a delay, or cut off
// after some body bytes. No network beyond the loopback is ever used.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nubra::test {

// Serves scripted replies over real sockets, so that a client can be tested against slow, short or
// wrongly sized answers. The constructor opens the listener and starts Serve, which accepts
// connections and gives each one a thread running Answer. Answer reads the request head, copies
// the reply stored for its path, sends it and closes. The test and the answering threads share the
// reply map under m_mutex, while m_stop tells all the server's threads to finish.
struct HttpReply {
    std::string body;
    int status = 200;
    bool contentLength = true;
    long long claimedLength = -1;  // a content length other than the body's, when >= 0
    int delayMs = 0;               // before anything is sent
    long long cutAfter = -1;       // close after this many body bytes, when >= 0
    int bodyDelayMs = 0;           // between the headers and the body
};

class LocalHttpServer {
public:
    LocalHttpServer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The zeroed port asks the system for a free one, which getsockname reads back below.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 16);
        socklen_t size = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        // Started last, since Serve needs the listening socket.
        m_thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The order matters: Serve joins the answering threads before it returns, so after this
        // join nothing uses the listener or the members.
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    void Set(const std::string& path, HttpReply reply) {
        std::lock_guard lock(m_mutex);
        m_replies[path] = std::move(reply);
    }
    int Requests() const { return m_requests.load(); }

private:
    void Serve() {
        while (!m_stop) {
            pollfd poll{m_listener, POLLIN, 0};
            // The 20 ms limit lets the loop notice m_stop even when no client comes.
            if (::poll(&poll, 1, 20) <= 0) continue;
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0) continue;
            // client is captured by value because the variable ends with this pass of the loop.
            m_clients.emplace_back([this, client] { Answer(client); });
        }
        for (std::thread& answer : m_clients) answer.join();
    }

    void Answer(int client) {
        std::string request;
        char buffer[1024];
        // Searches all the text so far, so a blank line split between two reads is still found.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        ++m_requests;
        // For "GET /a HTTP/1.1" the first space is at 3, so start is 4 and the path is the 2
        // characters before the space at 6.
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        HttpReply reply;
        {
            std::lock_guard lock(m_mutex);
            const auto found = m_replies.find(path);
            // Copied, so the lock is not held during the delays and a later Set cannot alter this
            // answer.
            reply = found != m_replies.end() ? found->second : HttpReply{"", 404};
        }
        Sleep(reply.delayMs);
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nConnection: close\r\n";
        if (reply.contentLength)
            head += "Content-Length: " +
                    std::to_string(reply.claimedLength >= 0 ? reply.claimedLength : static_cast<long long>(reply.body.size())) +
                    "\r\n";
        head += "\r\n";
        Send(client, head);
        Sleep(reply.bodyDelayMs);
        // With a body of 100 bytes and cutAfter 40, 40 are sent while the header still announces
        // 100, unless claimedLength says otherwise.
        const std::size_t bodyBytes =
            reply.cutAfter >= 0 ? std::min(reply.body.size(), static_cast<std::size_t>(reply.cutAfter)) : reply.body.size();
        Send(client, reply.body.substr(0, bodyBytes));
        ::shutdown(client, SHUT_RDWR);
        ::close(client);
    }

    void Sleep(int ms) {
        // Naps in 10 ms slices so that stopping is not held up by a long delay; 25 ms rounds up to
        // three naps.
        for (int waited = 0; waited < ms && !m_stop; waited += 10) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    static void Send(int client, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up into an error return instead of a SIGPIPE that would end the test
            // program.
            const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::mutex m_mutex;
    std::map<std::string, HttpReply> m_replies;
    std::vector<std::thread> m_clients;  // the serving thread's own
    std::thread m_thread;
};

}  // namespace nubra::test

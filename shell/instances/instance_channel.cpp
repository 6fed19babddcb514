#include "shell/instances/instance_channel.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <functional>
#include <utility>

#include "shell/instances/instance_titles.h"
#include "shell/instances/peer_credentials.h"

namespace nubra {
namespace {

// How long Listen waits for a process that may be answering on the title already.
constexpr int kAnswerProbeMilliseconds = 1000;

// One accepted connection, read as its bytes come until its record is whole or its peer
// hangs up. Either way the connection is closed at once: one record per connection, and
// whatever follows the record is not ours to read.
class RecordConnection : public QObject {
public:
    using RecordHandler = std::function<void(const InstanceRecord&)>;

    RecordConnection(SocketHandle socket, RecordHandler handler, QObject* parent)
        : QObject(parent),
          m_socket(std::move(socket)),
          m_notifier(m_socket.Descriptor(), QSocketNotifier::Read, this),
          m_handler(std::move(handler)) {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { ReadWaiting(); });
        ReadWaiting();  // the record may have arrived with the connection
    }

private:
    void ReadWaiting() {
        if (!m_socket.IsOpen()) return;
        const ReceivedBytes received =
            ReceiveWaiting(m_socket.Descriptor(), std::span(m_record).subspan(m_filled));
        m_filled += received.count;
        if (m_filled == kInstanceRecordSize) {
            const InstanceRecord record = m_record;
            const RecordHandler handler = m_handler;  // the handler may end this connection's owner
            Finish();
            handler(record);
        } else if (received.peerGone) {
            Finish();
        }
    }

    void Finish() {
        m_notifier.setEnabled(false);
        m_socket.Close();
        deleteLater();
    }

    SocketHandle m_socket;
    QSocketNotifier m_notifier;
    RecordHandler m_handler;
    InstanceRecord m_record{};
    std::size_t m_filled = 0;
};

bool SomeoneAnswersOn(const std::string& path) {
    return ConnectWithin(path, kAnswerProbeMilliseconds).IsOpen();
}

}  // namespace

InstanceListener::InstanceListener(std::string runtimeFolder, QObject* parent)
    : QObject(parent), m_runtimeFolder(std::move(runtimeFolder)) {}

InstanceListener::~InstanceListener() { Stop(); }

bool InstanceListener::Listen(std::string_view title) {
    Stop();
    if (m_runtimeFolder.empty()) return false;
    const std::string path = InstanceSocketPath(m_runtimeFolder, title);
    if (SomeoneAnswersOn(path)) return false;
    ::unlink(path.c_str());  // left by a process that has ended
    m_socket = ListenPrivately(path);
    if (!m_socket.IsOpen()) return false;
    m_path = path;
    m_notifier = new QSocketNotifier(m_socket.Descriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceListener::AcceptPending);
    return true;
}

void InstanceListener::Stop() {
    if (!m_socket.IsOpen()) return;
    // Stop may run inside the notifier's own signal (a request that ends the listener).
    m_notifier->setEnabled(false);
    m_notifier->deleteLater();
    m_notifier = nullptr;
    m_socket.Close();
    ::unlink(m_path.c_str());
    m_path.clear();
}

void InstanceListener::AcceptPending() {
    while (m_socket.IsOpen()) {
        SocketHandle connection = AcceptWaiting(m_socket.Descriptor());
        if (!connection.IsOpen()) return;
        if (!PeerIsSameUser(connection.Descriptor())) continue;  // closed as it goes
        new RecordConnection(
            std::move(connection), [this](const InstanceRecord& record) { Deliver(record); },
            this);
    }
}

void InstanceListener::Deliver(const InstanceRecord& record) {
    if (const auto request = DecodeInstanceRecord(record)) emit requestReceived(*request);
}

LocalSocketPoster::LocalSocketPoster(std::string runtimeFolder, int timeoutMilliseconds)
    : m_runtimeFolder(std::move(runtimeFolder)), m_timeout(timeoutMilliseconds) {}

bool LocalSocketPoster::Post(std::string_view title, InstanceRequest request) {
    if (m_runtimeFolder.empty()) return false;
    const SocketHandle socket = ConnectWithin(InstanceSocketPath(m_runtimeFolder, title), m_timeout);
    if (!socket.IsOpen() || !PeerIsSameUser(socket.Descriptor())) return false;
    const InstanceRecord record = EncodeInstanceRecord(MessageFor(request));
    return SendAllWithin(socket.Descriptor(), record, m_timeout);
}

}  // namespace nubra

#include "shell/instances/instance_channel.h"

#include <QLocalSocket>

#include "shell/instances/instance_titles.h"
#include "shell/instances/peer_credentials.h"

namespace nubra {
namespace {

QString SocketPathOf(const std::string& runtimeFolder, std::string_view title) {
    return QString::fromStdString(InstanceSocketPath(runtimeFolder, title));
}

}  // namespace

InstanceListener::InstanceListener(std::string runtimeFolder, QObject* parent)
    : QObject(parent), m_runtimeFolder(std::move(runtimeFolder)) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceListener::AcceptPending);
}

bool InstanceListener::Listen(std::string_view title) {
    Stop();
    if (m_runtimeFolder.empty()) return false;
    const QString path = SocketPathOf(m_runtimeFolder, title);
    // Checked first: listening with user-only access puts a fresh socket over an old one.
    if (SomeoneAnswersOn(path)) return false;
    QLocalServer::removeServer(path);
    return m_server.listen(path);
}

void InstanceListener::Stop() {
    if (m_server.isListening()) m_server.close();
}

bool InstanceListener::SomeoneAnswersOn(const QString& path) const {
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool answers = probe.waitForConnected(1000);
    probe.abort();
    return answers;
}

void InstanceListener::AcceptPending() {
    while (QLocalSocket* connection = m_server.nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        if (!PeerIsSameUser(static_cast<int>(connection->socketDescriptor()))) {
            connection->abort();
            connection->deleteLater();
            continue;
        }
        connect(connection, &QLocalSocket::readyRead, this,
                [this, connection] { ReadRecord(connection); });
        ReadRecord(connection);  // the record may have arrived with the connection
    }
}

void InstanceListener::ReadRecord(QLocalSocket* connection) {
    if (connection->bytesAvailable() < static_cast<qint64>(kInstanceRecordSize)) return;
    InstanceRecord record{};
    connection->read(reinterpret_cast<char*>(record.data()), kInstanceRecordSize);
    // One record per connection: whatever follows is not ours to read.
    connection->disconnect(this);
    connection->abort();
    connection->deleteLater();
    if (const auto request = DecodeInstanceRecord(record)) emit requestReceived(*request);
}

LocalSocketPoster::LocalSocketPoster(std::string runtimeFolder, int timeoutMilliseconds)
    : m_runtimeFolder(std::move(runtimeFolder)), m_timeout(timeoutMilliseconds) {}

bool LocalSocketPoster::Post(std::string_view title, InstanceRequest request) {
    if (m_runtimeFolder.empty()) return false;
    QLocalSocket socket;
    socket.connectToServer(SocketPathOf(m_runtimeFolder, title), QIODevice::WriteOnly);
    if (!socket.waitForConnected(m_timeout) ||
        !PeerIsSameUser(static_cast<int>(socket.socketDescriptor()))) {
        return false;
    }
    const InstanceRecord record = EncodeInstanceRecord(MessageFor(request));
    socket.write(reinterpret_cast<const char*>(record.data()), kInstanceRecordSize);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(m_timeout)) return false;
    }
    socket.disconnectFromServer();
    return true;
}

}  // namespace nubra

// The local sockets between instances: each instance listens under its main window's title
// and other instances connect to that socket to find it and post one request record.
#pragma once

#include <QObject>
#include <string>
#include <string_view>

#include "shell/instances/instance_message.h"
#include "shell/instances/instance_poster.h"
#include "shell/instances/local_socket.h"

class QSocketNotifier;

namespace nubra {

class InstanceListener : public QObject {
    Q_OBJECT

public:
    explicit InstanceListener(std::string runtimeFolder, QObject* parent = nullptr);
    ~InstanceListener() override;

    // Answers under this title from now on (a child listens again under its own title once
    // it knows its process id). A socket left behind by a process that has ended is
    // replaced; one that a running process answers on is never taken over.
    bool Listen(std::string_view title);
    // Stops answering and removes the socket file; connections already taken still deliver
    // their record.
    void Stop();
    bool IsListening() const { return m_socket.IsOpen(); }

signals:
    void requestReceived(nubra::InstanceRequest request);

private:
    void AcceptPending();
    void Deliver(const InstanceRecord& record);

    std::string m_runtimeFolder;
    std::string m_path;
    SocketHandle m_socket;
    QSocketNotifier* m_notifier = nullptr;
};

// Posting with a bounded wait on each step; a process that cannot be reached within the bound
// counts as not found.
class LocalSocketPoster final : public InstancePoster {
public:
    explicit LocalSocketPoster(std::string runtimeFolder, int timeoutMilliseconds = 2000);
    bool Post(std::string_view title, InstanceRequest request) override;

private:
    std::string m_runtimeFolder;
    int m_timeout;
};

}  // namespace nubra

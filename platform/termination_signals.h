// The desktop's ways of ending a program, turned into one Qt signal on the event loop: SIGTERM
// (logout, shutdown, kill), SIGINT and SIGHUP arrive through a self-pipe, so nothing but a
// write happens inside the signal handler. One object per process.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace nubra {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // Restores the default handling of the three signals.
    ~TerminationSignals() override;

    // Whether the handlers are in place (false when the pipe could not be made).
    bool Installed() const { return m_notifier != nullptr; }

signals:
    // The number of the signal that asked the program to end, on the event loop's thread.
    void terminationRequested(int signalNumber);

private:
    void ReadPending();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace nubra

// The desktop's ways of ending a program, turned into one Qt signal on the event loop: SIGTERM
// (logout, shutdown, kill), SIGINT and SIGHUP arrive through a self-pipe, so nothing but a
// write happens inside the signal handler. One object per process.
//
// The handlers go in before anything else (CatchEarly, before the QApplication), so a signal
// during start-up is kept instead of killing the program half-way; it is reported once the
// program listens (Listen, after its exit steps are connected).
#pragma once

#include <QObject>

class QSocketNotifier;

namespace nubra {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Makes the pipe and installs the handlers; signals are kept in the pipe until an object
    // listens. False when the pipe could not be made (the default handling stays).
    static bool CatchEarly();

    explicit TerminationSignals(QObject* parent = nullptr);
    // Restores the default handling of the three signals.
    ~TerminationSignals() override;

    // From now on every signal becomes terminationRequested on the event loop, including those
    // that arrived before (reported once the event loop runs).
    void Listen();

signals:
    // The number of the signal that asked the program to end, on the event loop's thread.
    void terminationRequested(int signalNumber);

private:
    void ReadPending();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace nubra

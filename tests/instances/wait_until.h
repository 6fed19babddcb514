// Waiting for something another side does, with a generous bound instead of a fixed sleep.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace nubra::testing {

template <typename Condition>
bool WaitUntil(Condition condition, int boundMilliseconds = 10000) {
    QDeadlineTimer deadline(boundMilliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace nubra::testing

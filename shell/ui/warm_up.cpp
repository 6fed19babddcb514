/*
 * Runs each step on a thread that starts as soon as its object is built; results are discarded,
 * since only the state left inside the toolkit matters.
 */
#include "shell/ui/warm_up.h"

#include <QDBusConnection>
#include <QFontMetrics>

namespace nubra {

WarmUpThread::WarmUpThread(std::function<void()> step) : m_thread(std::move(step)) {}

WarmUpThread MeasureTextAhead(QFont font, QString text) {
    // The closure owns the font and text, so the thread does not depend on the caller's variables.
    return WarmUpThread([font = std::move(font), text = std::move(text)] {
        QFontMetrics(font).horizontalAdvance(text);
    });
}

WarmUpThread ConnectSessionBusAhead() {
    return WarmUpThread([] { QDBusConnection::sessionBus(); });
}

}  // namespace nubra

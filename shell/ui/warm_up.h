// Steps of the toolkit's own start taken on a thread of their own while the window thread
// builds the calculator, so that the window thread finds their results waiting. Each thread is
// joined when its object ends, which must be before the application object does.
#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <thread>

namespace nubra {

class WarmUpThread {
public:
    explicit WarmUpThread(std::function<void()> step);
    WarmUpThread(WarmUpThread&&) = default;
    WarmUpThread& operator=(WarmUpThread&&) = default;

private:
    std::jthread m_thread;
};

// A text measured in a font. The first text in the desktop's font makes the font database look
// for the fonts that fill in the letters it lacks (for the menu bar, every Japanese one), the
// costliest step of the first paint; the database remembers the answer for every thread.
WarmUpThread MeasureTextAhead(QFont font, QString text);

// The desktop's session bus connected. The first label text makes Qt's accessibility support
// connect to the session bus (to offer the window to screen readers), and the window thread
// would wait for that connection, or on a desktop without a bus for the failed attempt to start
// one; Qt keeps the connection made here and hands it to the accessibility support.
WarmUpThread ConnectSessionBusAhead();

}  // namespace nubra

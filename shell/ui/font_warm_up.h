// A text measured in a font on a thread of its own while the window thread builds the
// calculator. The first text in the desktop's font makes the font database look for the
// fonts that fill in the letters it lacks (for the menu bar, every Japanese one), the costliest
// step of the first paint; the database remembers the answer for every thread of the program.
#pragma once

#include <QFont>
#include <QString>
#include <thread>

namespace nubra {

class FontWarmUp {
public:
    FontWarmUp(QFont font, QString text);
    // Waits for the thread: it must end before the application object does.
    ~FontWarmUp() = default;
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::jthread m_thread;
};

}  // namespace nubra

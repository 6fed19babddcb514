// Connecting to the display: Qt ends a program whose display cannot be opened with an abort
// (and a core dump). While the guard lives, Qt's messages are held back; a fatal one prints a
// single line and ends the program with exit code 1. Build the QApplication inside its life.
#pragma once

namespace nubra {

class DisplayConnectionGuard {
public:
    // programName: the first word of the line ("nubra").
    explicit DisplayConnectionGuard(const char* programName);
    // Restores Qt's message handling and passes on the messages held back.
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;
};

}  // namespace nubra

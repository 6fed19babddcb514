// The operation log KenzanLog.txt: the whole tape, rendered, appended at each tape clear and
// at exit. Shift-JIS with CR LF line ends, written byte for byte.
#pragma once

#include <filesystem>

#include "tape/tape.h"

namespace nubra {

class OperationLog {
public:
    explicit OperationLog(std::filesystem::path file);

    // Appends every line of the tape. A tape with lines counts as one run; at exit, after at
    // least one run, the end-of-run trailer follows. False when the file cannot be opened
    // (nothing is written then).
    bool WriteLogFile(const Tape& tape, int makerStyle, bool atExit);

    int RunCount() const { return m_runCount; }
    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
    int m_runCount = 0;
};

}  // namespace nubra

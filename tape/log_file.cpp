#include "tape/log_file.h"

#include <fstream>
#include <string>

#include "tape/line_render.h"

namespace nubra {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Ends the log of a run at exit, so the log viewer can tell where a run stopped.
constexpr std::string_view kEndOfRunTrailer = " \r\nOn";

}  // namespace

OperationLog::OperationLog(std::filesystem::path file) : m_file(std::move(file)) {}

bool OperationLog::WriteLogFile(const Tape& tape, int makerStyle, bool atExit) {
    std::ofstream out(m_file, std::ios::binary | std::ios::app);
    if (!out) return false;
    std::string lastRendered;
    for (int i = 0; i < tape.Count(); ++i) {
        lastRendered = RenderLine(tape.Line(i), makerStyle, kLogLineCapacity);
        out << lastRendered << kLineEnd;
    }
    if (!lastRendered.empty()) ++m_runCount;
    if (atExit && m_runCount > 0) out << kEndOfRunTrailer;
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace nubra

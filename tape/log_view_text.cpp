#include "tape/log_view_text.h"

#include "platform/file_ops.h"
#include "tape/line_render.h"

namespace nubra {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The viewer renders a line with room for any text the tape can hold.
constexpr std::size_t kViewerLineCapacity = 5001;

}  // namespace

std::string LogViewerText(std::string_view fileText, const Tape& tape, int makerStyle) {
    std::string text(fileText);
    if (!text.empty()) text += kLineEnd;
    for (int i = 1; i < tape.Count(); ++i) {
        text += RenderLine(tape.Line(i), makerStyle, kViewerLineCapacity);
        text += kLineEnd;
    }
    return text;
}

std::string NewerHalfOfLog(std::string_view fileText) {
    std::size_t lines = 0;
    for (char c : fileText) lines += c == '\n' ? 1 : 0;
    if (!fileText.empty() && fileText.back() != '\n') ++lines;
    if (lines < 2) return std::string(fileText);
    std::size_t start = 0;
    for (std::size_t dropped = 0; dropped < lines / 2; ++dropped) start = fileText.find('\n', start) + 1;
    return std::string(fileText.substr(start));
}

bool HalveLogFile(const std::string& path) {
    if (!EnsureFile(path, true)) return false;
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) return false;
    const std::string newer = NewerHalfOfLog(*text);
    return newer.size() == text->size() || WriteFileAtomically(path, newer);
}

}  // namespace nubra

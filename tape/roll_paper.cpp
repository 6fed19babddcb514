#include "tape/roll_paper.h"

#include "platform/sjis_text.h"

namespace nubra {
namespace {

constexpr std::size_t kLineMaxBytes = 99;
constexpr int kFirstX = 4;
constexpr int kFirstY = 6;
constexpr int kLineStep = 4;
constexpr int kColumnStep = 49;
constexpr int kLastY = 280;
constexpr int kColumnsPerPage = 4;

bool IsWhite(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimLeading(std::string_view line) {
    while (!line.empty() && IsWhite(line.front())) line.remove_prefix(1);
    return line;
}

// Trailing blanks only; a trail byte that looks like a blank cannot occur (trail bytes start
// at 0x40).
std::string_view TrimTrailingBlanks(std::string_view line) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return line;
}

// The last 30 bytes on character boundaries, padded with blanks at the left.
std::string RightAligned(std::string_view line) {
    std::size_t start = 0;
    while (line.size() - start > kRollPaperWidth) start += CharLengthAt(line, start);
    const std::string_view kept = line.substr(start);
    return std::string(kRollPaperWidth - kept.size(), ' ') + std::string(kept);
}

std::string FormatLine(std::string_view line, LineTrim trim) {
    std::string_view text = std::string_view(line).substr(0, FitBytes(line, kLineMaxBytes));
    if (trim == LineTrim::TrailingThenLeading) text = TrimTrailingBlanks(text);
    return RightAligned(TrimLeading(text));
}

}  // namespace

std::vector<std::string> RollPaperLines(std::string_view text, LineTrim trim) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharLengthAt(text, i);
        if (length == 1 && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.push_back(FormatLine(text.substr(start, i - start), trim));
            i += 2;
            start = i;
            continue;
        }
        i += length;
    }
    lines.push_back(FormatLine(text.substr(start), trim));
    return lines;
}

std::string RollPaperFile(const std::vector<std::string>& lines) {
    std::string file;
    file.reserve(lines.size() * (kRollPaperWidth + 2));
    for (const std::string& line : lines) file += line + "\r\n";
    return file;
}

std::vector<RollPaperPlace> RollPaperPlaces(std::size_t count) {
    std::vector<RollPaperPlace> places;
    places.reserve(count);
    RollPaperPlace place{1, kFirstX, kFirstY};
    int column = 1;
    for (std::size_t i = 0; i < count; ++i) {
        places.push_back(place);
        place.y += kLineStep;
        if (place.y <= kLastY) continue;
        place.x += kColumnStep;
        place.y = kFirstY;
        if (++column > kColumnsPerPage) {
            ++place.page;
            place.x = kFirstX;
            column = 1;
        }
    }
    return places;
}

}  // namespace nubra

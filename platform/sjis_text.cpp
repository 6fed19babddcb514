#include "platform/sjis_text.h"

#include <algorithm>
#include <cstring>

namespace nubra {
namespace {

// Shift-JIS cannot be read backwards: a boundary is only known by walking from the start.
std::size_t BoundaryAtOrAfter(std::string_view text, std::size_t index) {
    std::size_t i = 0;
    while (i < index && i < text.size()) i += CharLengthAt(text, i);
    return std::min(i, text.size());
}

bool IsWhiteSpace(char c) { return static_cast<unsigned char>(c) <= 0x20; }

char FoldLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (std::size_t i = 0; i < folded.size(); i += CharLengthAt(folded, i)) {
        if (CharLengthAt(folded, i) == 1) folded[i] = FoldLetter(folded[i]);
    }
    return folded;
}

struct ByteRange {
    std::size_t begin;
    std::size_t end;
};

ByteRange WholeCharsIn(std::string_view text, std::size_t pos, std::size_t count) {
    const std::size_t start = pos > 0 ? pos - 1 : 0;
    const std::size_t begin = BoundaryAtOrAfter(text, start);
    const std::size_t wanted = start + std::min(count, text.size());
    const std::size_t end =
        wanted > begin ? begin + FitBytes(text.substr(begin), wanted - begin) : begin;
    return {begin, end};
}

}  // namespace

std::size_t CharLengthAt(std::string_view text, std::size_t index) {
    if (index >= text.size()) return 0;
    return IsLeadByte(text[index]) && index + 1 < text.size() ? 2 : 1;
}

std::size_t FitBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();  // every character fits whole
    std::size_t i = 0;
    while (i < text.size() && i + CharLengthAt(text, i) <= maxBytes) i += CharLengthAt(text, i);
    return i;
}

std::string CutToBytes(std::string_view text, std::size_t maxBytes) {
    return std::string(text.substr(0, FitBytes(text, maxBytes)));
}

std::size_t FindText(std::string_view text, std::string_view needle, std::size_t fromPos) {
    if (needle.empty()) return 0;
    for (std::size_t i = BoundaryAtOrAfter(text, fromPos > 0 ? fromPos - 1 : 0);
         i + needle.size() <= text.size(); i += CharLengthAt(text, i)) {
        const bool endsOnBoundary = FitBytes(text.substr(i), needle.size()) == needle.size();
        if (text.compare(i, needle.size(), needle) == 0 && endsOnBoundary) return i + 1;
    }
    return 0;
}

std::size_t FindChar(std::string_view text, char c, std::size_t fromPos) {
    return FindText(text, std::string_view(&c, 1), fromPos);
}

std::string SubText(std::string_view text, std::size_t pos, std::size_t count) {
    const ByteRange range = WholeCharsIn(text, pos, count);
    return std::string(text.substr(range.begin, range.end - range.begin));
}

std::string DeleteText(std::string_view text, std::size_t pos, std::size_t count) {
    const ByteRange range = WholeCharsIn(text, pos, count);
    std::string result(text.substr(0, range.begin));
    result.append(text.substr(range.end));
    return result;
}

std::string InsertText(std::string_view text, std::size_t pos, std::string_view insertion,
                       std::size_t maxBytes) {
    const std::size_t at = BoundaryAtOrAfter(text, pos > 0 ? pos - 1 : 0);
    std::string result(text.substr(0, at));
    result.append(insertion);
    result.append(text.substr(at));
    result.resize(FitBytes(result, maxBytes));
    return result;
}

std::size_t CopyBounded(char* dst, std::size_t capacity, std::string_view src) {
    if (capacity == 0) return 0;
    const std::size_t length = FitBytes(src, capacity - 1);
    if (length > 0) std::memmove(dst, src.data(), length);  // an empty view may hold no pointer
    dst[length] = '\0';
    return length;
}

std::size_t AppendBounded(char* dst, std::size_t capacity, std::string_view src) {
    if (capacity == 0) return 0;
    // An unterminated buffer is first cut back so that the terminator fits.
    const std::size_t kept = FitBytes(std::string_view(dst, strnlen(dst, capacity)), capacity - 1);
    return kept + CopyBounded(dst + kept, capacity - kept, src);
}

void AppendBounded(std::string& dst, std::string_view src, std::size_t maxBytes) {
    dst.resize(FitBytes(dst, maxBytes));
    dst.append(src.substr(0, FitBytes(src, maxBytes - dst.size())));
}

std::string RepeatChar(char c, std::size_t count, std::size_t maxBytes) {
    return std::string(std::min(count, maxBytes), c);
}

std::string ReverseText(std::string_view text) {
    std::string reversed(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); i += CharLengthAt(text, i)) {
        const std::size_t length = CharLengthAt(text, i);
        text.copy(reversed.data() + text.size() - i - length, length, i);
    }
    return reversed;
}

std::string JoinTexts(std::initializer_list<std::string_view> texts, std::size_t maxBytes) {
    std::string joined;
    for (std::string_view text : texts) joined += text;
    return CutToBytes(joined, maxBytes);
}

std::string JoinLines(std::initializer_list<std::string_view> texts, std::size_t maxBytes) {
    std::string joined;
    for (std::string_view text : texts) {
        if (text.empty()) continue;
        if (!joined.empty()) joined += "\r\n";
        joined += text;
    }
    return CutToBytes(joined, maxBytes);
}

std::string TrimText(std::string_view text) {
    std::string trimmed = TrimLeadingSpace(text);
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    return trimmed;
}

std::string TrimLeadingSpace(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsWhiteSpace);
    return std::string(first, text.end());
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const int order = FoldCase(a).compare(FoldCase(b));
    return (order > 0) - (order < 0);
}

}  // namespace nubra

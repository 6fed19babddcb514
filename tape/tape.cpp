#include "tape/tape.h"

#include <algorithm>

#include "platform/sjis_text.h"

namespace nubra {

TapeLine::TapeLine(std::string_view lineText, int lineCode, int lineKind)
    : code(lineCode), kind(lineKind) {
    SetText(lineText);
}

void TapeLine::SetText(std::string_view lineText) { CopyBounded(text, lineText); }

Tape::Tape() { Clear(); }

void Tape::EnsureRoomFor(std::size_t lines) {
    while (lines > static_cast<std::size_t>(m_room)) m_room += kTapeBlockLines;
    m_lines.reserve(static_cast<std::size_t>(m_room));
}

void Tape::Append(std::string_view text, int code, int kind) {
    ++m_revision;
    EnsureRoomFor(m_lines.size() + 1);
    m_lines.emplace_back(text, code, kind);
}

void Tape::RemoveLast(int n) {
    ++m_revision;
    if (n <= 0) return;
    const auto removed = std::min(static_cast<std::size_t>(n), m_lines.size());
    m_lines.resize(m_lines.size() - removed);
}

void Tape::Clear() {
    ++m_revision;
    std::vector<TapeLine>().swap(m_lines);
    m_room = kTapeBlockLines;
    m_lines.reserve(kTapeBlockLines);
}

const TapeLine& Tape::Line(int index) const {
    static const TapeLine kOutside;
    return Contains(index) ? m_lines[static_cast<std::size_t>(index)] : kOutside;
}

TapeLine* Tape::MutableLine(int index) {
    ++m_revision;
    return Contains(index) ? &m_lines[static_cast<std::size_t>(index)] : nullptr;
}

bool Tape::InsertAt(int index, const TapeLine& line) {
    ++m_revision;
    if (index < 0 || index > Count()) return false;
    EnsureRoomFor(m_lines.size() + 1);
    m_lines.insert(m_lines.begin() + index, line);
    return true;
}

bool Tape::EraseAt(int index) {
    ++m_revision;
    if (!Contains(index)) return false;
    m_lines.erase(m_lines.begin() + index);
    return true;
}

bool Tape::ReplaceRange(int first, int last, std::span<const TapeLine> lines) {
    ++m_revision;
    if (first < 0 || first > Count() || last < first - 1 || last >= Count()) return false;
    const auto begin = m_lines.begin() + first;
    m_lines.erase(begin, m_lines.begin() + last + 1);
    EnsureRoomFor(m_lines.size() + lines.size());
    m_lines.insert(m_lines.begin() + first, lines.begin(), lines.end());
    return true;
}

int Tape::LastNonSettingIndex() const {
    for (int i = Count() - 1; i >= 0; --i) {
        if (Line(i).kind != kKindSetting) return i;
    }
    return 0;
}

}  // namespace nubra

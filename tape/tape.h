// The tape: every line the calculator has written since start-up or since the tape window
// last cleared it. One store per calculator; nothing outside it is ever read or written.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "tape/line_codes.h"

namespace nubra {

inline constexpr std::size_t kTapeTextCapacity = 20;  // the text cell: 19 bytes and a terminator
inline constexpr int kTapeBlockLines = 5000;          // room grows in blocks of this many lines

struct TapeLine {
    char text[kTapeTextCapacity] = {};  // Shift-JIS, always terminated
    int code = 0;
    int kind = kKindUnmarked;

    TapeLine() = default;
    TapeLine(std::string_view lineText, int lineCode, int lineKind);

    std::string_view Text() const { return text; }
    // Keeps at most 19 bytes; a double-byte character that would straddle the limit is dropped
    // whole rather than split.
    void SetText(std::string_view lineText);
};

class Tape {
public:
    Tape();

    // TapeAppend: a new last line, its text cut to the cell.
    void Append(std::string_view text, int code, int kind);
    // TapeRemoveLast: takes back the last n lines (all of them when fewer are left).
    void RemoveLast(int n);
    // TapeClear: no lines, room for one block.
    void Clear();

    int Count() const { return static_cast<int>(m_lines.size()); }
    // The last index, 0 for an empty tape.
    int LastIndex() const { return Count() > 0 ? Count() - 1 : 0; }
    bool Contains(int index) const { return index >= 0 && index < Count(); }
    // Lines the store holds without enlarging.
    int Room() const { return m_room; }

    // The line at index, or an empty line (code 0, kind 0) outside the tape.
    const TapeLine& Line(int index) const;
    // nullptr outside the tape.
    TapeLine* MutableLine(int index);

    // Insert before index (0 ... Count()); false and nothing changed outside that range.
    bool InsertAt(int index, const TapeLine& line);
    // false and nothing changed outside the tape.
    bool EraseAt(int index);
    // Removes first..last and puts lines at first. last may be first - 1 (nothing removed);
    // false and nothing changed when the range does not lie in the tape.
    bool ReplaceRange(int first, int last, std::span<const TapeLine> lines);

    // Changes with every change of the lines (and every hand-out of a line to change), so a
    // window can tell whether it must redraw.
    unsigned Revision() const { return m_revision; }

    // The highest index whose kind is not kKindSetting, 0 when there is none.
    int LastNonSettingIndex() const;

private:
    void EnsureRoomFor(std::size_t lines);

    std::vector<TapeLine> m_lines;
    int m_room = 0;
    unsigned m_revision = 0;
};

}  // namespace nubra

// The formulas calculated in this session, for the input pane's Ctrl+Up and Ctrl+Down: Up
// steps back to older formulas, Down forward again and, past the newest, back to the text
// that was being typed when the stepping began.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace nubra {

class FormulaHistory {
public:
    static constexpr std::size_t kCapacity = 100;

    // A calculated formula; blank formulas and a repeat of the newest one are not kept.
    // Stepping starts again from the newest.
    void Add(std::string_view formula);
    // The next older formula; `current` is kept as the draft when stepping starts. Nothing
    // when there is no older one.
    std::optional<std::string> Older(std::string_view current);
    // The next newer formula, or the draft after the newest; nothing when not stepping.
    std::optional<std::string> Newer();

    std::size_t Size() const { return m_entries.size(); }

private:
    std::deque<std::string> m_entries;  // oldest first
    std::size_t m_position = 0;         // m_entries.size() when not stepping
    std::string m_draft;
};

}  // namespace nubra

#include "formula/formula_history.h"

namespace nubra {

void FormulaHistory::Add(std::string_view formula) {
    const bool blank = formula.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (!blank && (m_entries.empty() || m_entries.back() != formula)) {
        m_entries.emplace_back(formula);
        if (m_entries.size() > kCapacity) m_entries.pop_front();
    }
    m_position = m_entries.size();
    m_draft.clear();
}

std::optional<std::string> FormulaHistory::Older(std::string_view current) {
    if (m_position == 0) return std::nullopt;
    if (m_position == m_entries.size()) m_draft = current;
    return m_entries[--m_position];
}

std::optional<std::string> FormulaHistory::Newer() {
    if (m_position >= m_entries.size()) return std::nullopt;
    ++m_position;
    return m_position == m_entries.size() ? m_draft : m_entries[m_position];
}

}  // namespace nubra

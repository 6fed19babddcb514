#include "formula/formula_text.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace nubra {

// The room is left uninitialised: a large working text costs only the pages its text uses.
FormulaText::FormulaText(std::size_t limit, std::string_view text)
    : m_limit(limit), m_text(std::make_unique_for_overwrite<char[]>(limit + 1)) {
    Assign(text);
}

FormulaText& FormulaText::operator=(const FormulaText& other) {
    if (this == &other) return *this;
    if (m_limit != other.m_limit) {
        m_limit = other.m_limit;
        m_text = std::make_unique_for_overwrite<char[]>(m_limit + 1);
    }
    Assign(other.View());
    return *this;
}

bool FormulaText::Overlaps(std::string_view text) const {
    const std::less<const char*> before;
    return !text.empty() && before(text.data(), m_text.get() + m_limit + 1) && !before(text.data(), m_text.get());
}

void FormulaText::Assign(std::string_view text) {
    m_length = std::min(text.size(), m_limit);
    if (m_length > 0) std::memmove(m_text.get(), text.data(), m_length);
    m_text[m_length] = '\0';
}

bool FormulaText::Insert(std::size_t index, std::string_view text) { return Replace(index, 0, text); }

bool FormulaText::Replace(std::size_t index, std::size_t count, std::string_view text) {
    // A part of this text is copied aside first: the tail moves under it.
    if (Overlaps(text)) return Replace(index, count, std::string(text));
    index = std::min(index, m_length);
    count = std::min(count, m_length - index);
    const std::size_t newLength = m_length - count + text.size();
    if (newLength > m_limit) return false;
    char* const at = m_text.get() + index;
    std::memmove(at + text.size(), at + count, m_length - index - count);
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    m_length = newLength;
    m_text[m_length] = '\0';
    return true;
}

void FormulaText::Erase(std::size_t index, std::size_t count) { Replace(index, count, {}); }

}  // namespace nubra

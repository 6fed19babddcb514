#include "formula/formula_text.h"

#include <algorithm>
#include <cstring>

namespace nubra {

void FormulaText::Assign(std::string_view text) {
    m_length = std::min(text.size(), kFormulaMaxLength);
    std::memmove(m_text, text.data(), m_length);
    m_text[m_length] = '\0';
}

bool FormulaText::Insert(std::size_t index, std::string_view text) { return Replace(index, 0, text); }

bool FormulaText::Replace(std::size_t index, std::size_t count, std::string_view text) {
    index = std::min(index, m_length);
    count = std::min(count, m_length - index);
    const std::size_t newLength = m_length - count + text.size();
    if (newLength > kFormulaMaxLength) return false;
    // text may point into this buffer: copy it aside before the tail moves.
    char inserted[kFormulaMaxLength];
    if (!text.empty()) std::memcpy(inserted, text.data(), text.size());
    std::memmove(m_text + index + text.size(), m_text + index + count, m_length - index - count);
    if (!text.empty()) std::memcpy(m_text + index, inserted, text.size());
    m_length = newLength;
    m_text[m_length] = '\0';
    return true;
}

void FormulaText::Erase(std::size_t index, std::size_t count) { Replace(index, count, {}); }

}  // namespace nubra

// The formula buffer: the text a calculation works on in place, within a limit fixed when the
// buffer is made (5000 single-byte characters for what the user types and the check rewrites;
// the evaluation's working text is larger, see formula_evaluation.h). The room is taken once,
// so no change ever reallocates; an insertion that would pass the limit is refused and
// reported to the caller, which turns it into the matching formula error.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace nubra {

inline constexpr std::size_t kFormulaMaxLength = 5000;

class FormulaText {
public:
    FormulaText() : FormulaText(kFormulaMaxLength, {}) {}
    explicit FormulaText(std::string_view text) : FormulaText(kFormulaMaxLength, text) {}
    FormulaText(std::size_t limit, std::string_view text);
    FormulaText(const FormulaText& other) : FormulaText(other.m_limit, other.View()) {}
    FormulaText& operator=(const FormulaText& other);
    FormulaText(FormulaText&&) noexcept = default;
    FormulaText& operator=(FormulaText&&) noexcept = default;

    std::string_view View() const { return {m_text.get(), m_length}; }
    const char* CStr() const { return m_text.get(); }
    std::size_t Length() const { return m_length; }
    std::size_t Limit() const { return m_limit; }
    bool Empty() const { return m_length == 0; }
    // The character at a 0-based index; '\0' at or past the end.
    char At(std::size_t index) const { return index < m_length ? m_text[index] : '\0'; }

    // Replaces the whole text, cut to the limit.
    void Assign(std::string_view text);
    // False (and nothing changed) when the result would be longer than the limit.
    bool Insert(std::size_t index, std::string_view text);
    bool Append(std::string_view text) { return Insert(m_length, text); }
    bool Replace(std::size_t index, std::size_t count, std::string_view text);
    void Erase(std::size_t index, std::size_t count);
    void Set(std::size_t index, char c) {
        if (index < m_length) m_text[index] = c;
    }

private:
    bool Overlaps(std::string_view text) const;

    std::size_t m_limit;
    std::unique_ptr<char[]> m_text;  // m_limit + 1 characters, only the used ones ever written
    std::size_t m_length = 0;
};

// Character classes of the formula language, decided on one single-byte character.
enum class CharClass { kOther = 0, kNumber = 1, kLetter = 2, kOperator = 3, kOpen = 4, kClose = 5 };

constexpr CharClass ClassOf(char c) {
    if ((c >= '0' && c <= '9') || c == '.') return CharClass::kNumber;
    if (c >= 'a' && c <= 'z') return CharClass::kLetter;
    if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^') return CharClass::kOperator;
    if (c == '(') return CharClass::kOpen;
    if (c == ')') return CharClass::kClose;
    return CharClass::kOther;
}

constexpr bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsNumberChar(char c) { return ClassOf(c) == CharClass::kNumber; }
constexpr bool IsLetterChar(char c) { return ClassOf(c) == CharClass::kLetter; }
constexpr bool IsSignChar(char c) { return c == '+' || c == '-'; }

}  // namespace nubra

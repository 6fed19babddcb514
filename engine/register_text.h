// A number register of the engine: a text of at most 19 characters, as the display and the
// tape cells hold them. Stores never allocate; a longer text is cut.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace nubra {

class RegisterText {
public:
    static constexpr std::size_t kCapacity = 20;  // 19 characters and the terminator

    RegisterText() = default;
    RegisterText(std::string_view text) { Set(text); }  // NOLINT: registers are assigned from texts

    RegisterText& operator=(std::string_view text) {
        Set(text);
        return *this;
    }

    void Set(std::string_view text) {
        const std::size_t n = text.size() < kCapacity ? text.size() : kCapacity - 1;
        if (n > 0) std::memmove(m_text, text.data(), n);  // an empty view may have no pointer
        m_text[n] = '\0';
        m_length = n;
    }
    void Clear() { Set({}); }

    std::string_view View() const { return {m_text, m_length}; }
    operator std::string_view() const { return View(); }  // NOLINT: read wherever a text is read
    const char* CStr() const { return m_text; }
    std::size_t Length() const { return m_length; }
    bool Empty() const { return m_length == 0; }

    friend bool operator==(const RegisterText& a, std::string_view b) { return a.View() == b; }

private:
    char m_text[kCapacity] = {};
    std::size_t m_length = 0;
};

}  // namespace nubra

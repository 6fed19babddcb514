/*
 * Keeps an INI text as sections of raw lines, so that comments, unknown lines and their order
 * survive a change of single values. Section 0 has no name and holds whatever stands before the
 * first header; each later section stores its own header as its first line. Lookups parse the
 * lines afresh each time and ignore the case of ASCII letters, and where a name occurs twice the
 * first one counts. Serialize writes the stored lines back as they are.
 */
#include "settings/ini_document.h"

#include <algorithm>
#include <utility>

namespace nubra {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Returns a view into the text it is given, so that text must outlive the result.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// The name of a "[Section]" line; nullopt for any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const std::string_view text = Trimmed(line);
    // The length test comes first because front and back need a character and the cut below needs
    // two; "[]" passes and gives an empty name.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    return Trimmed(text.substr(1, text.size() - 2));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// Key and value of a "Key=Value" line; comments (';') and lines without '=' have none. The key
// names are ASCII and '=' is never the second byte of a double-byte character, so the first
// '=' always ends the key.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == ';') return std::nullopt;
    const auto equals = text.find('=');
    // A line starting with '=' has no key and is passed over. Later '=' signs belong to the value:
    // "a=b=c" gives the key a and the value b=c.
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    return KeyLine{Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1))};
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // CR LF counts as one line end, a lone CR or LF as one too. Empty lines between are kept,
        // but a line end closing the text adds none, so parsing and serializing again does not
        // make the text grow.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

bool IsBlank(std::string_view line) { return Trimmed(line).empty(); }

// A value never spans lines: a line break inside it (a skin folder name can hold one) would
// otherwise start a key or section of its own.
std::string SingleLine(std::string_view value) {
    std::string line(value);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument document;
    document.m_sections.push_back(Section{});
    for (std::string_view line : SplitLines(text)) {
        if (const auto name = HeaderName(line)) document.m_sections.push_back(Section{std::string(*name), {}});
        // A header has just opened its section at this point, so it lands there as the first line,
        // and Serialize needs no special case for it.
        document.m_sections.back().lines.emplace_back(line);
    }
    return document;
}

std::string IniDocument::Serialize() const {
    std::string text;
    for (const Section& section : m_sections) {
        for (const std::string& line : section.lines) {
            text += line;
            text += kLineEnd;
        }
    }
    return text;
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    // Starts at 1 to leave out the nameless section 0, which an empty name would otherwise match.
    for (std::size_t i = 1; i < m_sections.size(); ++i) {
        if (EqualIgnoringCase(m_sections[i].name, name)) return &m_sections[i];
    }
    return nullptr;
}

// A new section goes to the end, after an empty line that separates it from the text before.
IniDocument::Section& IniDocument::AddSection(std::string_view name) {
    // Without section 0 in place, the new section would take index 0 and FindSection would never
    // see it.
    if (m_sections.empty()) m_sections.push_back(Section{});
    Section& last = m_sections.back();
    if (!last.lines.empty() && !IsBlank(last.lines.back())) last.lines.emplace_back();
    Section added{std::string(name), {}};
    added.lines.push_back("[" + std::string(name) + "]");
    // Growing the vector can move its sections, so pointers and references taken before this call,
    // such as last, must not be used afterwards.
    m_sections.push_back(std::move(added));
    return m_sections.back();
}

bool IniDocument::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (!found) return std::nullopt;
    for (const std::string& line : found->lines) {
        const auto parsed = ParseKeyLine(line);
        if (parsed && EqualIgnoringCase(parsed->key, key)) return std::string(parsed->value);
    }
    return std::nullopt;
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    Section* found = FindSection(section);
    if (!found) found = &AddSection(section);
    for (std::string& line : found->lines) {
        const auto parsed = ParseKeyLine(line);
        if (parsed && EqualIgnoringCase(parsed->key, key)) {
            // The key keeps the spelling it has in the text, but spaces around it and the '=' are
            // lost: "Key = 1" becomes "Key=2". parsed->key points into this very line, so the new
            // text is built completely before it is assigned.
            line = std::string(parsed->key) + "=" + SingleLine(value);
            return;
        }
    }
    // New keys go before the empty lines that end the section.
    auto at = found->lines.end();
    while (at != found->lines.begin() + 1 && IsBlank(*(at - 1))) --at;
    found->lines.insert(at, std::string(key) + "=" + SingleLine(value));
}

bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
    Section* found = FindSection(section);
    if (!found) return false;
    const auto line = std::find_if(found->lines.begin(), found->lines.end(), [&](const std::string& text) {
        const auto parsed = ParseKeyLine(text);
        return parsed && EqualIgnoringCase(parsed->key, key);
    });
    if (line == found->lines.end()) return false;
    // Only the first match is erased; a second line with the same key would then be the one Value
    // finds.
    found->lines.erase(line);
    return true;
}

}  // namespace nubra

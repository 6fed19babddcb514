// An INI text held in memory: "[Section]" lines and "Key=Value" lines, Shift-JIS bytes,
// written with CR LF line ends.
//
// The text is kept line by line as it was read, so writing it back changes only the lines
// whose values were set or removed: comments, blank lines, unknown keys and the order of
// everything survive byte for byte. Section and key names compare without regard to ASCII
// case; the first of duplicate keys wins. Any byte sequence parses (a damaged file simply
// holds fewer recognisable keys).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubra {

class IniDocument {
public:
    IniDocument() = default;
    static IniDocument Parse(std::string_view text);
    std::string Serialize() const;

    // The value with surrounding blanks removed; nullopt when the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;
    // Replaces the key's line in place, or adds it at the end of its section (a missing
    // section is added at the end of the text). Line breaks in value become blanks.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes the key's line; false when it was missing.
    bool RemoveKey(std::string_view section, std::string_view key);

private:
    struct Section {
        std::string name;                 // empty for the lines before the first header
        std::vector<std::string> lines;   // raw lines, the header first when there is one
    };

    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;
    Section& AddSection(std::string_view name);

    std::vector<Section> m_sections;
};

}  // namespace nubra

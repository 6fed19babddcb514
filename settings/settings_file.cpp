/*
 * Answers typed reads and writes of settings from an IniDocument that Open fills and Flush writes
 * back. An integer read takes the raw text, parses it with ParseStoredInt and passes it through
 * the key's check; a text skips the parsing. Writes go straight into the document unchecked, so a
 * rule takes effect only at the next read.
 */
#include "settings/settings_file.h"

#include <charconv>
#include <string>
#include <utility>

#include "platform/file_ops.h"

namespace nubra {

// Trims blanks first, so " +5 " becomes "5" and yields 5.
std::optional<int> ParseStoredInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so the plus has to go first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test rejects leftovers: "12abc" stops at 'a'. A number beyond int sets error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void SettingsFile::Open(std::string path) {
    m_path = std::move(path);
    const auto content = ReadWholeFile(m_path);
    m_document = IniDocument::Parse(content ? *content : std::string());
}

bool SettingsFile::Flush() const { return WriteFileAtomically(m_path, m_document.Serialize()); }

int SettingsFile::Read(const IntSetting& setting) const { return Read(setting, setting.defaultValue); }

int SettingsFile::Read(const IntSetting& setting, int defaultValue) const {
    const auto stored = ReadRawInt(setting.section, setting.key);
    if (!stored) return defaultValue;
    // ValidatedInt falls back to the declaration's default, so the caller's default goes into a
    // copy. With 4 passed for kRoundSelecter, a stored 7 reads as 4, not as the declared 2.
    IntSetting withDefault = setting;
    withDefault.defaultValue = defaultValue;
    return ValidatedInt(withDefault, *stored);
}

bool SettingsFile::Read(const BoolSetting& setting) const {
    const auto stored = ReadRawInt(setting.section, setting.key);
    return stored ? *stored != 0 : setting.defaultValue;
}

std::string SettingsFile::Read(const TextSetting& setting) const {
    const auto stored = m_document.Value(setting.section, setting.key);
    return stored ? ValidatedText(setting, *stored) : std::string(setting.defaultValue);
}

void SettingsFile::Write(const IntSetting& setting, int value) {
    WriteRawInt(setting.section, setting.key, value);
}

void SettingsFile::Write(const BoolSetting& setting, bool value) {
    m_document.SetValue(setting.section, setting.key, value ? "1" : "0");
}

void SettingsFile::Write(const TextSetting& setting, std::string_view value) {
    m_document.SetValue(setting.section, setting.key, value);
}

std::optional<int> SettingsFile::ReadRawInt(std::string_view section, std::string_view key) const {
    const auto stored = m_document.Value(section, key);
    return stored ? ParseStoredInt(*stored) : std::nullopt;
}

void SettingsFile::WriteRawInt(std::string_view section, std::string_view key, int value) {
    m_document.SetValue(section, key, std::to_string(value));
}

bool SettingsFile::Exists(std::string_view section, std::string_view key) const {
    return m_document.Value(section, key).has_value();
}

}  // namespace nubra

// The settings object of one instance: the whole settings file read once into memory, every
// read answered from memory through the key declarations of settings_schema.h, every write
// changing memory only, and the file replaced as a whole (atomically) when flushed.
//
// A missing, empty, cut-off or garbled file simply yields defaults; nothing here fails on
// content.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_document.h"
#include "settings/settings_schema.h"

namespace nubra {

class SettingsFile {
public:
    SettingsFile() = default;
    explicit SettingsFile(std::string path) { Open(std::move(path)); }

    // Reads the file at path (a missing file is an empty document) and makes it the target
    // of Flush. Anything held before is dropped unflushed.
    void Open(std::string path);
    const std::string& Path() const { return m_path; }

    // Writes the whole document to the file by atomic replacement; false when that failed
    // (the previous file is then untouched).
    bool Flush() const;

    int Read(const IntSetting& setting) const;
    // For keys whose default depends on other settings (the round and decimal selectors).
    int Read(const IntSetting& setting, int defaultValue) const;
    bool Read(const BoolSetting& setting) const;
    std::string Read(const TextSetting& setting) const;
    bool Has(const IntSetting& setting) const { return Exists(setting.section, setting.key); }

    void Write(const IntSetting& setting, int value);
    void Write(const BoolSetting& setting, bool value);
    void Write(const TextSetting& setting, std::string_view value);
    void Remove(const IntSetting& setting) { m_document.RemoveKey(setting.section, setting.key); }

    // Keys not declared in the schema (the per-function entries of the key sets, whose
    // declaration is the key table): integers as the settings store them.
    std::optional<int> ReadRawInt(std::string_view section, std::string_view key) const;
    void WriteRawInt(std::string_view section, std::string_view key, int value);
    bool Exists(std::string_view section, std::string_view key) const;

    const IniDocument& Document() const { return m_document; }

private:
    std::string m_path;
    IniDocument m_document;
};

// The integer a stored text stands for: optional blanks, an optional sign and decimal digits
// within the int range; nullopt for anything else ("", "1.5", "0x10", "12abc").
std::optional<int> ParseStoredInt(std::string_view text);

}  // namespace nubra

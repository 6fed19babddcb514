// The skin library as the chooser works on it: the skins of one part listed by title and
// author, a row's folder, clearing a part, the old version's saved combinations made sets,
// the check of a typed title or author, and renaming and deleting library skins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data_paths.h"
#include "settings/settings_file.h"

namespace nubra {

struct SkinListEntry {
    std::string title;
    std::string author;  // empty for a name with only a title
};

// The library folders of the part, sorted byte-wise by title + ":" + author. A library that
// cannot be read gives an empty list.
std::vector<SkinListEntry> ListSkinLibrary(const DataPaths& paths, int part, bool ascending);

// library + prefix + title, or prefix + author + "_" + title; ends in '/'.
std::string SkinEntryFolder(const DataPaths& paths, int part, const SkinListEntry& entry);

// ClearSkinPart: a part's files (1 to 5) leave the current skin folder, inside the data root
// only (the buttons' option.ini stays); every index, 0 included, empties the part's name.
void ClearSkinPart(const DataPaths& paths, SettingsFile& settings, int part);

// The set tab's clear: the set's name, and every part whose name came from a set.
void ClearSetParts(const DataPaths& paths, SettingsFile& settings);

// The library folders an older version saved as combinations ("HOZ_" + rest).
std::vector<std::string> OldCombinationFolders(const DataPaths& paths);
// Renames each to "SET" + its name from the fourth character on.
void ConvertOldCombinations(const DataPaths& paths);

enum class SkinTextCheck {
    Accepted,
    TooLong,       // more than 100 bytes
    BadCharacter,  // \ / : , ; * ? " < > | _ .
    Empty,
};

struct CheckedSkinText {
    SkinTextCheck result;
    std::string text;  // blanks removed, the full-width colon made ":"
};

// A typed title or author, as the chooser's input box checks it.
CheckedSkinText CheckSkinText(std::string_view typed);

// The messages of the checks (Shift-JIS).
inline constexpr std::string_view kSkinTextTooLong = "タイトルは100バイト(半角100文字：全角50文字)以内でお願いします。";
inline constexpr std::string_view kSkinTextBadCharacter = "タイトルに \\ / : , ; * ? \" < > | _ . は使用出来ません。";

// The older version's skins: every folder in the old skin folder (kind 5) but the library's
// own "T8", with its content; plain files there stay.
void DeleteOldSkinFolders(const DataPaths& paths);

// A library skin's folder deleted with its content (inside the library only); false when it
// is not one of the library's folders.
bool DeleteLibrarySkin(const DataPaths& paths, const std::string& folder);
// from renamed to to, both library folders; an existing to is replaced.
bool RenameLibrarySkin(const DataPaths& paths, const std::string& from, const std::string& to);

}  // namespace nubra

#include "skins/skin_library.h"

#include <dirent.h>
#include <stdio.h>

#include <algorithm>

#include "display/skin_files.h"
#include "platform/file_ops.h"
#include "platform/sjis_text.h"
#include "skins/skin_file_copy.h"
#include "skins/skin_folder_name.h"
#include "skins/skin_parts.h"

namespace nubra {
namespace {

constexpr std::string_view kOldCombinationPrefix = "HOZ_";
constexpr std::string_view kFromSet = "SET)";

// The names of the real folders (no links) directly in the folder.
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (IsRealFolder(folder + name)) names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// A folder directly in the library, named by the library path and one plain name.
bool IsLibraryFolder(const DataPaths& paths, std::string folder) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    const std::string name(LastPathElement(folder));
    if (name.empty() || name == "." || name == "..") return false;
    return folder == paths.Get(PathKind::SkinLibraryFolder) + name && IsInsideDataRoot(paths.Root(), folder);
}

}  // namespace

std::vector<SkinListEntry> ListSkinLibrary(const DataPaths& paths, int part, bool ascending) {
    std::vector<SkinListEntry> entries;
    for (const std::string& name : FolderNames(paths.Get(PathKind::SkinLibraryFolder))) {
        const auto parsed = ParseSkinFolderName(name);
        if (!parsed || parsed->part != part) continue;
        entries.push_back({parsed->title, parsed->author});
    }
    const auto key = [](const SkinListEntry& e) { return e.title + ":" + e.author; };
    std::sort(entries.begin(), entries.end(), [&](const SkinListEntry& a, const SkinListEntry& b) {
        return ascending ? key(a) < key(b) : key(b) < key(a);
    });
    return entries;
}

std::string SkinEntryFolder(const DataPaths& paths, int part, const SkinListEntry& entry) {
    std::string name(SkinParts()[part].prefix);
    if (!entry.author.empty()) name += entry.author + "_";
    return paths.Get(PathKind::SkinLibraryFolder) + name + entry.title + "/";
}

void ClearSkinPart(const DataPaths& paths, SettingsFile& settings, int part) {
    if (part < 0 || part >= kSkinPartCount) return;
    if (part != kSetPart) {
        const std::string current = paths.Get(PathKind::CurrentSkinFolder);
        for (std::string_view file : skin::kBitmapFiles) {
            if (PartOfFile(file) == part) DeleteDataFile(paths.Root(), current + std::string(file));
        }
    }
    settings.Write(*SkinParts()[part].setting, "");
}

void ClearSetParts(const DataPaths& paths, SettingsFile& settings) {
    for (const SkinPart& part : SkinParts()) {
        const std::string name = settings.Read(*part.setting);
        const bool fromSet = name.size() >= kFromSet.size() && name.ends_with(kFromSet);
        if (part.index == kSetPart || fromSet) ClearSkinPart(paths, settings, part.index);
    }
}

std::vector<std::string> OldCombinationFolders(const DataPaths& paths) {
    std::vector<std::string> names;
    for (const std::string& name : FolderNames(paths.Get(PathKind::SkinLibraryFolder)))
        if (name.starts_with(kOldCombinationPrefix)) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void ConvertOldCombinations(const DataPaths& paths) {
    const std::string library = paths.Get(PathKind::SkinLibraryFolder);
    for (const std::string& name : OldCombinationFolders(paths)) {
        const std::string target = library + "SET" + name.substr(3);
        if (!EntryExists(target)) ::rename((library + name).c_str(), target.c_str());
    }
}

CheckedSkinText CheckSkinText(std::string_view typed) {
    if (typed.size() > 100) return {SkinTextCheck::TooLong, std::string(typed)};
    std::string text;
    for (std::size_t i = 0; i < typed.size(); i += CharLengthAt(typed, i)) {
        const std::string_view c = typed.substr(i, CharLengthAt(typed, i));
        if (c == " " || c == "\t" || c == "　") continue;
        text += c == "：" ? std::string_view(":") : c;
    }
    for (std::size_t i = 0; i < text.size(); i += CharLengthAt(text, i)) {
        if (CharLengthAt(text, i) == 1 && std::string_view("\\/:,;*?\"<>|_.").find(text[i]) != std::string_view::npos)
            return {SkinTextCheck::BadCharacter, text};
    }
    if (text.empty()) return {SkinTextCheck::Empty, text};
    return {SkinTextCheck::Accepted, text};
}

void DeleteOldSkinFolders(const DataPaths& paths) {
    const std::string old = paths.Get(PathKind::OldSkinFolder);
    for (const std::string& name : FolderNames(old)) {
        if (name != "T8") DeleteTree(paths.Root(), old + name, false);
    }
}

bool DeleteLibrarySkin(const DataPaths& paths, const std::string& folder) {
    if (!IsLibraryFolder(paths, folder) || !IsRealFolder(folder)) return false;
    return DeleteTree(paths.Root(), folder, false);
}

bool RenameLibrarySkin(const DataPaths& paths, const std::string& from, const std::string& to) {
    if (!IsLibraryFolder(paths, from) || !IsLibraryFolder(paths, to) || !IsRealFolder(from)) return false;
    if (EntryExists(to) && !DeleteTree(paths.Root(), to, false)) return false;
    std::string source = from, target = to;
    while (source.back() == '/') source.pop_back();
    while (target.back() == '/') target.pop_back();
    return ::rename(source.c_str(), target.c_str()) == 0;
}

}  // namespace nubra

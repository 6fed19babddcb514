#include "skins/skin_cabinet.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "platform/file_ops.h"
#include "platform/sjis_text.h"
#include "skins/skin_file_copy.h"
#include "skins/skin_parts.h"

namespace nubra {
namespace {

// A name part that can be a file or folder name here: no control character, no ":" (a drive),
// not "." or "..".
bool PlainPart(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    for (unsigned char c : part) {
        if (c < 0x20 || c == 0x7f || c == ':' || c == '/') return false;
    }
    return true;
}

// The library's temporary folder for one package: a name no skin has (no prefix, a dot first,
// so the chooser never lists it).
std::string MakeStagingFolder(const std::string& library) {
    std::string pattern = library + ".install-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern + "/";
}

// Moves the staged folder's files into the library folder of that name: a new folder in one
// rename, an existing one file by file (each rename replaces the entry, a link included,
// without writing through it).
bool MoveIntoLibrary(const std::string& staged, const std::string& target) {
    if (!EntryExists(target)) return ::rename(staged.c_str(), target.c_str()) == 0;
    if (!IsRealFolder(target)) return false;
    for (const std::string& name : ListFileNames(staged)) {
        if (::rename((staged + "/" + name).c_str(), (target + "/" + name).c_str()) != 0) return false;
    }
    return true;
}

}  // namespace

std::optional<CabinetName> CheckCabinetName(std::string_view stored) {
    // Only a single-byte backslash separates levels: it is also the second byte of some
    // double-byte characters.
    std::string name(stored);
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (IsLeadByte(name[i])) ++i;
        else if (name[i] == '\\') name[i] = '/';
    }
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) return std::nullopt;  // not inside a library folder
    CabinetName result{name.substr(0, slash), name.substr(slash + 1)};
    if (!PlainPart(result.folder) || !PlainPart(result.file)) return std::nullopt;  // absolute, "..", deeper
    if (PartOfFolderName(result.folder) < 0 || result.folder.size() <= 4) return std::nullopt;
    return result;
}

CabinetInstall ExtractSkinCabinet(CabinetReader& reader, const std::string& cabinetPath, const DataPaths& paths) {
    CabinetInstall result;
    if (!reader.Open(cabinetPath, result.error)) return result;
    const auto& entries = reader.Entries();
    if (entries.empty()) {
        result.error = "キャビネットファイルにファイルが有りません。";
        return result;
    }
    if (entries.size() > kMaxCabinetFiles) {
        result.error = "キャビネットファイルのファイルが多すぎます。";
        return result;
    }
    std::vector<CabinetName> names;
    std::set<std::string> folders;
    std::uint64_t bytes = 0;
    for (const CabinetEntry& entry : entries) {
        const auto name = CheckCabinetName(entry.name);
        if (!name) {
            result.error = "スキンのフォルダ以外を指すファイル名が有ります。\r\n" + entry.name;
            return result;
        }
        bytes += entry.size;
        names.push_back(*name);
        folders.insert(name->folder);
    }
    if (bytes > kMaxCabinetBytes) {
        result.error = "キャビネットファイルのファイルが大きすぎます。";
        return result;
    }
    const std::string library = paths.Get(PathKind::SkinLibraryFolder);
    if (!EnsureFolder(library, true) || !IsRealFolder(library) || !IsInsideDataRoot(paths.Root(), library)) {
        result.error = "スキンのフォルダに書き込めません。";
        return result;
    }
    for (const std::string& folder : folders) {
        if (EntryExists(library + folder) && !IsRealFolder(library + folder)) {
            result.error = "スキンのフォルダがフォルダではありません。\r\n" + folder;
            return result;
        }
    }
    const std::string staging = MakeStagingFolder(library);
    if (staging.empty()) {
        result.error = "スキンのフォルダに書き込めません。";
        return result;
    }
    bool complete = true;
    for (const std::string& folder : folders) complete = complete && ::mkdir((staging + folder).c_str(), 0700) == 0;
    for (std::size_t i = 0; complete && i < names.size(); ++i) {
        const std::string target = staging + names[i].folder + "/" + names[i].file;
        // The same name twice: the later copy replaces the earlier, as extracting would.
        ::unlink(target.c_str());
        complete = reader.Extract(i, target, result.error) && IsPlainFile(target);
        if (complete && FileSizeOf(target) != static_cast<std::int64_t>(entries[i].size)) {
            result.error = "キャビネットファイルが壊れています。";
            complete = false;
        }
    }
    if (complete) {
        for (const std::string& folder : folders) {
            if (!MoveIntoLibrary(staging + folder, library + folder)) {
                result.error = "スキンのフォルダに書き込めません。\r\n" + folder;
                complete = false;
                break;
            }
            result.folders.push_back(folder);
        }
    }
    DeleteTree(paths.Root(), staging, false);
    result.installed = complete;
    return result;
}

}  // namespace nubra

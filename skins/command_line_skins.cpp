#include "skins/command_line_skins.h"

#include "platform/file_ops.h"
#include "skins/skin_cabinet.h"
#include "skins/skin_file_copy.h"
#include "skins/skin_parts.h"

namespace nubra {
namespace {

std::string LastElement(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsCabinetName(const std::string& name) {
    if (name.size() <= 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".cab";
}

// A skin folder: its files copied into the library folder of the same name.
bool CopySkinFolder(const std::string& source, const std::string& name, const DataPaths& paths) {
    const std::string library = paths.Get(PathKind::SkinLibraryFolder);
    const std::string target = library + name + "/";
    if (!IsRealFolder(source) || !EnsureFolder(library, true)) return false;
    if (EntryExists(target) && !IsRealFolder(target)) return false;
    if (!IsInsideDataRoot(paths.Root(), target) || !EnsureFolder(target, true)) return false;
    return CopyTree(source, target);
}

}  // namespace

std::vector<CommandLineSkin> InstallCommandLineSkins(const std::vector<std::string>& arguments, const DataPaths& paths,
                                                     const CabinetReaderFactory& makeReader) {
    std::vector<CommandLineSkin> results;
    for (const std::string& argument : arguments) {
        CommandLineSkin item;
        item.name = LastElement(argument);
        if (item.name.find('.') != std::string::npos) {
            if (!IsCabinetName(item.name)) continue;
            const std::unique_ptr<CabinetReader> reader = makeReader();
            const CabinetInstall install = ExtractSkinCabinet(*reader, argument, paths);
            item.installed = install.installed;
            item.error = install.error;
        } else {
            if (item.name == "/" || PartOfFolderName(item.name) < 0) continue;
            item.installed = CopySkinFolder(argument, item.name, paths);
        }
        results.push_back(std::move(item));
    }
    return results;
}

}  // namespace nubra

#include "shell/ui/standard_skin_install.h"

#include <filesystem>
#include <string>

#include "display/skin_files.h"
#include "platform/file_ops.h"

namespace nubra {
namespace {

// Missing, or older than the one this program ships: as an installer of a newer version
// would, the shipped file replaces it.
bool NeedsCopy(const std::string& shipped, const std::string& installed) {
    std::error_code error;
    if (!FileExists(installed)) return true;
    const auto shippedTime = std::filesystem::last_write_time(shipped, error);
    if (error) return false;
    const auto installedTime = std::filesystem::last_write_time(installed, error);
    return !error && shippedTime > installedTime;
}

bool InstallFile(const std::string& shipped, const std::string& installed) {
    return !NeedsCopy(shipped, installed) || CopyFileReplacing(shipped, installed);
}

}  // namespace

bool InstallStandardSkin(const DataPaths& paths) {
    const std::string shipped = SharedFilesFolder(paths.ProgramFolder()) + "skin/Default/";
    const std::string target = paths.Get(PathKind::DefaultSkinFolder);
    EnsureFolder(target, true);
    bool complete = true;
    for (std::string_view name : skin::kBitmapFiles) {
        const std::string file(name);
        complete = InstallFile(shipped + file, target + file) && complete;
    }
    for (std::string_view name : {skin::kOptionFile, skin::kNoImageFile, skin::kPreviewFile}) {
        const std::string file(name);
        InstallFile(shipped + file, target + file);
    }
    return complete;
}

}  // namespace nubra

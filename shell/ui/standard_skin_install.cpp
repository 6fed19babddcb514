#include "shell/ui/standard_skin_install.h"

#include <string>

#include "display/skin_files.h"
#include "platform/file_ops.h"

namespace nubra {

bool InstallStandardSkin(const DataPaths& paths) {
    const std::string shipped = SharedFilesFolder(paths.ProgramFolder()) + "skin/Default/";
    const std::string target = paths.Get(PathKind::DefaultSkinFolder);
    EnsureFolder(target, true);
    bool complete = true;
    for (std::string_view name : skin::kBitmapFiles) {
        const std::string file(name);
        if (FileExists(target + file)) continue;
        complete = CopyFileReplacing(shipped + file, target + file) && complete;
    }
    for (std::string_view name : {skin::kOptionFile, skin::kNoImageFile, skin::kPreviewFile}) {
        const std::string file(name);
        if (!FileExists(target + file)) CopyFileReplacing(shipped + file, target + file);
    }
    return complete;
}

}  // namespace nubra

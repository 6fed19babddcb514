#include "skins/standard_skin_copy.h"

#include <array>

#include "display/skin_files.h"
#include "platform/file_ops.h"
#include "skins/skin_file_copy.h"

namespace nubra {
namespace {

constexpr std::array<std::string_view, 9> kStandardFiles = {
    skin::kBackPanelFile,    skin::kButtonUpFile,   skin::kButtonDownFile,
    skin::kDigitalPanelFile, skin::kDigitalNumberFile, skin::kDigitalMarkFile,
    skin::kOptionFile,       skin::kPreviewFile,    skin::kNoImageFile,
};

}  // namespace

std::span<const std::string_view> StandardSkinFiles() { return kStandardFiles; }

std::string ShippedStandardSkinFolder(std::string_view programFolder) {
    return SharedFilesFolder(programFolder) + "skin/" + std::string(kDefaultSkinFolderName) + "/";
}

StandardSkinCopy CopyStandardSkin(const std::string& shippedFolder, const DataPaths& paths) {
    const std::string target = paths.Get(PathKind::DefaultSkinFolder);
    EnsureFolder(target, true);
    StandardSkinCopy result;
    result.complete = true;
    // One file after another: at start this runs on the preparation thread while the window
    // waits for the display, and copies on threads of their own cost the process more than the
    // flushes they overlap.
    for (std::string_view name : kStandardFiles) {
        const std::string file(name);
        if (EntryExists(target + file)) continue;
        if (CopySkinFile(shippedFolder + file, target + file, paths.Root())) {
            result.copied.push_back(name);
        } else {
            result.complete = false;
        }
    }
    return result;
}

StandardSkinCopy CopyStandardSkin(const DataPaths& paths) {
    return CopyStandardSkin(ShippedStandardSkinFolder(paths.ProgramFolder()), paths);
}

}  // namespace nubra

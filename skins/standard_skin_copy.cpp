#include "skins/standard_skin_copy.h"

#include <array>
#include <thread>
#include <vector>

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
    enum class Outcome { Present, Copied, Failed };
    std::array<Outcome, kStandardFiles.size()> outcomes{};
    {
        // Each copy is flushed to the disk before it takes its name; copied side by side, the
        // flushes share the file system's commits instead of waiting for one another.
        std::vector<std::jthread> copies;
        for (std::size_t i = 0; i < kStandardFiles.size(); ++i) {
            const std::string file(kStandardFiles[i]);
            if (EntryExists(target + file)) continue;
            copies.emplace_back([&, i, file] {
                const bool copied = CopySkinFile(shippedFolder + file, target + file, paths.Root());
                outcomes[i] = copied ? Outcome::Copied : Outcome::Failed;
            });
        }
    }
    StandardSkinCopy result;
    result.complete = true;
    for (std::size_t i = 0; i < kStandardFiles.size(); ++i) {
        if (outcomes[i] == Outcome::Copied) result.copied.push_back(kStandardFiles[i]);
        if (outcomes[i] == Outcome::Failed) result.complete = false;
    }
    return result;
}

StandardSkinCopy CopyStandardSkin(const DataPaths& paths) {
    return CopyStandardSkin(ShippedStandardSkinFolder(paths.ProgramFolder()), paths);
}

}  // namespace nubra

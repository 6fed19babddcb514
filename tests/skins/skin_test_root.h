// A private data root for the skin tests, laid out as a start-up makes it, beside a program
// folder whose shipped standard skin the test writes itself. Every skin file holds a text
// naming its folder and file, so a test can tell where a copy came from.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data_paths.h"
#include "settings/data_folder.h"
#include "tests/support/temp_folder.h"

namespace nubra::test {

struct SkinTestRoot {
    SkinTestRoot() { PrepareDataFolder(paths); }

    std::string Folder(PathKind kind) const { return paths.Get(kind); }
    std::string Library(std::string_view name) const {
        return Folder(PathKind::SkinLibraryFolder) + std::string(name) + "/";
    }
    std::string Outside(std::string_view name = {}) const { return tmp.Path("outside/") + std::string(name); }

    TempFolder tmp;
    std::string program = tmp.Path("prefix/bin/");
    // The data root the start-up derives from a private XDG_DATA_HOME.
    DataPaths paths{DataRootFrom(tmp.Path("xdg"), "", program), program};
};

inline std::string Tagged(std::string_view tag, std::string_view file) {
    return std::string(tag) + ":" + std::string(file);
}

// Writes the files into folder, each tagged with tag.
template <typename Files>
void WriteSkinFiles(const std::string& folder, std::string_view tag, const Files& files) {
    for (std::string_view file : files) WriteTestFile(folder + std::string(file), Tagged(tag, file));
}

inline void MakeLink(const std::string& target, const std::string& link) {
    std::filesystem::create_directories(std::filesystem::path(link).parent_path());
    std::filesystem::create_symlink(target, link);
}

inline bool IsLink(const std::string& path) {
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path));
}

}  // namespace nubra::test

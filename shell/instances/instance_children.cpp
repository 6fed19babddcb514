/*
 * Uses the file names in the child folder as the list of children, posts a close request to each,
 * and later empties the folder.
 */
#include "shell/instances/instance_children.h"

#include <string>
#include <string_view>

#include "platform/file_ops.h"
#include "shell/instances/instance_titles.h"

namespace nubra {
namespace {

constexpr std::size_t kExtensionLength = 4;  // ".ini", ".txt"

bool NamesAChildFile(std::string_view name) {
    return name.starts_with(kChildFilePrefix) && name.size() > kExtensionLength;
}

}  // namespace

void CloseChildInstances(const DataPaths& paths, InstancePoster& poster) {
    const std::string childFolder = paths.Get(PathKind::ChildFolder);
    EnsureFolder(childFolder, true);
    for (const std::string& name : ListFileNames(childFolder)) {
        if (!NamesAChildFile(name)) continue;
        // "PID123.ini" gives "PID123". A child that also has a .txt file is asked twice.
        const std::string stem = name.substr(0, name.size() - kExtensionLength);
        if (!poster.Post(ChildWindowTitleOfFileStem(stem), InstanceRequest::Close)) {
            // Only an unreached child's copy goes here; a running child deletes its own at exit.
            DeleteDataFile(paths.Root(), childFolder + stem + ".ini");
        }
    }
}

void EmptyChildFolder(const DataPaths& paths) {
    EmptyFolder(paths.Root(), paths.Get(PathKind::ChildFolder), true);
}

}  // namespace nubra

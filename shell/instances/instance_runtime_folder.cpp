#include "shell/instances/instance_runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace nubra {
namespace {

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Another user could have made the fallback folder first to read or plant our sockets, so
// it is used only when it is a real folder that we own and nobody else can enter.
bool IsPrivateFolderOfOurs(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

std::string TempFallbackFolder() {
    const char* temp = std::getenv("TMPDIR");
    std::string base = (temp != nullptr && temp[0] == '/') ? temp : "/tmp";
    const std::string folder = WithTrailingSlash(base) + "nubra-" + std::to_string(geteuid());
    mkdir(folder.c_str(), 0700);
    return IsPrivateFolderOfOurs(folder) ? WithTrailingSlash(folder) : std::string();
}

}  // namespace

std::string InstanceRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/' && IsFolder(runtime)) {
        return WithTrailingSlash(runtime);
    }
    return TempFallbackFolder();
}

}  // namespace nubra

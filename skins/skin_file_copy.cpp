#include "skins/skin_file_copy.h"

#include <sys/stat.h>

#include "platform/file_ops.h"

namespace nubra {
namespace {

bool LinkStat(std::string path, struct stat& info) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

bool IsPlainFile(const std::string& path) {
    struct stat info {};
    return LinkStat(path, info) && S_ISREG(info.st_mode);
}

bool IsRealFolder(const std::string& path) {
    struct stat info {};
    return LinkStat(path, info) && S_ISDIR(info.st_mode);
}

bool EntryExists(const std::string& path) {
    struct stat info {};
    return LinkStat(path, info);
}

bool CopySkinFile(const std::string& source, const std::string& target, const std::string& dataRoot) {
    if (!IsPlainFile(source) || !IsInsideDataRoot(dataRoot, target)) return false;
    return CopyFileReplacing(source, target);
}

}  // namespace nubra

#include "tape/popup_file.h"

#include <cstdio>

#include "platform/file_ops.h"

namespace nubra {
namespace {

constexpr std::string_view kPrefix = "zp0_";
constexpr std::string_view kSuffix = ".txt";

}  // namespace

std::string PopupFileName(std::int64_t seconds, int left, int top) {
    char edges[32];
    std::snprintf(edges, sizeof edges, "%04d%04d", left, top);
    return std::string(kPrefix) + std::to_string(seconds) + edges + std::string(kSuffix);
}

bool IsPopupFileName(std::string_view name) {
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return false;
    const std::string_view middle = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    for (char c : middle)
        if ((c < '0' || c > '9') && c != '-') return false;
    return true;
}

bool IsHandOffPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || !IsPopupFileName(path.substr(slash + 1))) return false;
    const std::string folder = std::string("/") + std::string(kDataFolderName) + "/" + std::string(kSystemFolderName) +
                               "/" + std::string(kChildFolderName);
    return path.substr(0, slash).ends_with(folder);
}

std::optional<std::string> WritePopupFile(const DataPaths& paths, std::string_view sjisText, std::int64_t seconds,
                                          int left, int top) {
    const std::string folder = paths.Get(PathKind::ChildFolder);
    if (!EnsureFolder(folder, true)) return std::nullopt;
    const std::string path = folder + PopupFileName(seconds, left, top);
    // Written beside and renamed, so a viewer never reads half a text.
    if (!WriteFileAtomically(path, sjisText)) return std::nullopt;
    return path;
}

}  // namespace nubra

#include "popup/popup_core.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_ops.h"
#include "tape/popup_file.h"

namespace nubra {

const IntSetting kPopupFontSizeSetting{"PopUp", "font_size", kPopupDefaultFontSize,
                                       IntRule{.allowed = kPopupFontSizes}};

namespace {

// The file as it was opened, so that only that very file is removed.
struct Opened {
    PopupFile file;
    struct stat info {};
};

Opened ReadRegular(const std::string& path) {
    Opened result;
    // Non-blocking, so a named pipe cannot hold the window back.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.file.status = errno == ENOENT || errno == ENOTDIR ? PopupFileStatus::NoFile : PopupFileStatus::Unreadable;
        return result;
    }
    if (::fstat(fd, &result.info) != 0 || !S_ISREG(result.info.st_mode)) {
        result.file.status = PopupFileStatus::NotAFile;
    } else if (result.info.st_size > kPopupMaxFileBytes) {
        result.file.status = PopupFileStatus::TooLarge;
    } else {
        result.file.status = PopupFileStatus::Loaded;
        char chunk[65536];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                result.file = {PopupFileStatus::Unreadable, {}, false};
                break;
            }
            if (got == 0) break;
            result.file.content.append(chunk, static_cast<std::size_t>(got));
            if (static_cast<std::int64_t>(result.file.content.size()) > kPopupMaxFileBytes) {
                result.file = {PopupFileStatus::TooLarge, {}, false};
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

}  // namespace

PopupFile LoadPopupFile(const std::string& path) {
    if (path.empty()) return {};
    Opened opened = ReadRegular(path);
    if (opened.file.status != PopupFileStatus::Loaded || !IsHandOffPath(path)) return opened.file;
    // The name still stands for the file that was read, and is no link to something else.
    struct stat now {};
    if (::lstat(path.c_str(), &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == opened.info.st_dev &&
        now.st_ino == opened.info.st_ino)
        opened.file.removed = ::unlink(path.c_str()) == 0;
    return opened.file;
}

std::string PopupSettingsPath(const DataPaths& paths) {
    return paths.Get(PathKind::SystemFolder) + std::string(kPopupSettingsFileName);
}

int ReadPopupFontSize(const std::string& settingsPath) {
    SettingsFile settings(settingsPath);
    const auto stored = settings.ReadRawInt(kPopupFontSizeSetting.section, kPopupFontSizeSetting.key);
    const int points = settings.Read(kPopupFontSizeSetting);
    if (stored && *stored != points) StorePopupFontSize(settingsPath, points);
    return points;
}

bool StorePopupFontSize(const std::string& settingsPath, int points) {
    SettingsFile settings(settingsPath);
    settings.Write(kPopupFontSizeSetting, points);
    return settings.Flush();
}

PopupGeometry PopupGeometryFor(int textWidth, int textHeight, int scrollBarWidth, int memoFrame, int buttonHeight) {
    PopupGeometry geometry;
    geometry.memoWidth = std::max(200, textWidth + scrollBarWidth + 5 + memoFrame);
    geometry.memoHeight = std::clamp(textHeight + memoFrame, 100, 770);
    geometry.clientWidth = geometry.memoWidth + 2 * kPopupMemoLeft;
    geometry.clientHeight = kPopupMemoTop + geometry.memoHeight + buttonHeight + 8;
    return geometry;
}

}  // namespace nubra

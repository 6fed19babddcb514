// The popup viewer without windows: reading (and for a hand-off file, removing) the file it
// shows, its font sizes and their settings file shared by every viewer, and the size its
// window takes for a text.
#pragma once

#include <array>
#include <string>

#include "platform/data_paths.h"
#include "settings/settings_file.h"

namespace nubra {

// How the file named on the command line went.
enum class PopupFileStatus {
    Loaded,      // content holds the whole file
    NoFile,      // no path, or nothing at the path: the text is a single blank
    NotAFile,    // a folder, a pipe, a device: nothing is read from it
    Unreadable,  // no permission, or reading failed
    TooLarge,    // more than kPopupMaxFileBytes: a viewer is no place for it
};

inline constexpr std::int64_t kPopupMaxFileBytes = 16 * 1024 * 1024;

struct PopupFile {
    PopupFileStatus status = PopupFileStatus::NoFile;
    std::string content;  // Shift-JIS bytes as stored
    bool removed = false;  // a hand-off file, removed after reading
};

// Reads a regular file whole (binary). A hand-off file of the calculator (IsHandOffPath) that
// is itself a regular file, not a link, is removed once read; nothing else is ever removed.
PopupFile LoadPopupFile(const std::string& path);

inline constexpr std::array<int, 8> kPopupFontSizes = {10, 12, 14, 16, 18, 20, 22, 24};
inline constexpr int kPopupDefaultFontSize = 16;
inline constexpr std::string_view kPopupSettingsFileName = "NubraPopUp.ini";
extern const IntSetting kPopupFontSizeSetting;

// NubraFiles/_sys/NubraPopUp.ini of the data root.
std::string PopupSettingsPath(const DataPaths& paths);

// The font size the next viewer starts with. A stored size that is not one of the menu's is
// replaced by the default, and the default is written back at once.
int ReadPopupFontSize(const std::string& settingsPath);
// Writes the size into the shared file (read again first, so other keys survive), replacing
// it atomically; false when it could not be written.
bool StorePopupFontSize(const std::string& settingsPath, int points);

// The window for a text: the text area fits the measured text (at least 200 wide, 100 to 770
// high) with the scroll bar, a 5-pixel margin and the memo's own frame; the client area adds
// 8 pixels around the memo and the close button below.
struct PopupGeometry {
    int memoWidth = 0;
    int memoHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};
inline constexpr int kPopupMemoTop = 8;
inline constexpr int kPopupMemoLeft = 8;
PopupGeometry PopupGeometryFor(int textWidth, int textHeight, int scrollBarWidth, int memoFrame, int buttonHeight);

}  // namespace nubra

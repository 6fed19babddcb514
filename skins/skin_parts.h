// The five parts a skin is made of, and the set that holds several of them at once: the
// index the chooser's tabs and the clear command use, the prefix that starts a library
// folder's name (and names the part's [Skin] key), and the files each part owns.
#pragma once

#include <span>
#include <string_view>

#include "settings/settings_schema.h"

namespace nubra {

inline constexpr int kSetPart = 0;
inline constexpr int kBackgroundPart = 1;
inline constexpr int kButtonsPart = 2;
inline constexpr int kPanelPart = 3;
inline constexpr int kDigitsPart = 4;
inline constexpr int kMarksPart = 5;
inline constexpr int kSkinPartCount = 6;

struct SkinPart {
    int index;
    std::string_view prefix;     // "SET_", "PNL_", ... : folder names and the [Skin] key
    std::string_view caption;    // the chooser's tab (Shift-JIS)
    const TextSetting* setting;  // the display name of the skin applied for the part
};

// In index order, which is also the chooser's tab order.
std::span<const SkinPart> SkinParts();

// The part a skin bitmap belongs to (both key sheets belong to the buttons); -1 for any
// other file name.
int PartOfFile(std::string_view fileName);

// The part whose prefix starts the name; -1 when none does.
int PartOfFolderName(std::string_view folderName);

}  // namespace nubra

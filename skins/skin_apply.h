// Applying a skin folder to the calculator window: the file work and the settings of each
// mode done here, and what the window must then load and recompose returned as a plan. The
// window carries the plan out with the display library: each load with LoadSkinBitmap over
// the picture PictureForFile names, then the LCD geometry, the composed panel, the keypad
// faces, the pressed-key compositing, the label colours and the repaint.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_paths.h"
#include "settings/settings_file.h"
#include "skins/skin_parts.h"

namespace nubra {

enum class SkinApplyMode : int {
    RestoreAtStart = 1,  // the current skin folder, at the window's first show
    Standard = 2,        // the default skin folder
    Custom = 3,          // the current skin folder again (key navigation switched off)
    Library = 4,         // a skin of the library: its files become the current skin's
    ClearAll = 5,        // back to the default skin folder, every part's name cleared
};

// One bitmap to load over the window's picture of that file name; later loads layer over
// earlier ones.
struct SkinPictureLoad {
    std::string_view file;
    std::string path;

    bool operator==(const SkinPictureLoad&) const = default;
};

struct SkinApplyPlan {
    // A library folder that lies outside the library or is a link: nothing was done and the
    // window keeps its pictures.
    bool refused = false;
    std::vector<SkinPictureLoad> loads;
    // The pressed sheet is laid over the background key by key after the loads.
    bool composePressedKeys = false;
    // The LCD panel file whose marker pixel decides the label colours; empty: all black.
    std::string labelPanel;
    // Besides the repaint: the key navigation names and the LCD's number and marks again.
    bool redrawNavigationAndDisplay = false;
    // The window's CustumSkinType from now on (kept in memory, saved when the chooser closes).
    int customSkinType = 0;
    // The parts whose files were copied into the current skin folder, by part index.
    std::array<bool, kSkinPartCount> appliedParts{};
};

// Does the mode's file work on the current skin folder (creating it when missing) and its
// [Skin] settings in memory, and returns what the window must show. folder ends in '/'.
SkinApplyPlan ApplySkinFolder(const DataPaths& paths, SettingsFile& settings, const std::string& folder,
                              SkinApplyMode mode);

// The folder each mode applies but the library one: the current skin folder for modes 1
// and 3, the default skin folder for modes 2 and 5.
std::string SkinFolderFor(const DataPaths& paths, SkinApplyMode mode);

}  // namespace nubra

// The standard skin as the program ships it (<program folder>/../share/nubra/skin/Default/),
// copied into the data tree's default skin folder at start: the installer's job, done the
// first time the calculator runs, and again for any file the user has lost since.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_paths.h"

namespace nubra {

// The shipped files the default skin folder holds: the six bitmaps, option.ini, the preview
// and the chooser's picture for skins without one.
std::span<const std::string_view> StandardSkinFiles();

// The shipped folder of the standard skin for a program folder.
std::string ShippedStandardSkinFolder(std::string_view programFolder);

struct StandardSkinCopy {
    std::vector<std::string_view> copied;  // the files copied by this call
    bool complete = false;                 // every file present in the default folder afterwards
};

// Creates the default skin folder when missing and copies each standard file it lacks from
// the shipped folder. A file already there (or a link in its place) is never replaced;
// shipped links are not followed; nothing is written outside the data root.
StandardSkinCopy CopyStandardSkin(const std::string& shippedFolder, const DataPaths& paths);
// The same from the running program's shipped folder: the start-up step right after the
// data folder is prepared.
StandardSkinCopy CopyStandardSkin(const DataPaths& paths);

}  // namespace nubra

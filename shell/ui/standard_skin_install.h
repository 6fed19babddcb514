// The standard skin as the program ships it, copied into the data folder's default skin
// folder at start wherever a file is missing there or older than the shipped one.
#pragma once

#include "platform/data_paths.h"

namespace nubra {

// Returns whether every shipped file is present in the default skin folder afterwards.
bool InstallStandardSkin(const DataPaths& paths);

}  // namespace nubra

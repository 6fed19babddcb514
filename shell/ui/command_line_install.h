// The start-up step for skins named on the command line: installs them into the skin library
// and shows one message per item, before any calculator window or instance lock exists.
#pragma once

#include "platform/data_paths.h"

namespace nubra {

// Installs every argument and shows its message; once ended is set (the program was asked to
// end from outside), no further message is shown.
// A running main instance is told that skins were installed, so its open chooser lists them.
void InstallSkinsFromCommandLine(int argc, char* argv[], const DataPaths& paths, const bool& ended);

// Posts the notice to the main instance of this user, if one answers.
void TellMainInstanceSkinsChanged();

}  // namespace nubra

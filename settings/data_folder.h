// The per-user data tree at start: the folders and empty files every later step relies on,
// and the one-time move of an older tree that was kept beside the program.
#pragma once

#include <string_view>

#include "platform/data_paths.h"

namespace nubra {

// The version recorded in _appdata.ini when the migration has run.
inline constexpr std::string_view kProgramVersion = "3.89.02";

// Creates, each only when missing: the data root, NubraFiles, NubraFiles/_sys and
// NubraFiles/Skin, and the empty files _appdata.ini and Nubra.ini. Failures are silent: later
// reads then see defaults. Returns whether everything exists afterwards.
bool PrepareDataFolder(const DataPaths& paths);

// Copies an older tree found at <program folder>/NubraFiles/ into the data root (its settings
// file and log replace the new ones; its applied skin and skin library are copied), then marks
// the migration as done in _appdata.ini with the program version. Runs whatever the marker
// says; RunMigrationOnce is the guarded form.
void MigrateOldDataFolder(const DataPaths& paths, std::string_view version);

// Runs the migration when _appdata.ini does not yet say it ran. Returns whether it ran.
bool RunMigrationOnce(const DataPaths& paths, std::string_view version);

}  // namespace nubra

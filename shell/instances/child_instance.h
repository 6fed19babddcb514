// A child instance's own files: set up at its first activation from the main instance's
// settings, and deleted at its exit. A child saves nothing; the main instance's files are
// never touched here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data_paths.h"

namespace nubra {

// What the child set-up needs of the settings object the main window owns.
class ChildSettingsSwitch {
public:
    virtual ~ChildSettingsSwitch() = default;
    // Writes the in-memory settings back to the file they were read from (the main file).
    virtual void Flush() = 0;
    // Drops the open file and reads the settings from path from now on.
    virtual void ReopenOn(const std::string& path) = 0;
};

// The file steps of the child set-up, in order: flush the settings (still the main file),
// take pid as ChildPid, copy the main settings over PID<pid>.ini, reopen the settings on the
// copy, create the child's applied-skin folder. When the copy fails the child reopens on the
// missing file and runs on defaults. Title, menus and the open-window list are the window's.
void SetUpChildFiles(DataPaths& paths, std::uint32_t pid, ChildSettingsSwitch& settings);

// A child's exit: deletes its settings copy, its formula text and its applied-skin folder.
void DeleteChildFiles(const DataPaths& paths);

}  // namespace nubra

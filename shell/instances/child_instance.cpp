/*
 * Gives a child instance its own copy of the settings and a skin folder, and removes these and its
 * formula text at exit.
 */
#include "shell/instances/child_instance.h"

#include "platform/file_ops.h"

namespace nubra {

void SetUpChildFiles(DataPaths& paths, std::uint32_t pid, ChildSettingsSwitch& settings) {
    settings.Flush();
    // From here on paths answers with the child's files, so the flush has to come first.
    paths.SetInstanceRole(false, pid);
    const std::string childSettings = paths.Get(PathKind::SettingsFile);
    // The true asks for the main instance's file despite the child role.
    CopyFileReplacing(paths.Get(PathKind::SettingsFile, true), childSettings);
    settings.ReopenOn(childSettings);
    EnsureFolder(paths.Get(PathKind::CurrentSkinFolder), true);
}

void DeleteChildFiles(const DataPaths& paths) {
    DeleteDataFile(paths.Root(), paths.Get(PathKind::SettingsFile));
    DeleteDataFile(paths.Root(), paths.Get(PathKind::FormulaTextFile));
    DeleteTree(paths.Root(), paths.Get(PathKind::CurrentSkinFolder), false);
}

}  // namespace nubra

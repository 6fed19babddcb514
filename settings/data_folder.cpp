#include "settings/data_folder.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/file_ops.h"
#include "settings/settings_file.h"

namespace nubra {

bool PrepareDataFolder(const DataPaths& paths) {
    // The desktop's data folder itself may not exist yet on a fresh account.
    std::error_code ignored;
    std::filesystem::create_directories(paths.Root(), ignored);
    bool complete = FolderExists(paths.Root());
    for (PathKind folder : {PathKind::DataFolder, PathKind::SystemFolder, PathKind::OldSkinFolder})
        complete = EnsureFolder(paths.Get(folder), true) && complete;
    // No child decision exists yet, so this is the main settings file.
    for (PathKind file : {PathKind::AppDataFile, PathKind::SettingsFile})
        complete = EnsureFile(paths.Get(file, true), true) && complete;
    return complete;
}

void MigrateOldDataFolder(const DataPaths& instancePaths, std::string_view version) {
    // The old tree always becomes the main instance's, whichever instance happens to run this.
    DataPaths paths = instancePaths;
    paths.SetInstanceRole(true, 0);
    const std::string old = paths.Get(PathKind::ProgramFolder) + std::string(kDataFolderName) + "/";
    // The fallback root is the program folder itself: the old tree is then already in place.
    const bool oldTreeElsewhere = old != paths.Get(PathKind::DataFolder);
    if (oldTreeElsewhere && FolderExists(old)) {
        for (PathKind folder : {PathKind::DataFolder, PathKind::SystemFolder, PathKind::CurrentSkinFolder,
                                PathKind::OldSkinFolder, PathKind::SkinLibraryFolder})
            EnsureFolder(paths.Get(folder), true);
        const std::string oldSystem = old + std::string(kSystemFolderName) + "/";
        if (FileExists(oldSystem + std::string(kMainSettingsFileName)))
            CopyFileReplacing(oldSystem + std::string(kMainSettingsFileName), paths.Get(PathKind::SettingsFile));
        if (FileExists(oldSystem + std::string(kTapeLogFileName)))
            CopyFileReplacing(oldSystem + std::string(kTapeLogFileName), paths.Get(PathKind::TapeLogFile));
        CopyTree(oldSystem + std::string(kCustomSkinFolderName) + "/", paths.Get(PathKind::CurrentSkinFolder));
        CopyTree(old + std::string(kSkinFolderName) + "/", paths.Get(PathKind::OldSkinFolder));
    }
    SettingsFile marker(paths.Get(PathKind::AppDataFile));
    marker.Write(settings::kMigrationDone, true);
    marker.Write(settings::kMigrationVersion, version);
    marker.Flush();
}

bool RunMigrationOnce(const DataPaths& paths, std::string_view version) {
    const SettingsFile marker(paths.Get(PathKind::AppDataFile));
    if (marker.Read(settings::kMigrationDone)) return false;
    MigrateOldDataFolder(paths, version);
    return true;
}

}  // namespace nubra

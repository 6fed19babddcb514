/*
 * Takes the lock before anything else, because its outcome fixes the role; a failed post to the
 * main instance does not change that role.
 */
#include "shell/instances/instance_role.h"

#include "shell/instances/instance_titles.h"

namespace nubra {

bool DecideInstanceRole(DataPaths& paths, InstanceLock& lock, const std::string& runtimeFolder,
                        InstancePoster& poster) {
    const bool isMain = lock.Acquire(runtimeFolder) != LockOutcome::HeldByAnother;
    paths.SetInstanceRole(isMain, 0);
    if (!isMain) poster.Post(kMainWindowTitle, InstanceRequest::RestoreFromTray);
    return isMain;
}

}  // namespace nubra

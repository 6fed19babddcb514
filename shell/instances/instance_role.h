// The decision, early at start, whether this process is the main instance or a child.
#pragma once

#include <string>

#include "platform/data_paths.h"
#include "shell/instances/instance_lock.h"
#include "shell/instances/instance_poster.h"

namespace nubra {

// Takes the instance lock and records the role in paths. When a main instance holds the
// lock, this process goes on as a child and asks the main instance to come back from the
// tray; the main instance acts on that only while it is hidden. When the lock cannot be had
// at all, the process runs as main instance. Returns whether it is the main instance.
bool DecideInstanceRole(DataPaths& paths, InstanceLock& lock, const std::string& runtimeFolder,
                        InstancePoster& poster);

}  // namespace nubra

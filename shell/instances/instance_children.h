// The main instance's side of its children, at its exit.
#pragma once

#include "platform/data_paths.h"
#include "shell/instances/instance_poster.h"

namespace nubra {

// Asks every child instance that still runs to close, and deletes the settings copy of each
// child that no longer runs. The children are found through the files "PID…" in the child
// folder: each name without its four-character extension completes a child's title.
void CloseChildInstances(const DataPaths& paths, InstancePoster& poster);

// The last exit step of the main instance: the child folder is emptied (and created when
// missing), so files of children that have not finished closing, or crashed, go as well.
void EmptyChildFolder(const DataPaths& paths);

}  // namespace nubra

// The folder where the processes of one user meet: the instance lock file and the local
// sockets of every running instance. $XDG_RUNTIME_DIR when the session provides one,
// otherwise a folder of our own in the temp folder that only this user can enter.
#pragma once

#include <string>

namespace nubra {

// The folder with a trailing "/", created when it is the temp fallback; empty when no folder
// fit for private files can be had (the temp fallback exists but is not ours, is a link, or
// is open to other users).
std::string InstanceRuntimeFolder();

}  // namespace nubra

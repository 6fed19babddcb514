// Whether the process at the other end of a local socket runs as the same user as this one.
// The instance sockets live in a folder only this user can enter; the check keeps a request
// from anyone else out even where that folder is shared by mistake.
#pragma once

namespace nubra {

bool PeerIsSameUser(int socketDescriptor);

}  // namespace nubra

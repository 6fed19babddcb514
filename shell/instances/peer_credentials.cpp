/*
 * Compares the user id the kernel reports for the peer with our effective one; a failed query
 * counts as another user.
 */
#include "shell/instances/peer_credentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace nubra {

bool PeerIsSameUser(int socketDescriptor) {
    struct ucred credentials {};
    socklen_t size = sizeof(credentials);
    if (getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        return false;
    }
    return credentials.uid == geteuid();
}

}  // namespace nubra

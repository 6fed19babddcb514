#include "shell/instances/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace nubra {

std::string InstanceLockPath(const std::string& folder) {
    return folder + kInstanceLockName + ".lock";
}

InstanceLock::~InstanceLock() { Release(); }

LockOutcome InstanceLock::Acquire(const std::string& folder) {
    Release();
    if (folder.empty()) return LockOutcome::Unavailable;
    // Close-on-exec: a popup viewer or updater started by the main instance must not inherit
    // the lock and keep it after the main instance has ended. No following of a planted link.
    const int fd =
        open(InstanceLockPath(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return LockOutcome::Unavailable;
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_fd = fd;
        return LockOutcome::Acquired;
    }
    const bool busy = errno == EWOULDBLOCK;
    close(fd);
    return busy ? LockOutcome::HeldByAnother : LockOutcome::Unavailable;
}

void InstanceLock::Release() {
    if (m_fd < 0) return;
    flock(m_fd, LOCK_UN);
    close(m_fd);
    m_fd = -1;
}

}  // namespace nubra

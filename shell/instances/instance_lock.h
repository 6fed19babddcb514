// The instance lock "Ostrel_NUBRA": an exclusive lock on the file Ostrel_NUBRA.lock in the
// instance runtime folder. The first process to take it is the main instance and holds it
// for its whole life; the kernel releases it when that process ends, even by a crash, so a
// process started afterwards becomes the new main instance.
#pragma once

#include <string>

namespace nubra {

inline constexpr const char* kInstanceLockName = "Ostrel_NUBRA";

enum class LockOutcome {
    Acquired,       // no main instance runs: this process is it
    HeldByAnother,  // a main instance runs
    Unavailable,    // the lock file could not be opened; the caller runs as main instance
};

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Tries once, without waiting. folder is the runtime folder with its trailing "/".
    LockOutcome Acquire(const std::string& folder);
    bool Held() const { return m_fd >= 0; }
    void Release();

private:
    int m_fd = -1;
};

std::string InstanceLockPath(const std::string& folder);

}  // namespace nubra

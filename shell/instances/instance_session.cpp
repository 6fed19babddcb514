/*
 * Ties the lock, the poster and the listener of one process together and passes on what the
 * listener receives as its own signal.
 */
#include "shell/instances/instance_session.h"

#include <unistd.h>

#include "shell/instances/instance_children.h"
#include "shell/instances/instance_role.h"
#include "shell/instances/instance_titles.h"

namespace nubra {

// The poster and listener read the member, not the moved-from argument; this relies on
// m_runtimeFolder being declared before them.
InstanceSession::InstanceSession(std::string runtimeFolder, QObject* parent)
    : QObject(parent),
      m_runtimeFolder(std::move(runtimeFolder)),
      m_poster(m_runtimeFolder),
      m_listener(m_runtimeFolder) {
    connect(&m_listener, &InstanceListener::requestReceived, this,
            &InstanceSession::requestReceived);
}

bool InstanceSession::Begin(DataPaths& paths) {
    const bool isMain = DecideInstanceRole(paths, m_lock, m_runtimeFolder, m_poster);
    if (isMain) m_listener.Listen(kMainWindowTitle);
    return isMain;
}

void InstanceSession::BecomeChild(DataPaths& paths, ChildSettingsSwitch& settings) {
    SetUpChildFiles(paths, static_cast<std::uint32_t>(getpid()), settings);
    m_listener.Listen(ChildWindowTitle(paths.ChildPid()));
}

bool InstanceSession::AskMainInstance(InstanceRequest request) {
    return m_poster.Post(kMainWindowTitle, request);
}

void InstanceSession::CloseChildren(const DataPaths& paths) {
    CloseChildInstances(paths, m_poster);
}

void InstanceSession::End() {
    // Answering ends while the lock is still held, so a successor cannot become main while this
    // process still listens under the main title.
    m_listener.Stop();
    m_lock.Release();
}

}  // namespace nubra

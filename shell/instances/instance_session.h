// One process's part among the instances, from the role decision to the end of the message
// loop. The calculator's start-up and exit call it in this order:
//
//   1. PrepareDataFolder                   the data root and tree
//   2. installing command-line skins       with arguments the process ends here, unlocked
//   3. session.Begin(paths)                main or child; the main instance answers as "Nubra"
//   4. the application title, the main window, the message loop
//      first activation, LoadSettings:     in a child, session.BecomeChild(paths, settings)
//      a child's MoveToCenter:             session.AskMainInstance(MoveToCornerAndRestore)
//      exit, SaveSettings:                 in the main instance, session.CloseChildren(paths)
//                                          (a child deletes its files: DeleteChildFiles)
//   5. after the message loop:             session.End()
//
// Requests from other instances arrive as requestReceived on the main window's thread.
#pragma once

#include <QObject>
#include <string>

#include "platform/data_paths.h"
#include "shell/instances/child_instance.h"
#include "shell/instances/instance_channel.h"
#include "shell/instances/instance_lock.h"
#include "shell/instances/instance_message.h"

namespace nubra {

class InstanceSession : public QObject {
    Q_OBJECT

public:
    // runtimeFolder: where the lock and the sockets live (InstanceRuntimeFolder()).
    explicit InstanceSession(std::string runtimeFolder, QObject* parent = nullptr);

    // Decides the role (recorded in paths) and, in the main instance, starts answering under
    // the main title. Returns whether this process is the main instance.
    bool Begin(DataPaths& paths);
    // The child set-up's files with this process's id, then answering under the child's title.
    void BecomeChild(DataPaths& paths, ChildSettingsSwitch& settings);
    // False when no main instance answers.
    bool AskMainInstance(InstanceRequest request);
    // The main instance's exit step: running children are asked to close, gone ones forgotten.
    void CloseChildren(const DataPaths& paths);
    // Stops answering and releases the lock, so the next process to start is the main one.
    void End();
    // Whether other instances can reach this one now.
    bool IsAnswering() const { return m_listener.IsListening(); }

signals:
    void requestReceived(nubra::InstanceRequest request);

private:
    std::string m_runtimeFolder;
    InstanceLock m_lock;
    LocalSocketPoster m_poster;
    InstanceListener m_listener;
};

}  // namespace nubra

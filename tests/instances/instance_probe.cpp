// A stand-in for the calculator in the instance tests: it goes through the instance steps of
// the start-up and exit in the calculator's order, with stdout lines in place of windows.
//
// Lines written: "role main|child", "pid <n>", "listening", "request restore|move|close|skins",
// "posted move <1|0>", "exit". Lines read from stdin: "move" (a child asks the main instance
// to come to the corner), "exit" (close the main window).
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <iostream>
#include <optional>
#include <string>

#include "platform/data_paths.h"
#include "shell/instances/child_instance.h"
#include "shell/instances/instance_children.h"
#include "shell/instances/instance_runtime_folder.h"
#include "shell/instances/instance_session.h"

namespace {

void Say(const std::string& line) { std::cout << line << std::endl; }

const char* NameOf(nubra::InstanceRequest request) {
    switch (request) {
        case nubra::InstanceRequest::RestoreFromTray:
            return "restore";
        case nubra::InstanceRequest::MoveToCornerAndRestore:
            return "move";
        case nubra::InstanceRequest::Close:
            return "close";
        case nubra::InstanceRequest::SkinLibraryChanged:
            return "skins";
    }
    return "?";
}

// The settings object is not the point here: the child set-up only has to flush it and
// switch it to the copy.
class SettingsStandIn final : public nubra::ChildSettingsSwitch {
public:
    void Flush() override {}
    void ReopenOn(const std::string& path) override { Say("settings " + path); }
};

class Probe {
public:
    Probe()
        : m_paths(nubra::DataPaths::FromEnvironment()), m_session(nubra::InstanceRuntimeFolder()) {}

    // The start-up up to the first activation of the main window.
    void Start() {
        QObject::connect(&m_session, &nubra::InstanceSession::requestReceived,
                         [this](nubra::InstanceRequest request) { OnRequest(request); });
        const bool isMain = m_session.Begin(m_paths);
        Say(isMain ? "role main" : "role child");
        Say("pid " + std::to_string(getpid()));
        if (!isMain) {
            SettingsStandIn settings;
            m_session.BecomeChild(m_paths, settings);
        }
        Say(m_session.IsAnswering() ? "listening" : "not listening");
    }

    void OnCommand(const std::string& command) {
        if (command == "move") {
            const bool posted =
                m_session.AskMainInstance(nubra::InstanceRequest::MoveToCornerAndRestore);
            Say(std::string("posted move ") + (posted ? "1" : "0"));
        } else if (command == "exit") {
            Exit();
        }
    }

private:
    void OnRequest(nubra::InstanceRequest request) {
        Say(std::string("request ") + NameOf(request));
        if (request == nubra::InstanceRequest::Close) Exit();
    }

    // The exit steps on files, in the order the main window's destruction runs them, then
    // the end of the message loop.
    void Exit() {
        if (m_paths.IsMainInstance()) {
            m_session.CloseChildren(m_paths);
            nubra::EmptyChildFolder(m_paths);
        } else {
            nubra::DeleteChildFiles(m_paths);
        }
        m_session.End();
        Say("exit");
        QCoreApplication::quit();
    }

    nubra::DataPaths m_paths;
    nubra::InstanceSession m_session;
};

// Empty at the end of the input.
std::optional<std::string> ReadLineFromStdin() {
    std::string line;
    char c = 0;
    ssize_t count = 0;
    while ((count = read(STDIN_FILENO, &c, 1)) == 1 && c != '\n') line += c;
    if (count <= 0 && line.empty()) return std::nullopt;
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    Probe probe;
    probe.Start();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&probe, &input] {
        const auto line = ReadLineFromStdin();
        if (line) {
            probe.OnCommand(*line);
        } else {
            input.setEnabled(false);
        }
    });
    return QCoreApplication::exec();
}

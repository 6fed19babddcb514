// The calculator as the window benchmarks time it: shown with its real menus on a private
// data folder, the secondary windows of the benchmark plugged in, no message box in the way.
#pragma once

#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>

#include "dialogs/question_sink.h"
#include "engine/engine_listener.h"
#include "settings/data_folder.h"
#include "shell/menus/calculator_menus.h"
#include "shell/ui/main_window.h"
#include "skins/standard_skin_copy.h"

namespace nubra::bench {

// Every question is answered No; messages are dropped.
class SilentQuestions : public QuestionSink, public MessageSink {
public:
    bool AskYesNo(std::string_view) override { return false; }
    void ShowMessage(std::string_view) override {}
};

struct ShownProgram {
    using Plug = std::function<void(CalculatorMenus&, TfrmMain&)>;

    explicit ShownProgram(const Plug& plug) : paths(home.path().toStdString() + "/Nubra/", RunningProgramFolder()) {
        PrepareDataFolder(paths);
        skinCopied = CopyStandardSkin(paths).complete;
        state = std::make_unique<ProgramState>(paths, nullptr);
        window = std::make_unique<TfrmMain>(*state);
        window->SetQuestionSink(&questions);
        window->SetMessageSink(&questions);
        menus = &InstallCalculatorMenus(*window);
        plug(*menus, *window);
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get()) && skinCopied;
        window->FinishStartup();
    }
    ~ShownProgram() {
        state->RunExitSteps();
        window.reset();
        state.reset();
    }

    QTemporaryDir home;
    DataPaths paths;
    SilentQuestions questions;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<TfrmMain> window;
    CalculatorMenus* menus = nullptr;
    bool skinCopied = false;
    bool exposed = false;  // shown, with the standard skin
};

inline long ResidentBytes() {
    long size = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2) resident = 0;
    std::fclose(statm);
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace nubra::bench

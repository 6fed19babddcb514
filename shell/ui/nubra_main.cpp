// The nubra program: the start-up steps in their order, the calculator window, the message
// loop, and the instance lock released at the very end.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "shell/data_folder.h"
#include "shell/instance_runtime_folder.h"
#include "shell/instance_session.h"
#include "shell/menus/calculator_menus.h"
#include "shell/ui/font_substitutions.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_state.h"
#include "skins/standard_skin_copy.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Nubra"_qs);
    nubra::InstallFontSubstitutions();

    nubra::DataPaths paths = nubra::DataPaths::FromEnvironment();
    nubra::PrepareDataFolder(paths);
    nubra::CopyStandardSkin(paths);
    // Skin packages named on the command line are installed by the skin installer; until it
    // exists the calculator starts as if it had no arguments.
    if (argc > 1) std::fputs("nubra: skin packages on the command line are not installed by this version\n", stderr);

    nubra::InstanceSession session(nubra::InstanceRuntimeFolder());
    session.Begin(paths);
    int result = 0;
    {
        // The state first: the stored settings reach the engine before any window listens.
        nubra::ProgramState state(paths, &session);
        auto window = std::make_unique<nubra::TfrmMain>(state);
        nubra::InstallCalculatorMenus(*window);
        window->show();
        result = QApplication::exec();
        state.RunExitSteps();
    }
    session.End();
    return result;
}

// The nubra program: the start-up steps in their order, the calculator window, the message
// loop, and the instance lock released at the very end. However the program ends (its own
// quit, a signal, the end of the desktop session) the exit steps run once.
#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <memory>
#include <optional>

#include "platform/display_connection.h"
#include "platform/termination_signals.h"

#include "shell/instances/instance_runtime_folder.h"
#include "shell/big_panel/big_panel_plug.h"
#include "shell/formula_window/formula_window_plug.h"
#include "shell/tax_window/tax_window_plug.h"
#include "shell/about_window/version_window_plug.h"
#include "shell/key_window/key_window_plug.h"
#include "update/update_window_plug.h"
#include "shell/instances/instance_session.h"
#include "shell/menus/calculator_menus.h"
#include "shell/log_window/log_window_plug.h"
#include "shell/skin_window/skin_window_plug.h"
#include "shell/tape_window/tape_window_plug.h"
#include "shell/ui/command_line_install.h"
#include "shell/ui/after_first_paint.h"
#include "shell/ui/data_folder_preparation.h"
#include "shell/ui/extension_icon_style.h"
#include "shell/ui/font_substitutions.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_state.h"
#include "shell/ui/warm_up.h"

int main(int argc, char* argv[]) {
    // A signal during start-up is kept until the exit steps can run.
    nubra::TerminationSignals::CatchEarly();
    nubra::DataFolderPreparation preparation;
    std::optional<nubra::DisplayConnectionGuard> displayGuard(std::in_place, "nubra");
    QApplication app(argc, argv);
    displayGuard.reset();
    // Before anything asks for a font: the preparation thread reads the font configuration.
    nubra::DataPaths& paths = preparation.Paths();
    nubra::TerminationSignals endSignals;
    QCoreApplication::setApplicationName(u"Nubra"_qs);
    // The desktop matches the windows to the installed entry nubra.desktop and takes its icon.
    QGuiApplication::setDesktopFileName(u"nubra"_qs);
    nubra::InstallFontSubstitutions();
    auto* style = nubra::ExtensionIconStyle::InstallOverCurrentStyle();

    // Skin packages and folders named on the command line: installed, and the program ends
    // without a window; a signal closes the open message and shows no further one.
    if (argc > 1) {
        bool ended = false;
        QObject::connect(&endSignals, &nubra::TerminationSignals::terminationRequested, &app, [&ended] {
            ended = true;
            QCoreApplication::exit(0);
        });
        endSignals.Listen();
        nubra::InstallSkinsFromCommandLine(argc, argv, paths, ended);
        return 0;
    }

    // These end before the application object: declared after it.
    const nubra::WarmUpThread menuBarFont =
        nubra::MeasureTextAhead(QApplication::font("QMenuBar"), nubra::MenuBarText());
    const nubra::WarmUpThread sessionBus = nubra::ConnectSessionBusAhead();
    nubra::InstanceSession session(nubra::InstanceRuntimeFolder());
    session.Begin(paths);
    int result = 0;
    {
        // The state first: the stored settings reach the engine before any window listens.
        nubra::ProgramState state(paths, &session);
        auto window = std::make_unique<nubra::TfrmMain>(state, preparation.StandardSkin());
        nubra::CalculatorMenus& menus = nubra::InstallCalculatorMenus(*window);
        nubra::PlugTapeWindow(menus, *window);
        nubra::PlugFormulaWindow(menus, *window);
        nubra::PlugLogWindow(menus, *window);
        nubra::PlugTaxRateWindow(menus, *window);
        nubra::PlugVersionWindow(menus, *window);
        nubra::PlugKeyAssignmentWindow(menus, *window);
        nubra::PlugUpdateWindow(menus, *window);
        nubra::PlugBigPanel(menus, *window);
        nubra::PlugSkinChooser(menus, *window);
        // Ended from outside: store what closing the calculator would, run the exit steps while
        // the window still stands, then leave the message loop (and any dialog's) with 0.
        const auto endFromOutside = [&] {
            window->StoreOpenWindows();
            state.RunExitSteps();
            QCoreApplication::exit(0);
        };
        QObject::connect(&endSignals, &nubra::TerminationSignals::terminationRequested, &app, endFromOutside);
        endSignals.Listen();
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&](QSessionManager& manager) {
            manager.setRestartHint(QSessionManager::RestartNever);
            endFromOutside();
        });
        window->show();
        nubra::RunAfterFirstPaint(*window, [style = QPointer(style)] {
            if (style) style->StopDeferring();
        });
        nubra::StartAutomaticUpdateCheckAfterFirstPaint(menus, *window);
        result = QApplication::exec();
        state.RunExitSteps();
    }
    session.End();
    return result;
}

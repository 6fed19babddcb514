/*
 * Connects the update window and the automatic check to the calculator. The registry gets a
 * factory that builds the window on demand, and the check at start runs on the shared worker and
 * opens that same window if the user agrees. The record found by the automatic check is not handed
 * over: a new window begins at step 1 and checks again.
 */
#include "update/update_window_plug.h"

#include <QPointer>

#include "platform/qt_text.h"
#include "settings/data_folder.h"
#include "shell/menus/calculator_menus.h"
#include "shell/ui/after_first_paint.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"
#include "update/update_settings.h"
#include "update/update_window.h"

namespace nubra {

void PlugUpdateWindow(CalculatorMenus& menus, TfrmMain& main) {
    // The factory keeps references, so menus and main must live as long as it can be called.
    menus.PlugWindow(window::kUpdateCheck, [&menus, &main]() -> QWidget* {
        return new TfrmUpdate(main.State(), menus.Registry(), &main,
                              [&menus] { menus.Run(MenuCommand::Quit); });
    });
}

void StartAutomaticUpdateCheck(CalculatorMenus& menus, TfrmMain& main) {
    SettingsFile& settings = main.State().Settings();
    if (!settings.Read(settings::kAutoUpdate)) return;
    const std::string url = settings.Read(settings::kUpdateHost) + std::string(kUpdateCheckPath);
    QPointer<TfrmMain> window(&main);
    // If another transfer holds the worker slot, this check is silently skipped.
    StartVersionCheck(
        url, std::string(kProgramVersion), [window, &menus](const VersionCheckResult& result) {
            // The calculator owns the menus: while it stands, they do too.
            if (!window || !result.newer) return;
            window->repaint();
            // Whether the window is open is asked after the answer, so one opened while the
            // question stood is not toggled.
            if (window->Questions().AskYesNo(QStringToSjis(
                    u"現在お使いのNubraより、最新版が見つかりました。アップデートしますか？"_qs)) &&
                !menus.Registry().IsOpen(window::kUpdateCheck))
                menus.Registry().ToggleWindow(window::kUpdateCheck, false);
        });
}

void StartAutomaticUpdateCheckAfterFirstPaint(CalculatorMenus& menus, TfrmMain& main) {
    RunAfterFirstPaint(main, [&menus, &main] { StartAutomaticUpdateCheck(menus, main); });
}

}  // namespace nubra

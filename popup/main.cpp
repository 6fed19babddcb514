// nubraPopUp: one text file in a small window that stays on top. The calculator starts it with
// a temporary file as the only argument; the file is read, removed and shown until the window
// closes. Any number of viewers run side by side, sharing only their settings file.
#include <QApplication>
#include <QFile>
#include <optional>
#include <string>

#include "platform/data_paths.h"
#include "platform/display_connection.h"
#include "platform/termination_signals.h"
#include "popup/popup_window.h"
#include "shell/ui/font_substitutions.h"

int main(int argc, char* argv[]) {
    nubra::TerminationSignals::CatchEarly();
    std::optional<nubra::DisplayConnectionGuard> displayGuard(std::in_place, "nubraPopUp");
    QApplication app(argc, argv);
    displayGuard.reset();
    nubra::TerminationSignals endSignals;
    QCoreApplication::setApplicationName(u"NubraPopUp"_qs);
    nubra::InstallFontSubstitutions();

    // The whole command line is the path: a name with blanks typed without quotes still counts.
    std::string path;
    for (int i = 1; i < argc; ++i) path += (i > 1 ? " " : "") + std::string(argv[i]);
    const nubra::DataPaths paths = nubra::DataPaths::FromEnvironment();
    nubra::Tmainform window(path, nubra::PopupSettingsPath(paths));
    // Ended from outside, the window closes as if the user had closed it.
    QObject::connect(&endSignals, &nubra::TerminationSignals::terminationRequested, &window, &QWidget::close);
    endSignals.Listen();
    window.show();
    return QApplication::exec();
}

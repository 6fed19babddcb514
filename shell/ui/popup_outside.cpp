#include "shell/ui/popup_outside.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QWidget>
#include <ctime>

#include "platform/data_paths.h"
#include "tape/popup_file.h"

namespace nubra {

QString PopupViewerProgram() { return QCoreApplication::applicationDirPath() + u"/nubraPopUp"_qs; }

void PopupOutside(std::string_view sjisText, QWidget& window, const DataPaths& paths) {
    const QPoint place = window.frameGeometry().topLeft();
    const auto path = WritePopupFile(paths, sjisText, static_cast<std::int64_t>(std::time(nullptr)), place.x(),
                                     place.y());
    // The file is the viewer's only argument; it lives on by itself, untracked.
    if (path) QProcess::startDetached(PopupViewerProgram(), {QFile::decodeName(path->c_str())});
    window.raise();
    window.activateWindow();
}

}  // namespace nubra

#include "shell/ui/command_line_install.h"

#include <QMessageBox>

#include "platform/qt_text.h"
#include "skins/command_line_skins.h"

namespace nubra {

void InstallSkinsFromCommandLine(int argc, char* argv[], const DataPaths& paths, const bool& ended) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const CommandLineSkin& item : InstallCommandLineSkins(arguments, paths, MakeMspackCabinetReader)) {
        if (ended) return;
        // The name as the shell gave it (the locale's encoding), the texts Shift-JIS.
        const QString name = QString::fromLocal8Bit(item.name);
        QMessageBox box(item.installed ? QMessageBox::Information : QMessageBox::Warning, u"Nubra"_qs,
                        SjisToQString(item.installed ? kSkinInstalledText : kSkinNotInstalledText) + u"\n\n"_qs + name);
        if (!item.error.empty()) box.setInformativeText(SjisToQString(item.error));
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    }
}

}  // namespace nubra

/*
 * Installs the skins first, all in one call, and then reports them one by one in modal boxes. The
 * notice to a running calculator goes out between the two steps, and only if at least one skin was
 * installed.
 */
#include "shell/ui/command_line_install.h"

#include <QMessageBox>

#include <algorithm>

#include "platform/qt_text.h"
#include "shell/instances/instance_channel.h"
#include "shell/instances/instance_runtime_folder.h"
#include "shell/instances/instance_titles.h"
#include "skins/command_line_skins.h"

namespace nubra {

void TellMainInstanceSkinsChanged() {
    LocalSocketPoster(InstanceRuntimeFolder()).Post(kMainWindowTitle, InstanceRequest::SkinLibraryChanged);
}

void InstallSkinsFromCommandLine(int argc, char* argv[], const DataPaths& paths, const bool& ended) {
    // Skips argv[0], the program's name, so argc must be at least 1.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::vector<CommandLineSkin> results = InstallCommandLineSkins(arguments, paths, MakeMspackCabinetReader);
    // A running calculator learns of them before the messages wait for the user.
    if (std::any_of(results.begin(), results.end(), [](const CommandLineSkin& item) { return item.installed; }))
        TellMainInstanceSkinsChanged();
    for (const CommandLineSkin& item : results) {
        // Tested before each box because exec() runs an event loop, during which the flag can
        // change; being a reference, it shows that change here.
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

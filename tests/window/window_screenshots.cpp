// Pictures of the calculator window in the states a reviewer looks at: both maker styles,
// mini size, the selector overlay, key navigation and an error. Not a test: run it under a
// display (scripts/screenshots.sh uses Xvfb) and look at the pictures.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>

#include "decimal/selectors.h"
#include "settings/data_folder.h"
#include "shell/menus/calculator_menus.h"
#include "shell/ui/font_substitutions.h"
#include "shell/ui/main_window.h"
#include "skins/standard_skin_copy.h"

namespace {

using nubra::TfrmMain;

// Number-pad keys; "=" is the Enter key.
void Type(TfrmMain& window, const QString& keys) {
    for (QChar key : keys) {
        if (key == u'=') QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
        else QTest::keyClick(&window, key.toLatin1(), Qt::KeypadModifier);
    }
}

struct Scene {
    const char* file;
    std::function<void(TfrmMain&)> prepare;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    nubra::InstallFontSubstitutions();
    const QString outFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"screenshots"_qs;
    QDir().mkpath(outFolder);

    const Scene scenes[] = {
        {"sharp.png", [](TfrmMain& w) { Type(w, u"1234567+0.25"_qs); }},
        {"casio.png", [](TfrmMain& w) { w.State().Engine().SetMakerStyle(nubra::kMakerCasio); Type(w, u"2*3=="_qs); }},
        {"mini.png", [](TfrmMain& w) { Type(w, u"1000*1.1="_qs); w.SetMiniSize(true); }},
        {"selector.png", [](TfrmMain& w) { w.OpenSelector(nubra::SelectorKind::Round); }},
        // A separator and a point side by side under the LCD: they must not look alike.
        {"labels.png", [](TfrmMain& w) { Type(w, u"1024.6666667+0.3333333="_qs); }},
        {"navigation.png", [](TfrmMain& w) { w.SetKeyNavigation(true); }},
        {"error.png", [](TfrmMain& w) { Type(w, u"1/0="_qs); }},
    };
    for (const Scene& scene : scenes) {
        QTemporaryDir home;
        nubra::DataPaths paths(home.path().toStdString() + "/Nubra/", nubra::RunningProgramFolder());
        nubra::PrepareDataFolder(paths);
        nubra::CopyStandardSkin(paths);
        nubra::ProgramState state(paths, nullptr);
        auto window = std::make_unique<TfrmMain>(state);
        nubra::InstallCalculatorMenus(*window);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return 1;
        window->FinishStartup();
        scene.prepare(*window);
        QTest::qWait(50);
        const QString path = outFolder + u"/"_qs + QString::fromLatin1(scene.file);
        window->grab().save(path);
        std::printf("%s\n", path.toLocal8Bit().constData());
    }
    return 0;
}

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
#include "shell/tape_window/tape_grid_view.h"
#include "shell/tape_window/tape_input_panel.h"
#include "shell/tape_window/tape_window.h"
#include "shell/tape_window/tape_window_plug.h"
#include "shell/windows/window_kinds.h"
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
    // The window the picture is taken of, opened after prepare; null: the calculator.
    std::function<QWidget*(TfrmMain&, nubra::CalculatorMenus&)> open = nullptr;
};

// The tape window, opened with F1 and waited for.
nubra::TfrmKenzan* OpenTape(TfrmMain& window, nubra::CalculatorMenus& menus) {
    menus.Registry().ToggleWindow(nubra::window::kTape, false);
    auto* tape = window.findChild<nubra::TfrmKenzan*>();
    if (tape) QTest::qWaitForWindowExposed(tape);
    return tape;
}

// A click on a row of the tape window's grid (from 1).
void ClickRow(nubra::TfrmKenzan& tape, int row) {
    const int rowHeight = tape.Grid().Grid().RowHeight();
    QTest::mouseClick(&tape.Grid(), Qt::LeftButton, {}, QPoint(40, rowHeight * (row - 1) + rowHeight / 2));
}

// A day's work at the desk: several calculations, a few with minus lines, tax and settings.
void TypeLongTape(TfrmMain& window) {
    Type(window, u"1200+3400-560+78=1500*3=98765-4321-12="_qs);
    window.State().Engine().SetDigits(10);
    Type(window, u"250+250+250=100/8=7777+1-2-3+4="_qs);
    Type(window, u"1200+3400-560+78=1200+3400-560+79="_qs);
}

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
        {"tape_long.png", TypeLongTape, OpenTape},
        {"tape_recalculated.png", [](TfrmMain& w) { Type(w, u"100+200="_qs); },
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             nubra::TfrmKenzan* tape = OpenTape(w, m);
             ClickRow(*tape, 1);
             tape->ChangeLine();
             tape->InputPanel().Number()->setText(u"150"_qs);
             tape->CommitEdit();
             return tape;
         }},
        {"tape_input.png", TypeLongTape,
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             nubra::TfrmKenzan* tape = OpenTape(w, m);
             ClickRow(*tape, 8);
             tape->ChangeLine();
             return tape;
         }},
        {"tape_popup.png", TypeLongTape,
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             nubra::TfrmKenzan* tape = OpenTape(w, m);
             ClickRow(*tape, 8);
             tape->PopupInside(true);
             return tape;
         }},
    };
    for (const Scene& scene : scenes) {
        QTemporaryDir home;
        nubra::DataPaths paths(home.path().toStdString() + "/Nubra/", nubra::RunningProgramFolder());
        nubra::PrepareDataFolder(paths);
        nubra::CopyStandardSkin(paths);
        nubra::ProgramState state(paths, nullptr);
        auto window = std::make_unique<TfrmMain>(state);
        nubra::CalculatorMenus& menus = nubra::InstallCalculatorMenus(*window);
        nubra::PlugTapeWindow(menus, *window);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return 1;
        window->FinishStartup();
        scene.prepare(*window);
        QWidget* shown = scene.open ? scene.open(*window, menus) : window.get();
        if (!shown) return 1;
        QTest::qWait(50);
        const QString path = outFolder + u"/"_qs + QString::fromLatin1(scene.file);
        shown->grab().save(path);
        std::printf("%s\n", path.toLocal8Bit().constData());
    }
    return 0;
}

// Pictures of the calculator window in the states a reviewer looks at: both maker styles,
// mini size, the selector overlay, key navigation and an error; the tape window with a long
// tape, a recalculation, the input panel and the inner popup; the exported HTML page of a tape
// as Qt's text document renders it; and of the formula window in
// its colour schemes and font sizes, with a wide answer and with an error. Not a test: run it under a
// display (scripts/screenshots.sh uses Xvfb) and look at the pictures. With --manual FOLDER it
// draws the pictures of the manual pages instead.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>

#include "decimal/selectors.h"
#include "settings/data_folder.h"
#include "platform/qt_text.h"
#include "shell/formula_window/formula_window.h"
#include "shell/formula_window/formula_window_plug.h"
#include "platform/file_ops.h"
#include "shell/log_window/log_window.h"
#include "shell/log_window/log_window_plug.h"
#include "shell/menus/calculator_menus.h"
#include "shell/ui/export_output.h"
#include "shell/ui/text_output.h"
#include "shell/big_panel/big_panel.h"
#include "shell/big_panel/big_panel_plug.h"
#include "shell/skin_window/skin_window.h"
#include "shell/skin_window/skin_window_plug.h"
#include "shell/tape_window/tape_grid_view.h"
#include "shell/tape_window/tape_input_panel.h"
#include "shell/tape_window/tape_window.h"
#include "shell/tape_window/tape_window_plug.h"
#include "shell/windows/window_kinds.h"
#include "shell/about_window/version_window_plug.h"
#include "shell/key_window/key_window.h"
#include "shell/key_window/key_window_plug.h"
#include "shell/tax_window/tax_window.h"
#include "shell/tax_window/tax_window_plug.h"
#include "update/update_window_plug.h"
#include "shell/ui/font_substitutions.h"
#include "shell/ui/main_window.h"
#include "skins/standard_skin_copy.h"
#include "tests/window/screenshot_skins.h"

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

// The tape window, opened as F1 does and waited for.
nubra::TfrmKenzan* OpenTape(TfrmMain& window, nubra::CalculatorMenus& menus) {
    menus.Registry().ToggleWindow(nubra::window::kTape, false);
    auto* tape = window.findChild<nubra::TfrmKenzan*>();
    if (tape && !QTest::qWaitForWindowExposed(tape)) return nullptr;
    return tape;
}

// A secondary window opened from its menu item and waited for.
template <typename W = QWidget>
W* OpenWindow(TfrmMain& window, nubra::CalculatorMenus& menus, char code) {
    menus.Registry().ToggleWindow(code, false);
    W* shown = nullptr;
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->isWindow() && child->isVisible()) shown = qobject_cast<W*>(child);
    if (shown && !QTest::qWaitForWindowExposed(shown)) return nullptr;
    return shown;
}

// The skin chooser, opened as F6 does and waited for.
nubra::TfrmSkinCh* OpenSkinChooser(TfrmMain& window, nubra::CalculatorMenus& menus) {
    menus.Registry().ToggleWindow(nubra::window::kSkinChooser, false);
    auto* chooser = window.findChild<nubra::TfrmSkinCh*>();
    if (chooser && !QTest::qWaitForWindowExposed(chooser)) return nullptr;
    return chooser;
}

// The drawn skins in the library and the custom mode on.
void CustomSkinMode(TfrmMain& window) {
    nubra::screenshots::DrawDemoSkins(window.State().Paths());
    window.State().WindowState().customSkinType = 1;
}

// A click on a row of the tape window's grid (from 1).
void ClickRow(nubra::TfrmKenzan& tape, int row) {
    const int rowHeight = tape.Grid().Grid().RowHeight();
    QTest::mouseClick(&tape.Grid(), Qt::LeftButton, {}, QPoint(40, rowHeight * (row - 1) + rowHeight / 2));
}

// A day's work at the desk: several calculations, a few with minus lines, repeated ones.
void TypeLongTape(TfrmMain& window) {
    Type(window, u"1200+3400-560+78=1500*3=98765-4321-12="_qs);
    window.State().Engine().SetDigits(10);
    Type(window, u"250+250+250=100/8=7777+1-2-3+4="_qs);
    Type(window, u"1200+3400-560+78=1200+3400-560+79="_qs);
}

// The program on a fresh data folder: the calculator with its menus and the formula window
// plugged in, shown and started.
struct ShownProgram {
    ShownProgram() : paths(home.path().toStdString() + "/Nubra/", nubra::RunningProgramFolder()) {
        nubra::PrepareDataFolder(paths);
        nubra::CopyStandardSkin(paths);
        state = std::make_unique<nubra::ProgramState>(paths, nullptr);
        window = std::make_unique<TfrmMain>(*state);
        menus = &nubra::InstallCalculatorMenus(*window);
        nubra::PlugTapeWindow(*menus, *window);
        nubra::PlugLogWindow(*menus, *window);
        nubra::PlugFormulaWindow(*menus, *window);
        nubra::PlugTaxRateWindow(*menus, *window);
        nubra::PlugVersionWindow(*menus, *window);
        nubra::PlugKeyAssignmentWindow(*menus, *window);
        nubra::PlugUpdateWindow(*menus, *window);
        nubra::PlugBigPanel(*menus, *window);
        nubra::PlugSkinChooser(*menus, *window);
        window->show();
        shown = QTest::qWaitForWindowExposed(window.get());
        window->FinishStartup();
    }
    QTemporaryDir home;
    nubra::DataPaths paths;
    std::unique_ptr<nubra::ProgramState> state;
    std::unique_ptr<TfrmMain> window;
    nubra::CalculatorMenus* menus = nullptr;
    bool shown = false;
};

// The formula window: the stored settings it opens with, then a formula calculated.
struct FormulaScene {
    const char* file;
    int fontSize;
    int colour;
    int grouping;
    const char16_t* formula;
};

bool DrawFormulaScene(const FormulaScene& scene, const QString& outFolder) {
    ShownProgram program;
    if (!program.shown) return false;
    nubra::SettingsFile& settings = program.state->Settings();
    settings.Write(nubra::settings::kSushikiFontSize, scene.fontSize);
    settings.Write(nubra::settings::kAnswerColour, scene.colour);
    settings.Write(nubra::settings::kGrouping, scene.grouping);
    settings.Write(nubra::settings::kIntegerDigits, 100);
    settings.Write(nubra::settings::kFractionDigits, 100);
    program.menus->Registry().ToggleWindow(nubra::window::kFormula, false);
    auto* formula = program.window->findChild<nubra::TfrmSushiki*>();
    if (!formula || !QTest::qWaitForWindowExposed(formula)) return false;
    auto* input = formula->findChild<QPlainTextEdit*>(u"Calc"_qs);
    input->setPlainText(QString::fromUtf16(scene.formula));
    formula->Calculate();
    for (int waited = 0; formula->Busy() && waited < 5000; waited += 10) QTest::qWait(10);
    QTest::qWait(50);
    const QString path = outFolder + u"/"_qs + QString::fromLatin1(scene.file);
    formula->grab().save(path);
    std::printf("%s\n", path.toLocal8Bit().constData());
    return true;
}

// The exported page of a recalculated calculation and a day's tape with dates, saved as
// export_tape.html and drawn by Qt's text document (no browser engine) into export_tape.png.
bool DrawExportedTape(const QString& outFolder) {
    ShownProgram program;
    if (!program.shown) return false;
    Type(*program.window, u"100+200="_qs);
    nubra::TfrmKenzan* tape = OpenTape(*program.window, *program.menus);
    if (!tape) return false;
    ClickRow(*tape, 1);
    tape->ChangeLine();
    tape->InputPanel().Number()->setText(u"150"_qs);
    tape->CommitEdit();
    program.state->Engine().SetAutoDate(true);
    TypeLongTape(*program.window);
    const nubra::Tape& lines = program.state->Engine().GetTape();
    const std::string html =
        nubra::ExportFileBytes(nubra::TapeExportLines(lines, 1, lines.LastIndex(), program.state->Engine().Config().makerStyle),
                               nubra::ExportFormat::Html, u"テープ"_qs);
    QFile file(outFolder + u"/export_tape.html"_qs);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QByteArray::fromStdString(html));
    file.close();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    document.setTextWidth(420);
    QImage image(document.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    painter.end();
    const QString path = outFolder + u"/export_tape.png"_qs;
    image.save(path);
    std::printf("%s\n%s\n", file.fileName().toLocal8Bit().constData(), path.toLocal8Bit().constData());
    return true;
}

bool DrawScene(const Scene& scene, const QString& outFolder) {
    ShownProgram program;
    if (!program.shown) return false;
    auto& window = program.window;
    scene.prepare(*window);
    QWidget* shown = scene.open ? scene.open(*window, *program.menus) : window.get();
    if (!shown) return false;
    QTest::qWait(50);
    const QString path = outFolder + u"/"_qs + QString::fromLatin1(scene.file);
    shown->grab().save(path);
    std::printf("%s\n", path.toLocal8Bit().constData());
    return true;
}

// Earlier days in the log file, as the log viewer shows them before today's tape.
void WriteEarlierDays(TfrmMain& window) {
    std::string earlier;
    for (int day = 0; day < 40; ++day)
        earlier += nubra::QStringToSjis(u"1,200 ＋　 　\r\n3,400 －　 　\r\n2,200 ＊+  　\r\n \r\n"_qs);
    nubra::WriteFileAtomically(window.State().Paths().Get(nubra::PathKind::TapeLogFile), earlier);
}

nubra::TfrmLogView* OpenLog(TfrmMain& window, nubra::CalculatorMenus& menus) {
    menus.Registry().ToggleWindow(nubra::window::kLogViewer, false);
    auto* log = window.findChild<nubra::TfrmLogView*>();
    if (log && !QTest::qWaitForWindowExposed(log)) return nullptr;
    return log;
}

// The pictures of the manual pages the help menus open: the calculator, the tape window with
// and without its input panel, the formula window with an answer and the log viewer.
int DrawManualPictures(const QString& outFolder) {
    const Scene scenes[] = {
        {"calculator.png", [](TfrmMain& w) { Type(w, u"1200+3400-560="_qs); }},
        {"tape.png", TypeLongTape, OpenTape},
        // A short tape, so that row 3 is the line 560 + and the panel opens on it.
        {"tape_edit.png", [](TfrmMain& w) { Type(w, u"1200+3400-560+78="_qs); },
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             nubra::TfrmKenzan* tape = OpenTape(w, m);
             ClickRow(*tape, 3);
             tape->ChangeLine();
             return tape;
         }},
        {"log.png",
         [](TfrmMain& w) {
             WriteEarlierDays(w);
             TypeLongTape(w);
         },
         OpenLog},
    };
    for (const Scene& scene : scenes) {
        if (!DrawScene(scene, outFolder)) return 1;
    }
    const FormulaScene formula = {"formula.png", 14, 1, 3, u"2000000*(1+0.015)^10"};
    return DrawFormulaScene(formula, outFolder) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    nubra::InstallFontSubstitutions();
    // window_screenshots --manual FOLDER: only the manual's pictures.
    if (argc > 2 && QString::fromLatin1(argv[1]) == u"--manual"_qs) {
        const QString manualFolder = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(manualFolder);
        return DrawManualPictures(manualFolder);
    }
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
        {"tape_40pt.png",
         [](TfrmMain& w) {
             w.State().Settings().Write(nubra::settings::kKenzanFontSize, 40);
             TypeLongTape(w);
         },
         OpenTape},
        {"tape_10pt_plain.png",
         [](TfrmMain& w) {
             w.State().Settings().Write(nubra::settings::kKenzanFontSize, 10);
             w.State().WindowState().tapeColours = false;
             TypeLongTape(w);
         },
         OpenTape},
        {"tax.png", [](TfrmMain&) {},
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             auto* tax = OpenWindow<nubra::TfrmZeiritu>(w, m, nubra::window::kTaxRates);
             if (tax) tax->findChild<QLineEdit*>(u"Zeiritu"_qs)->setText(u"10"_qs), tax->Apply();
             return tax;
         }},
        {"version.png", [](TfrmMain&) {},
         [](TfrmMain& w, nubra::CalculatorMenus& m) { return OpenWindow(w, m, nubra::window::kVersion); }},
        {"keys.png", [](TfrmMain&) {},
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             auto* keys = OpenWindow<nubra::TfrmKeySet>(w, m, nubra::window::kKeyAssignment);
             if (keys) keys->Select(4), keys->OpenInputBox();
             return keys;
         }},
        {"keys_casio.png", [](TfrmMain& w) { w.State().Engine().SetMakerStyle(nubra::kMakerCasio); },
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             auto* keys = OpenWindow<nubra::TfrmKeySet>(w, m, nubra::window::kKeyAssignment);
             if (keys) keys->ChooseTab(1);
             return keys;
         }},
        {"keys_list.png", [](TfrmMain&) {},
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             auto* keys = OpenWindow<nubra::TfrmKeySet>(w, m, nubra::window::kKeyAssignment);
             if (keys) keys->ChooseTab(3);
             return keys;
         }},
        {"update.png", [](TfrmMain&) {},
         [](TfrmMain& w, nubra::CalculatorMenus& m) { return OpenWindow(w, m, nubra::window::kUpdateCheck); }},
        {"tape_popup.png", TypeLongTape,
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             nubra::TfrmKenzan* tape = OpenTape(w, m);
             ClickRow(*tape, 8);
             tape->PopupInside(true);
             return tape;
         }},
        // Earlier days in the log file, then today's tape, part of it selected.
        {"log_long.png",
         [](TfrmMain& w) {
             WriteEarlierDays(w);
             TypeLongTape(w);
         },
         OpenLog},
        {"big_panel.png", [](TfrmMain& w) { Type(w, u"12345+678="_qs); },
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             m.Registry().ToggleWindow(nubra::window::kEnlargedDisplay, false);
             auto* big = w.findChild<nubra::TfrmBigPanel*>();
             if (big && !QTest::qWaitForWindowExposed(big)) return nullptr;
             // A memory and an error lit after opening: the copy follows every key.
             Type(w, u"/0="_qs);
             return big;
         }},
        // The whole window zoomed for a screen with small pixels, and what follows the zoom.
        {"zoom_150.png", [](TfrmMain& w) { w.SetZoom(150); Type(w, u"1234567+0.25"_qs); }},
        {"zoom_200.png", [](TfrmMain& w) { w.SetZoom(200); Type(w, u"1234567+0.25"_qs); }},
        {"zoom_200_selector.png", [](TfrmMain& w) { w.SetZoom(200); w.OpenSelector(nubra::SelectorKind::Decimal); }},
        {"zoom_200_navigation.png", [](TfrmMain& w) { w.SetZoom(200); w.SetKeyNavigation(true); }},
        {"zoom_150_big_panel.png", [](TfrmMain& w) { w.SetZoom(150); Type(w, u"12345+678="_qs); },
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             return OpenWindow(w, m, nubra::window::kEnlargedDisplay);
         }},
        {"zoom_200_tape.png", [](TfrmMain& w) { w.SetZoom(200); TypeLongTape(w); }, OpenTape},
        {"skin_chooser_standard.png", [](TfrmMain& w) { nubra::screenshots::DrawDemoSkins(w.State().Paths()); },
         OpenSkinChooser},
        {"skin_chooser_custom.png",
         CustomSkinMode,
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             auto* chooser = OpenSkinChooser(w, m);
             if (!chooser) return nullptr;
             chooser->ShowPart(nubra::kButtonsPart);
             chooser->ApplySelected();
             chooser->ShowPart(nubra::kBackgroundPart);
             chooser->SetAuthorShown(true);
             return chooser;
         }},
        {"skin_mixed.png",
         CustomSkinMode,
         [](TfrmMain& w, nubra::CalculatorMenus& m) -> QWidget* {
             auto* chooser = OpenSkinChooser(w, m);
             if (!chooser) return nullptr;
             chooser->ShowPart(nubra::kBackgroundPart);
             chooser->ApplySelected();
             chooser->ShowPart(nubra::kButtonsPart);
             chooser->ApplySelected();
             chooser->close();
             Type(w, u"1234*5="_qs);
             return &w;
         }},
    };
    for (const Scene& scene : scenes) {
        if (!DrawScene(scene, outFolder)) return 1;
    }
    if (!DrawExportedTape(outFolder)) return 1;
    // A printed paper roll: 300 log lines on two A4 pages (scripts/screenshots.sh renders the
    // PDF to pictures).
    {
        std::string lines;
        for (int i = 1; i <= 300; ++i) lines += std::to_string(i * 1234) + nubra::QStringToSjis(u" ＋　 　\r\n"_qs);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outFolder + u"/roll_paper.pdf"_qs);
        nubra::PaintRollPaper(printer, nubra::RollPaperLines(lines, nubra::LineTrim::Leading));
        std::printf("%s/roll_paper.pdf\n", outFolder.toLocal8Bit().constData());
    }
    // A 100 + 100-digit answer in every colour scheme, the smallest and largest fonts, an error.
    constexpr const char16_t* kWide = u"(10^100-1)/9+sin(1)/3";
    const FormulaScene formulaScenes[] = {
        {"formula_colour0.png", 14, 0, 3, kWide}, {"formula_colour1.png", 14, 1, 3, kWide},
        {"formula_colour2.png", 14, 2, 4, kWide}, {"formula_colour3.png", 14, 3, 5, kWide},
        {"formula_colour4.png", 14, 4, 2, kWide}, {"formula_colour5.png", 14, 5, 0, kWide},
        {"formula_10pt.png", 10, 1, 3, kWide},    {"formula_22pt.png", 22, 1, 3, kWide},
        {"formula_error.png", 14, 1, 3, u"√２×(3+sin30))÷√-4"},
        {"formula_error_22pt.png", 22, 3, 3, u"2*/3"},
    };
    for (const FormulaScene& scene : formulaScenes) {
        if (!DrawFormulaScene(scene, outFolder)) return 1;
    }
    return 0;
}

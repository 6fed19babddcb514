// The skin chooser as a user feels it: F6 on a library of 200 skins (each with its preview)
// and a turn to the backgrounds' tab until its list is painted, and a background applied with Enter in the list until
// the calculator has repainted itself with it. Runs on the display it finds, else offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTableWidget>
#include <QTest>
#include <string>

#include "bench/shown_program.h"
#include "display/jpeg_file.h"
#include "settings/settings_schema.h"
#include "shell/skin_window/skin_window.h"
#include "shell/skin_window/skin_window_plug.h"
#include "skins/skin_parts.h"

namespace {

using nubra::TfrmSkinCh;

constexpr int kLibrarySkins = 200;

// Counts paints per widget kind, so a wait can start before the widget exists.
class PaintCounter : public QObject {
public:
    int listPaints = 0;
    int calculatorPaints = 0;
    QWidget* calculator = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) return false;
        if (qobject_cast<QTableWidget*>(widget->parent()) != nullptr) ++listPaints;
        if (calculator != nullptr && (widget == calculator || calculator->isAncestorOf(widget))) ++calculatorPaints;
        return false;
    }
};

PaintCounter& Paints() {
    static PaintCounter* counter = [] {
        auto* made = new PaintCounter;
        qApp->installEventFilter(made);
        return made;
    }();
    return *counter;
}

void WaitUntilMore(const int& count, int before) {
    while (count == before) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The calculator with the chooser plugged in, custom skins on, and a library of background
// skins of alternating colours, each with a preview.
struct Program : nubra::bench::ShownProgram {
    Program()
        : ShownProgram([](nubra::CalculatorMenus& calculatorMenus, nubra::TfrmMain& main) {
              nubra::PlugSkinChooser(calculatorMenus, main);
          }) {
        state->WindowState().customSkinType = 1;
        const std::string library = paths.Get(nubra::PathKind::SkinLibraryFolder);
        const QImage preview = Filled(115, 169, Qt::white);
        for (int i = 0; i < kLibrarySkins; ++i) {
            const std::string folder = library + "PNL_author_Skin" + std::to_string(1000 + i) + "/";
            QDir().mkpath(QString::fromStdString(folder));
            Filled(272, 400, i % 2 == 0 ? Qt::darkBlue : Qt::darkGreen)
                .save(QString::fromStdString(folder + "imgBackPanel.bmp"), "BMP");
            nubra::WriteJpeg(preview, folder + "Preview.jpg", 100);
        }
        Paints().calculator = window->ClientArea();
    }

    TfrmSkinCh* Chooser() const { return window->findChild<TfrmSkinCh*>(); }

    TfrmSkinCh* OpenChooser() {
        const int before = Paints().listPaints;
        QTest::keyClick(window.get(), Qt::Key_F6);
        WaitUntilMore(Paints().listPaints, before);
        return Chooser();
    }

    void CloseChooser() {
        QTest::keyClick(Chooser(), Qt::Key_F6);
        while (Chooser() != nullptr) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
};

void BM_OpenChooserOnLargeLibrary(benchmark::State& state) {
    Program program;
    if (!program.exposed) state.SkipWithError("the calculator was not shown");
    for (auto _ : state) {
        TfrmSkinCh* chooser = program.OpenChooser();
        // The backgrounds' tab, as the user turns to it, until it is painted.
        const int before = Paints().listPaints;
        chooser->ShowPart(nubra::kBackgroundPart);
        WaitUntilMore(Paints().listPaints, before);
        state.PauseTiming();
        if (chooser->Entries().size() != static_cast<std::size_t>(kLibrarySkins)) {
            state.SkipWithError("the chooser did not list the library");
            break;
        }
        program.CloseChooser();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChooserOnLargeLibrary)->Unit(benchmark::kMillisecond);

void BM_ApplyBackgroundToRepaint(benchmark::State& state) {
    Program program;
    if (!program.exposed) state.SkipWithError("the calculator was not shown");
    TfrmSkinCh* chooser = program.OpenChooser();
    chooser->ShowPart(nubra::kBackgroundPart);
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        chooser->SelectRow(row);
        row = 1 - row;
        QCoreApplication::processEvents();
        const int before = Paints().calculatorPaints;
        state.ResumeTiming();
        QTest::keyClick(&chooser->List(), Qt::Key_Return);
        WaitUntilMore(Paints().calculatorPaints, before);
    }
}
BENCHMARK(BM_ApplyBackgroundToRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Paints();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

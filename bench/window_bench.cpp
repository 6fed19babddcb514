// The calculator window's speed as a user feels it: from creating the window to its first
// painted picture (skin loaded, LCD and keypad drawn), and from a key press to the repaint of
// the number panel. Runs on the display it finds, else offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "settings/data_folder.h"
#include "shell/ui/main_window.h"
#include "shell/ui/picture_view.h"
#include "skins/standard_skin_copy.h"

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct DataFolder {
    DataFolder() : paths(home.path().toStdString() + "/Nubra/", nubra::RunningProgramFolder()) {
        nubra::PrepareDataFolder(paths);
        nubra::CopyStandardSkin(paths);
    }
    QTemporaryDir home;
    nubra::DataPaths paths;
};

void WaitForPaint(const PaintCounter& counter, int before) {
    while (counter.paints == before) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BM_StartToFirstPaint(benchmark::State& state) {
    DataFolder folder;
    for (auto _ : state) {
        auto program = std::make_unique<nubra::ProgramState>(folder.paths, nullptr);
        auto window = std::make_unique<nubra::TfrmMain>(*program);
        PaintCounter counter;
        window->ClientArea()->installEventFilter(&counter);
        window->show();
        WaitForPaint(counter, 0);
        state.PauseTiming();
        window.reset();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_KeyPressToRepaint(benchmark::State& state) {
    DataFolder folder;
    nubra::ProgramState program(folder.paths, nullptr);
    nubra::TfrmMain window(program);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("window not shown");
    window.FinishStartup();
    auto* numberPanel = window.findChild<nubra::PictureView*>(u"picDgPnl"_qs);
    PaintCounter counter;
    numberPanel->installEventFilter(&counter);
    int digit = 0;
    for (auto _ : state) {
        const int before = counter.paints;
        // Keep the entry short: C every seven digits, outside the timing.
        if (++digit % 8 == 0) {
            state.PauseTiming();
            QTest::keyClick(&window, Qt::Key_Delete);
            WaitForPaint(counter, before);
            state.ResumeTiming();
            continue;
        }
        QTest::keyPress(&window, Qt::Key_5, Qt::KeypadModifier);
        WaitForPaint(counter, before);
        state.PauseTiming();
        QTest::keyRelease(&window, Qt::Key_5, Qt::KeypadModifier);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeyPressToRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

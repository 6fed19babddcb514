// The log viewer on a 20 MB log, as a user feels it: opening it through the calculator's menus
// until its text is first painted, a page down until the text is repainted, and the deletion of
// the older half of the file (which replaces the file whole). Runs on the display it finds,
// else offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include "bench/shown_program.h"
#include "platform/file_ops.h"
#include "platform/qt_text.h"
#include "shell/log_window/log_text_view.h"
#include "shell/log_window/log_window.h"
#include "shell/log_window/log_window_plug.h"
#include "shell/windows/window_kinds.h"
#include "tape/log_view_text.h"

namespace {

using nubra::TfrmLogView;

constexpr std::size_t kLogBytes = 20'000'000;

// Counts the paints of the log viewer's text, so the count starts before the window exists.
class TextPaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->parent() &&
            watched->parent()->objectName() == QStringLiteral("TextArea"))
            ++paints;
        return false;
    }
};

TextPaintCounter& TextPaints() {
    static TextPaintCounter* counter = [] {
        auto* made = new TextPaintCounter;
        qApp->installEventFilter(made);
        return made;
    }();
    return *counter;
}

void WaitForTextPaint(int before) {
    while (TextPaints().paints == before) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Calculations as the log holds them: eight entries and a total, a date line, a separator.
std::string LogOfSize(std::size_t bytes) {
    const std::string calculation = nubra::QStringToSjis(QStringLiteral(
        "1,234 ＋　 　\r\n5,678 －　 同\r\n90,123 ×　 　\r\n4 ÷　 　\r\n7,777 ＋　 　\r\n12 ＝　 　\r\n"
        "345,678 ＊　 　\r\n[2026/12/15 10:11:12]\r\n \r\n"));
    std::string log;
    log.reserve(bytes + calculation.size());
    while (log.size() < bytes) log += calculation;
    return log;
}

struct Program : nubra::bench::ShownProgram {
    Program() : ShownProgram([](nubra::CalculatorMenus& menus, nubra::TfrmMain& main) { nubra::PlugLogWindow(menus, main); }) {}

    std::string LogPath() const { return paths.Get(nubra::PathKind::TapeLogFile); }

    TfrmLogView* OpenLog() {
        const int before = TextPaints().paints;
        menus->Registry().ToggleWindow(nubra::window::kLogViewer, false);
        WaitForTextPaint(before);
        return window->findChild<TfrmLogView*>();
    }

    void CloseLog() {
        menus->Registry().ToggleWindow(nubra::window::kLogViewer, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

// From the menu command to the first paint of the text, the log file 20 MB.
void BM_OpenLogToFirstPaint(benchmark::State& state) {
    Program program;
    if (!program.exposed || !nubra::WriteFileAtomically(program.LogPath(), LogOfSize(kLogBytes)))
        state.SkipWithError("program or log not ready");
    for (auto _ : state) {
        TfrmLogView* log = program.OpenLog();
        state.PauseTiming();
        if (log == nullptr || log->TextArea().LineCount() < 1'000'000) state.SkipWithError("log not shown");
        program.CloseLog();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLogToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

// Page Down through the 20 MB log until the text is repainted; at the end it starts again at
// the top, untimed.
void BM_LogPageDownToRepaint(benchmark::State& state) {
    Program program;
    if (!program.exposed || !nubra::WriteFileAtomically(program.LogPath(), LogOfSize(kLogBytes)))
        state.SkipWithError("program or log not ready");
    TfrmLogView* log = program.OpenLog();
    if (log == nullptr) {
        state.SkipWithError("log not shown");
        return;
    }
    nubra::LogTextView& text = log->TextArea();
    text.verticalScrollBar()->setValue(0);
    for (auto _ : state) {
        QTest::keyClick(&text, Qt::Key_PageDown);
        text.viewport()->repaint();
        QCoreApplication::processEvents();
        if (text.verticalScrollBar()->value() == text.verticalScrollBar()->maximum()) {
            state.PauseTiming();
            text.verticalScrollBar()->setValue(0);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LogPageDownToRepaint)->Unit(benchmark::kMicrosecond);

// The older half of a 20 MB log deleted: read, cut on a line boundary, written to a temporary
// file and renamed over the log.
void BM_HalveLog(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("KenzanLog.txt")).toStdString();
    const std::string log = LogOfSize(kLogBytes);
    for (auto _ : state) {
        state.PauseTiming();
        if (!nubra::WriteFileAtomically(path, log)) state.SkipWithError("log not written");
        state.ResumeTiming();
        if (!nubra::HalveLogFile(path)) state.SkipWithError("log not halved");
    }
}
BENCHMARK(BM_HalveLog)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TextPaints();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

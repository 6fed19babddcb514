// The tape window's speed and memory on a long tape, as a user feels them: opening the window
// through the calculator's menus until its grid is first painted, a page scroll until the grid
// is repainted, and a key on the calculator until the new line shows and both windows are
// repainted. The argument is the tape's length in lines; a short tape beside the long one shows
// whether the work grows with the tape. The memory case reports the resident memory the lines
// and the open window add, per line. Runs on the display it finds, else offscreen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "dialogs/question_sink.h"
#include "engine/engine_listener.h"
#include "settings/data_folder.h"
#include "shell/menus/calculator_menus.h"
#include "shell/tape_window/tape_grid_view.h"
#include "shell/tape_window/tape_window.h"
#include "shell/tape_window/tape_window_plug.h"
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"
#include "skins/standard_skin_copy.h"
#include "tape/line_codes.h"
#include "bench/shown_program.h"

namespace {

using nubra::TfrmKenzan;

constexpr int kLongTape = 100'000;
constexpr int kShortTape = 1'000;

// Counts the paints of every tape grid, so the count starts before the window exists.
class GridPaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<nubra::TapeGridView*>(watched)) ++paints;
        return false;
    }
};

GridPaintCounter& GridPaints() {
    static GridPaintCounter* counter = [] {
        auto* made = new GridPaintCounter;
        qApp->installEventFilter(made);
        return made;
    }();
    return *counter;
}

void WaitForGridPaint(int before) {
    while (GridPaints().paints == before) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The calculator with its real menus and the tape window plugged in, on a private data folder.
struct Program : nubra::bench::ShownProgram {
    Program() : ShownProgram([](nubra::CalculatorMenus& menus, nubra::TfrmMain& main) { nubra::PlugTapeWindow(menus, main); }) {}

    nubra::Tape& GetTape() { return state->Engine().GetTape(); }
    TfrmKenzan* TapeWindow() const { return window->findChild<TfrmKenzan*>(); }

    // Toggles the tape window open and waits for its grid's first paint.
    TfrmKenzan* OpenTapeWindow() {
        const int before = GridPaints().paints;
        menus->Registry().ToggleWindow(nubra::window::kTape, false);
        WaitForGridPaint(before);
        return TapeWindow();
    }

    // Toggles it closed and lets it be deleted.
    void CloseTapeWindow() {
        menus->Registry().ToggleWindow(nubra::window::kTape, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Calculations of ten lines as the calculator writes them: the separator, eight entries
    // and the total.
    void FillTape(int lines) {
        nubra::Tape& tape = GetTape();
        for (int i = 0; i < lines; ++i) {
            switch (i % 10) {
                case 0: tape.Append("", nubra::kCodeSeparator, nubra::kKindSeparator); break;
                case 9: tape.Append("9872", nubra::kCodeTotal, nubra::kKindPlain); break;
                default: tape.Append("1234", nubra::opcode::kPlus, nubra::kKindPlain); break;
            }
        }
    }

};

// The resident memory of the calculator with an empty tape, then with the long tape, then with
// the tape window open on it. Run it alone for figures free of the other cases' leftovers:
// --benchmark_filter=Memory.
void BM_TapeMemory(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Program program;
        if (!program.exposed) state.SkipWithError("calculator not shown with its skin");
        QCoreApplication::processEvents();
        const long empty = nubra::bench::ResidentBytes();
        program.FillTape(kLongTape);
        const long withTape = nubra::bench::ResidentBytes();
        TfrmKenzan* window = program.OpenTapeWindow();
        if (window == nullptr) state.SkipWithError("tape window not opened");
        QCoreApplication::processEvents();
        const long withWindow = nubra::bench::ResidentBytes();
        state.counters["empty_program_MB"] = static_cast<double>(empty) / (1024.0 * 1024.0);
        state.counters["tape_bytes_per_line"] = static_cast<double>(withTape - empty) / kLongTape;
        state.counters["tape_and_window_bytes_per_line"] = static_cast<double>(withWindow - empty) / kLongTape;
        state.counters["window_MB"] = static_cast<double>(withWindow - withTape) / (1024.0 * 1024.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TapeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the menu command to the grid's first paint, the tape already long.
void BM_OpenTapeToFirstPaint(benchmark::State& state) {
    Program program;
    if (!program.exposed) state.SkipWithError("calculator not shown with its skin");
    program.FillTape(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TfrmKenzan* window = program.OpenTapeWindow();
        state.PauseTiming();
        if (window == nullptr || window->View().DrawnRows() == 0) state.SkipWithError("tape not shown");
        program.CloseTapeWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTapeToFirstPaint)->Arg(kShortTape)->Arg(kLongTape)->Unit(benchmark::kMillisecond);

// Page Up on the tape until the grid is repainted (and the scroll bar and status bar with it);
// at the top the view goes back to the end, untimed.
void BM_PageScrollToRepaint(benchmark::State& state) {
    Program program;
    if (!program.exposed) state.SkipWithError("calculator not shown with its skin");
    program.FillTape(static_cast<int>(state.range(0)));
    TfrmKenzan* window = program.OpenTapeWindow();
    if (window == nullptr) {
        state.SkipWithError("tape window not opened");
        return;
    }
    for (auto _ : state) {
        if (!window->ScrollTape(nubra::tape_scroll::kPageUp)) {
            state.PauseTiming();
            window->RefreshTape(0);
            QCoreApplication::processEvents();
            state.ResumeTiming();
            continue;
        }
        window->Grid().repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PageScrollToRepaint)->Arg(kShortTape)->Arg(kLongTape)->Unit(benchmark::kMicrosecond);

// "5" and "+" on the calculator's number pad with the tape window open at the end of the tape:
// the line is written, the tape window follows it, and both windows are repainted. The tape
// grows by a line each time; "=" ends the calculation every 20 entries, untimed.
void BM_KeyWithTapeOpenToRepaint(benchmark::State& state) {
    Program program;
    if (!program.exposed) state.SkipWithError("calculator not shown with its skin");
    program.FillTape(static_cast<int>(state.range(0)));
    TfrmKenzan* window = program.OpenTapeWindow();
    if (window == nullptr) {
        state.SkipWithError("tape window not opened");
        return;
    }
    nubra::TfrmMain& main = *program.window;
    int entries = 0;
    for (auto _ : state) {
        const int before = program.GetTape().Count();
        QTest::keyClick(&main, '5', Qt::KeypadModifier);
        QTest::keyClick(&main, '+', Qt::KeypadModifier);
        main.ClientArea()->repaint();
        window->Grid().repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        const nubra::TapeView& view = window->View();
        if (program.GetTape().Count() <= before ||
            view.FirstIndex() + view.DrawnRows() - 1 != program.GetTape().LastIndex()) {
            state.SkipWithError("the new line is not shown");
        }
        if (++entries % 20 == 0) {
            QTest::keyClick(&main, Qt::Key_Enter, Qt::KeypadModifier);
            QCoreApplication::processEvents();
        }
        state.ResumeTiming();
    }
    state.counters["tape_lines_at_end"] = program.GetTape().Count();
}
BENCHMARK(BM_KeyWithTapeOpenToRepaint)->Arg(kShortTape)->Arg(kLongTape)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GridPaints();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The calculator window's speed as a user feels it: from creating the window to its first
// painted picture (skin loaded, LCD and keypad drawn), and from a key press to the repaint of
// the number panel; and the formula window's, from pressing 計算 to the answer painted, for
// an everyday formula and for the slowest 5000-character formula found (nested functions at
// 100 + 100 digits, on the worker). Runs on the display it finds, else offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "settings/data_folder.h"
#include "shell/formula_window/formula_window.h"
#include "shell/formula_window/formula_window_plug.h"
#include "shell/menus/calculator_menus.h"
#include "shell/windows/window_kinds.h"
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

// The calculator with the formula window open at 100 + 100 digits.
struct OpenFormulaWindow {
    OpenFormulaWindow() {
        program = std::make_unique<nubra::ProgramState>(folder.paths, nullptr);
        window = std::make_unique<nubra::TfrmMain>(*program);
        nubra::CalculatorMenus& menus = nubra::InstallCalculatorMenus(*window);
        nubra::PlugFormulaWindow(menus, *window);
        window->show();
        QTest::qWaitForWindowExposed(window.get());
        window->FinishStartup();
        menus.Registry().ToggleWindow(nubra::window::kFormula, false);
        formula = window->findChild<nubra::TfrmSushiki*>();
        QTest::qWaitForWindowExposed(formula);
        formula->findChild<QComboBox*>(u"MaxSeisubu"_qs)->setCurrentIndex(99);
        formula->findChild<QComboBox*>(u"MaxSyosubu"_qs)->setCurrentIndex(99);
        formula->findChild<QPlainTextEdit*>(u"Ans"_qs)->viewport()->installEventFilter(&counter);
    }
    DataFolder folder;
    std::unique_ptr<nubra::ProgramState> program;
    std::unique_ptr<nubra::TfrmMain> window;
    nubra::TfrmSushiki* formula = nullptr;
    PaintCounter counter;
};

void CalculateToPaint(benchmark::State& state, const QString& formulaText) {
    OpenFormulaWindow open;
    open.formula->findChild<QPlainTextEdit*>(u"Calc"_qs)->setPlainText(formulaText);
    auto* button = open.formula->findChild<QPushButton*>(u"btKeisan"_qs);
    for (auto _ : state) {
        bool done = false;
        const auto connection =
            QObject::connect(open.formula, &nubra::TfrmSushiki::calculated, [&done] { done = true; });
        const int before = open.counter.paints;
        QTest::mouseClick(button, Qt::LeftButton);
        while (!done || open.counter.paints == before) QCoreApplication::processEvents(QEventLoop::AllEvents);
        QObject::disconnect(connection);
    }
}

void BM_CalculateToAnswerPainted(benchmark::State& state) {
    CalculateToPaint(state, u"sin(1)+exp(2)*ln(3)/sqrt(5)"_qs);
}
BENCHMARK(BM_CalculateToAnswerPainted)->Unit(benchmark::kMillisecond);

void BM_SlowestFormulaToAnswerPainted(benchmark::State& state) {
    CalculateToPaint(state, u"asin(sin("_qs.repeated(400) + u"1.5707963267948966192313216916397514420985846996875529"_qs +
                                u"))"_qs.repeated(400));
}
BENCHMARK(BM_SlowestFormulaToAnswerPainted)->Unit(benchmark::kMillisecond);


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

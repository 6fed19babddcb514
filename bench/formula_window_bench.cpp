// The formula window's speed as a user feels it: from pressing 計算 to the answer painted in
// the answer pane, for an everyday formula and for the slowest 5000-character formula found
// (nested functions at 100 + 100 digits, which run on the worker). Runs on the display it
// finds, else offscreen.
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
#include "shell/ui/main_window.h"
#include "shell/windows/window_kinds.h"
#include "skins/standard_skin_copy.h"

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The calculator with the formula window open at 100 + 100 digits.
struct OpenFormulaWindow {
    OpenFormulaWindow() : paths(home.path().toStdString() + "/Nubra/", nubra::RunningProgramFolder()) {
        nubra::PrepareDataFolder(paths);
        nubra::CopyStandardSkin(paths);
        program = std::make_unique<nubra::ProgramState>(paths, nullptr);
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
    QTemporaryDir home;
    nubra::DataPaths paths;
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

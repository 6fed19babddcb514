// TfrmSushiki, the formula window ("数式計算 :F2"): the message, answer and input panes on
// the left, the button panel on the right, the digit settings row above the answer, a menu
// for font size, pane colours and options, and a status bar. It lays out and wires the
// controls; the panes' texts come from FormulaWindowModel, the calculation from the formula
// core on a worker (FormulaRunner), the stored settings from formula_window_settings.h.
//
// Files: formula_window.cpp builds and wires the controls, formula_window_layout.cpp places
// them, formula_window_input.cpp handles keys, buttons and the calculation.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QWidget>
#include <memory>

#include "formula/formula_history.h"
#include "formula/formula_window_model.h"
#include "shell/formula_window/formula_button_panel.h"
#include "shell/formula_window/formula_window_settings.h"
#include "shell/menus/qt_secondary_window.h"
#include "shell/ui/drag_mover.h"

namespace nubra {

class FormulaRunner;
class PictureView;
class ProgramState;
class TMemoPopup;
class TStatus;
class WindowRegistry;

class TfrmSushiki : public QWidget, public StoresAtExit {
    Q_OBJECT

public:
    // A calculation running longer than this shows the busy indication.
    static constexpr int kBusyDelayMs = 100;

    // Reads the stored settings and, when the option is on, the panes of the last closing.
    TfrmSushiki(ProgramState& state, WindowRegistry& registry, QWidget* mainWindow);
    // Writes the settings and the formula text file.
    ~TfrmSushiki() override;

    // 計算: checks and evaluates the input pane on the worker.
    void Calculate();
    // Whether a calculation is running; Escape or closing stops it.
    bool Busy() const;
    void SetFontSize(int points);
    void SetAnswerColour(int scheme);
    void SetGrouping(int grouping);
    void SetKeepText(bool on);
    void SetFunctionParenthesis(bool on);
    // The plain answer (no grouping) to the clipboard.
    void CopyAnswer();
    const FormulaWindowSettings& Values() const { return m_values; }
    const FormulaWindowModel& Model() const { return m_model; }
    // Characters per pane line: how many "0" fit into the message pane, less one.
    int WrapWidth() const;

    // StoresAtExit: the program ends with the window open.
    void StoreAtExit() override;

signals:
    // A calculation's result is on the panes.
    void calculated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    // formula_window.cpp
    void BuildPanes();
    void BuildDigitRow();
    void BuildMenu();
    void BuildStatusBar();
    void LoadStoredPanes();
    void RefreshStatus();
    void ShowPanes();
    void Store();
    FormulaPanes CurrentPanes() const;

    // formula_window_layout.cpp
    void Layout();
    int MessagePaneHeight() const;
    QSize MinimumClientSize() const;
    void ApplyColours();
    bool GripEvent(QEvent* event);

    // formula_window_input.cpp
    void ButtonClicked(const FormulaButton& button);
    void Insert(const QString& text);
    void SendKeyToInput(int key);
    void ClearEntry();
    void ClearAll();
    bool InputKey(QKeyEvent* event);
    bool WindowKey(QKeyEvent* event);
    void Presented(const FormulaOutcome& outcome);
    void ShowBusy();
    void EndBusy();
    void StepHistory(bool older);

    ProgramState& m_state;
    WindowRegistry& m_registry;
    QWidget* m_mainWindow;
    FormulaWindowSettings m_values;
    FormulaWindowModel m_model;
    FormulaHistory m_history;
    FormulaRunner* m_runner;
    bool m_stored = false;
    bool m_shown = false;
    bool m_busyShown = false;

    QMenuBar* m_menuBar;
    QLabel* m_labMsg;
    QLabel* m_labAns;
    QLabel* m_labCalc;
    QFrame* m_msgWaku;
    QFrame* m_ansWaku;
    QFrame* m_calcWaku;
    QPlainTextEdit* m_msg;
    QPlainTextEdit* m_ans;
    QPlainTextEdit* m_calc;
    QWidget* m_digitPanel;
    QButtonGroup* m_groupingButtons;
    QComboBox* m_maxSeisubu;
    QComboBox* m_maxSyosubu;
    FormulaButtonPanel* m_buttons;
    TMemoPopup* m_memoPopup;
    PictureView* m_statusView;
    std::unique_ptr<TStatus> m_status;
    PictureView* m_grip;
    DragMover m_mover;
    QPoint m_gripStart;
    QSize m_gripStartSize;
    bool m_resizing = false;
};

}  // namespace nubra

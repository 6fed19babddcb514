// TfrmLogView, the log viewer ("ログ表示 :F4"): the operation log file followed by the tape
// not yet in it, read-only, with reload, copy, print, save and export of all or a selection, the
// deletion of the older half or all of the file, and the switch that keeps the tape in the
// log at exit. log_window.cpp: controls, layout, loading, keys, life; log_window_menus.cpp:
// the menus.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "shell/menus/qt_secondary_window.h"
#include "shell/ui/drag_mover.h"
#include "shell/ui/export_output.h"
#include "shell/ui/status_bar.h"

namespace nubra {

class LogTextView;
class PictureView;
class ProgramState;
class TfrmMain;
class WindowRegistry;

class TfrmLogView : public QMainWindow, public StoresAtExit {
    Q_OBJECT

public:
    TfrmLogView(TfrmMain& main, WindowRegistry& registry);
    ~TfrmLogView() override;

    // LoadLogText: the file (created empty when missing) and then the tape; the end in view.
    void LoadText();
    // "ログを半分削除": the older half of the file goes.
    void DeleteOlderHalf();
    // "ログを全て削除": after the question, the whole file goes.
    void DeleteAll();
    void SetFontSize(int points);
    void SetKeepLog(bool on);

    void StoreAtExit() override { StoreSettings(); }

    // For the window's tests.
    LogTextView& TextArea() const { return *m_text; }
    const TStatus& Status() const { return *m_status; }
    int FontSize() const { return m_fontSize; }
    QMenu& ContextMenu() { return m_contextMenu; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // log_window.cpp
    void BuildControls();
    void LayOut();
    void UpdateStatus();
    void StoreSettings();
    bool WindowKey(QKeyEvent& event);
    std::string LogPath() const;

    // log_window_menus.cpp
    void BuildMainMenu();
    void BuildContextMenu();
    void PrintOrSave(bool selection, bool print);
    void Export(bool selection, ExportFormat format);

    TfrmMain& m_main;
    ProgramState& m_state;
    WindowRegistry& m_registry;
    LogTextView* m_text = nullptr;
    QPushButton* m_reload = nullptr;
    QPushButton* m_close = nullptr;
    PictureView* m_statusView = nullptr;
    std::unique_ptr<TStatus> m_status;
    PictureView* m_sizeGrip = nullptr;
    QMenu m_contextMenu;
    std::vector<QAction*> m_selectionActions;
    int m_fontSize = 12;
    bool m_firstShow = true;
    bool m_gripping = false;
    QPoint m_gripStart;
    QSize m_sizeAtGrip;
    DragMover m_windowDrag;
};

}  // namespace nubra

// TfrmUpdate, the update window ("バージョンアップの確認"): a message area, the information
// grid (address, size, state, connection), the download gauge, the automatic-check option and
// the button that checks, downloads and starts the updater in three steps. The network work
// runs on the workers of update_worker.h; their results arrive here as queued calls.
#pragma once

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "shell/ui/grid_image.h"
#include "shell/ui/small_window.h"
#include "update/update_worker.h"

namespace nubra {

class PictureView;
class TMsgImg;

class TfrmUpdate : public SmallWindow {
    Q_OBJECT

public:
    // Starts the updater; true when it started. The program then ends.
    using Launcher = std::function<bool(const std::string& path)>;

    // quit: ends the program as the menu's 終了 does (tray residency off, calculator closed).
    TfrmUpdate(ProgramState& state, WindowRegistry& registry, QWidget* mainWindow, std::function<void()> quit);
    ~TfrmUpdate() override;

    // The button: check, download or start the updater, by its step (1..3).
    void Run();
    int Step() const { return m_step; }
    bool Busy() const { return m_busy; }
    QString Message() const;
    // The grid's second column: 0 address, 1 size, 2 state, 3 connection.
    QString Cell(int row) const { return m_cells[static_cast<std::size_t>(row)]; }
    void SetLauncher(Launcher launcher) { m_launch = std::move(launcher); }

signals:
    // A check or download finished and the window shows its outcome.
    void stepFinished();

protected:
    void EscapePressed() override;
    void closeEvent(QCloseEvent* event) override;

private:
    class GridView;

    void Check();
    void Download();
    void StartUpdater();
    void Checked(const VersionCheckResult& result);
    void Downloaded(const DownloadResult& result);
    void ShowProgress();
    void SetBusy(bool busy);
    void SetCell(int row, const QString& text);
    void SetStep(int step);
    std::string UpdaterPath() const;

    PictureView* m_messageView;
    std::unique_ptr<TMsgImg> m_message;
    TGridImg m_grid;
    GridView* m_gridView;
    std::array<QString, 4> m_cells;
    QProgressBar* m_gauge;
    QCheckBox* m_autoCheck;
    QPushButton* m_runs;
    QPushButton* m_closeRun;
    QTimer m_progress;
    int m_progressCalls = 0;
    int m_step = 1;
    bool m_busy = false;
    VersionRecord m_found;
    std::string m_downloadUrl;
    std::uint64_t m_expectedSize = 0;
    Launcher m_launch;
    std::function<void()> m_quit;
};

}  // namespace nubra

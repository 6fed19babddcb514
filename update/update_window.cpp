/*
 * Runs the update dialogue as a three-step sequence behind one button: check, download, start the
 * updater. Run picks the action from m_step, and each worker result comes back on the
 * user-interface thread through Checked or Downloaded, which show the outcome and move the step on
 * only on success. While a download runs, m_busy locks the buttons and a timer polls the shared
 * byte counter to draw progress. The updater is started only after its signature has been verified
 * at the last step.
 */
#include "update/update_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QProcess>

#include "platform/product_marker.h"
#include "platform/qt_text.h"
#include "settings/data_folder.h"
#include "shell/ui/message_image.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/program_state.h"
#include "shell/windows/window_kinds.h"
#include "update/update_settings.h"
#include "update/updater_signature.h"

namespace nubra {
namespace {

constexpr int kWidth = 300;
constexpr int kProgressMs = 20;
enum Row { kAddress, kSize, kState, kConnection };
// The program's update module (lib/nubra/modules/ beside it) is missing or broken: no transfer
// and no signature check can run until the program is installed again.
QString NoModuleText() { return u"更新機能を読み込めませんでした。\nNubraを再インストールしてください。"_qs; }

QString Sjis(std::string_view text) { return SjisToQString(text); }

// Scheme and host: the address up to and including its third "/".
std::string HostPart(const std::string& url) {
    std::size_t at = 0;
    for (int slash = 0; slash < 3; ++slash) {
        at = url.find('/', at);
        if (at == std::string::npos) return url;
        ++at;
    }
    return url.substr(0, at);
}

// The default launcher. The process must be detached because this program quits right after
// starting it.
bool StartDetached(const std::string& path) {
    return QProcess::startDetached(QString::fromStdString(path), {});
}

}  // namespace

// Draws the window's m_grid and m_cells and keeps no copy of either, so a changed cell shows only
// after an update() call, which SetCell makes.
class TfrmUpdate::GridView : public QWidget {
public:
    GridView(TfrmUpdate& window) : QWidget(&window), m_window(window) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const TGridImg& grid = m_window.m_grid;
        grid.DrawLines(painter);
        const char16_t* const captions[] = {u"URL：", u"ｻｲｽﾞ：", u"状態：", u"接続："};
        for (int row = 0; row < 4; ++row) {
            grid.DrawCell(painter, QString::fromUtf16(captions[row]), 0, row);
            grid.DrawCell(painter, m_window.m_cells[static_cast<std::size_t>(row)], 1, row);
        }
    }

private:
    TfrmUpdate& m_window;
};

TfrmUpdate::TfrmUpdate(ProgramState& state, WindowRegistry& registry, QWidget* mainWindow, std::function<void()> quit)
    : SmallWindow(state, registry, window::kUpdateCheck, u"バージョンアップの確認"_qs, mainWindow),
      m_launch(&StartDetached),
      m_quit(std::move(quit)) {
    setObjectName(u"TfrmUpdate"_qs);
    m_messageView = new PictureView(this);
    m_messageView->setObjectName(u"Msgi"_qs);
    m_messageView->move(8, 8);
    m_messageView->setFixedSize(kWidth - 16, 48);
    m_message = std::make_unique<TMsgImg>(*m_messageView);

    m_grid.Layout(4, {60, 224});
    m_gridView = new GridView(*this);
    m_gridView->setObjectName(u"GridImage"_qs);
    m_gridView->setGeometry(8, 64, m_grid.Width(), m_grid.Height());

    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(u"Gauge1"_qs);
    m_gauge->setRange(0, 100);
    m_gauge->setGeometry(8, 70 + m_grid.Height(), m_grid.Width(), 18);
    m_gauge->hide();
    // The gauge ends at 88 plus the grid height, so this leaves a gap of 6. The buttons end at
    // below + 56, and the window's height of below + 64 adds a margin of 8.
    const int below = 94 + m_grid.Height();
    m_autoCheck = new QCheckBox(u"起動時にバージョンアップの確認を行う"_qs, this);
    m_autoCheck->setObjectName(u"AutoCheck"_qs);
    m_autoCheck->setGeometry(8, below, kWidth - 16, 22);
    m_autoCheck->setChecked(state.Settings().Read(settings::kAutoUpdate));
    // Connected after setChecked, so that loading the stored value does not write it back to the
    // settings.
    connect(m_autoCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_state.Settings().Write(settings::kAutoUpdate, on);
        m_state.Settings().Flush();
    });
    m_runs = new QPushButton(this);
    m_runs->setObjectName(u"Runs"_qs);
    m_runs->setGeometry(8, below + 28, 138, 28);
    m_closeRun = new QPushButton(u"キャンセル(&X)"_qs, this);
    m_closeRun->setObjectName(u"CloseRun"_qs);
    m_closeRun->setGeometry(kWidth - 146, below + 28, 138, 28);
    connect(m_runs, &QPushButton::clicked, this, &TfrmUpdate::Run);
    connect(m_closeRun, &QPushButton::clicked, this, &QWidget::close);
    setFixedSize(kWidth, below + 64);

    m_progress.setInterval(kProgressMs);
    connect(&m_progress, &QTimer::timeout, this, &TfrmUpdate::ShowProgress);
    // SetStep writes the caption of m_runs, so the button must exist by now.
    SetStep(1);
    m_message->ShowText(u"インターネットに接続して更新をチェックします。\n[確認] ボタンを押してください。"_qs);
    WatchControlKeys();
    m_runs->setFocus();
}

TfrmUpdate::~TfrmUpdate() {
    // A transfer still running stops at its next block; its result finds no window.
    if (m_busy) CancelTransfer(1);
}

QString TfrmUpdate::Message() const { return m_message->Text(); }

void TfrmUpdate::SetCell(int row, const QString& text) {
    m_cells[static_cast<std::size_t>(row)] = text;
    m_gridView->update();
}

// The step must be 1 to 3, because step - 1 indexes the captions. Run treats whatever is neither 1
// nor 2 as the last step.
void TfrmUpdate::SetStep(int step) {
    m_step = step;
    const char16_t* const captions[] = {u"確認(&K)", u"ダウンロード", u"アップデート"};
    m_runs->setText(QString::fromUtf16(captions[step - 1]));
}

void TfrmUpdate::Run() {
    if (m_step == 1) Check();
    else if (m_step == 2) Download();
    else StartUpdater();
}

void TfrmUpdate::Check() {
    const std::string url = m_state.Settings().Read(settings::kUpdateHost) + std::string(kUpdateCheckPath);
    QPointer<TfrmUpdate> self(this);
    // The window may be gone when the result comes. The callback runs on the user-interface
    // thread, where widgets are also destroyed, so testing the QPointer and then calling is
    // enough. A press while another worker runs starts nothing and leaves the window as it was. A
    // check does not set m_busy, so closing the window lets it run on and its result is dropped.
    StartVersionCheck(url, std::string(kProgramVersion), [self](const VersionCheckResult& result) {
        if (self) self->Checked(result);
    });
}

void TfrmUpdate::Checked(const VersionCheckResult& result) {
    if (result.status == transfer::kNoModule) {
        m_message->ShowText(NoModuleText());
    } else if (result.status != transfer::kOk) {
        m_message->ShowText(u"接続に失敗しました。"_qs);
    } else if (!result.newer) {
        m_message->ShowText(u"現在最新バージョンをお使いです。"_qs);
    } else {
        m_found = result.record;
        // The two parts are joined as they stand, so the record's base address must bring its own
        // closing slash.
        m_downloadUrl = result.record.baseUrl + result.record.fileName;
        // A size that is not plain digits becomes 0, which ShowProgress has to allow for.
        m_expectedSize = ParseRecordSize(result.record.size).value_or(0);
        m_message->ShowText(u"最新バージョン "_qs + Sjis(m_found.version) + u" が見つかりました。\n[ダウンロード] ボタンを押してください。"_qs);
        SetStep(2);
    }
    m_runs->setFocus();
    emit stepFinished();
}

void TfrmUpdate::Download() {
    if (m_busy) return;
    // Only a plain name stays in the data folder; anything else ends as a failed download.
    if (!IsPlainFileName(m_found.fileName)) {
        Downloaded({transfer::kSizeMismatch, false});
        return;
    }
    const std::string target = m_state.Paths().Get(PathKind::DataFolder) + m_found.fileName;
    QPointer<TfrmUpdate> self(this);
    const bool started = StartDownload(target, m_downloadUrl, m_expectedSize, [self](const DownloadResult& result) {
        if (self) self->Downloaded(result);
    });
    // Another worker, perhaps the automatic check at start, still holds the only slot. The window
    // stays at step 2 and the button can be pressed again.
    if (!started) return;
    m_gauge->setValue(0);
    m_gauge->show();
    // The worker may already have finished, but its result is queued and cannot run before this
    // method returns. Downloaded therefore always undoes this busy state and is never overtaken by
    // it.
    SetBusy(true);
    m_message->ShowText(u"接続中です。 [ESC]キーで中断"_qs);
    SetCell(kAddress, Sjis(HostPart(m_downloadUrl)));
    SetCell(kState, u"接続中..."_qs);
    SetCell(kConnection, u"ON"_qs);
    // Starting from 0 makes the first tick number 1, which fills the size cell at once.
    m_progressCalls = 0;
    m_progress.start();
}

void TfrmUpdate::ShowProgress() {
    // Capped at the expected size, so the gauge cannot pass 100 when more bytes arrive than the
    // record gave.
    const std::uint64_t received = std::min(SharedTransferState().received.load(), m_expectedSize);
    ++m_progressCalls;
    // The timer ticks every 20 ms, so the text is renewed at ticks 1, 101, 201 and so on, about
    // every 2 seconds, and whenever the count is complete. The gauge moves on each tick.
    if (m_progressCalls % 100 == 1 || received == m_expectedSize) {
        SetCell(kSize, QString::asprintf("%7.1f |%7.1f KB  Step:%s", received / 1000.0, m_expectedSize / 1000.0, "1/1"));
    }
    // With 1234567 of 2000000 bytes this gives 61, the fraction being dropped. An expected size of
    // 0 would divide by zero, so the gauge stays at 0.
    m_gauge->setValue(m_expectedSize ? static_cast<int>(received * 100 / m_expectedSize) : 0);
}

void TfrmUpdate::Downloaded(const DownloadResult& result) {
    m_progress.stop();
    // One last reading after the timer has stopped, because the final bytes may have come in since
    // the last tick.
    ShowProgress();
    const std::string folder = m_state.Paths().Get(PathKind::DataFolder);
    const std::string target = folder + m_found.fileName;
    if (result.status == transfer::kOk) {
        // An older updater goes only when it is ours; otherwise the rename fails and it stays.
        const std::string updater = UpdaterPath();
        const std::string program = m_state.Paths().Get(PathKind::ProgramFolder) + std::string(kUpdaterFileName);
        for (const std::string& old : {updater, program})
            if (ProductNameOf(old) == "Nubra") QFile::remove(QString::fromStdString(old));
        // QFile::rename does not overwrite, so a file still standing at the updater's path leaves
        // renamed false.
        const bool renamed = target == updater || (!QFile::exists(QString::fromStdString(updater)) &&
                                                   QFile::rename(QString::fromStdString(target), QString::fromStdString(updater)));
        // An old signature would block the rename of the new one in the same way.
        if (target != updater) QFile::remove(QString::fromStdString(updater + ".sig"));
        const bool signatureMoved = target == updater || QFile::rename(QString::fromStdString(target + ".sig"),
                                                                       QString::fromStdString(updater + ".sig"));
        // StartUpdater looks for the signature under the updater's name, so both moves must
        // succeed. Otherwise the window stays at step 2 and the download can be tried again.
        if (renamed && signatureMoved) {
            m_message->ShowText(u"ダウンロードに成功しました。\n[アップデート] ボタンを押してください。"_qs);
            SetStep(3);
        } else {
            m_message->ShowText(u"ダウンロードに失敗しました。"_qs);
        }
    } else {
        QFile::remove(QString::fromStdString(target));
        QFile::remove(QString::fromStdString(target + ".sig"));
        // The missing module comes first because downloading again cannot cure it. A cancelled
        // download gets the general text here, and only the state row below names the
        // interruption.
        m_message->ShowText(result.status == transfer::kNoModule ? NoModuleText()
                            : result.signatureMissing        ? u"ダウンロードに失敗しました。\n署名がありません。"_qs
                                                             : u"ダウンロードに失敗しました。"_qs);
    }
    SetCell(kState, Sjis(TransferStatusText(result.status)));
    SetCell(kConnection, u"OFF"_qs);
    SetBusy(false);
    emit stepFinished();
}

void TfrmUpdate::SetBusy(bool busy) {
    m_busy = busy;
    // With both buttons disabled, Escape or closing the window itself is the way to stop a
    // download. A disabled button loses the keyboard focus, so it is given back at the end.
    m_runs->setEnabled(!busy);
    m_closeRun->setEnabled(!busy);
    if (!busy) m_runs->setFocus();
}

std::string TfrmUpdate::UpdaterPath() const { return m_state.Paths().Get(PathKind::UpdaterFile); }

void TfrmUpdate::StartUpdater() {
    const std::string updater = UpdaterPath();
    // Checked at the press of the button, on the file as it then lies on disk, with the key as the
    // settings hold it now.
    const SignatureCheck check =
        VerifyUpdaterSignature(updater, updater + ".sig", m_state.Settings().Read(settings::kUpdateKey));
    if (check == SignatureCheck::Unavailable) {
        // The file may well be good: it stays for when the module is back.
        m_message->ShowText(NoModuleText());
        return;
    }
    // A missing key, a missing signature and an unreadable file count the same as a mismatch. Both
    // files go, and since m_found and m_downloadUrl are still set, step 2 can fetch them again.
    if (check != SignatureCheck::Valid) {
        QFile::remove(QString::fromStdString(updater));
        QFile::remove(QString::fromStdString(updater + ".sig"));
        m_message->ShowText(u"ダウンロードに失敗しました。\n署名を確認できません。"_qs);
        SetStep(2);
        return;
    }
    // On Unix-like systems a newly written file usually lacks the execute permission and could not
    // be started.
    QFile::setPermissions(QString::fromStdString(updater), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Closing may free the window: what follows uses copies.
    const Launcher launch = m_launch;
    const std::function<void()> quit = m_quit;
    close();
    // The program ends only when the updater really started. If it did not, the window is closed
    // but the program runs on.
    if (launch(updater) && quit) quit();
}

void TfrmUpdate::EscapePressed() {
    // During a download Escape only stops it.
    if (m_busy) CancelTransfer(2);
    else close();
}

void TfrmUpdate::closeEvent(QCloseEvent* event) {
    // Closing does not wait for the worker; it only leaves the request to stop.
    if (m_busy) CancelTransfer(1);
    QWidget::closeEvent(event);
}

}  // namespace nubra

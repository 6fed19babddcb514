/*
 * Builds the log viewer window and keeps it in step with the log file. LoadText is the centre: the
 * first show, the reload button, F5, the main window's reload signal and both deletions all end
 * there, and it reads the file again, adds the current tape and refreshes the status panels. Keys
 * pressed in the text or on a button pass through eventFilter to WindowKey before the control sees
 * them. Font size and window size live in members and the window until StoreSettings writes them,
 * while the log switch is written at once.
 */
#include "shell/log_window/log_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>

#include "platform/data_paths.h"
#include "platform/file_ops.h"
#include "platform/qt_text.h"
#include "settings/settings_schema.h"
#include "shell/instances/instance_titles.h"
#include "shell/log_window/log_text_view.h"
#include "shell/ui/button_row.h"
#include "shell/ui/main_window.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/program_state.h"
#include "shell/ui/secondary_window_keys.h"
#include "shell/ui/size_grip.h"
#include "shell/windows/window_kinds.h"
#include "tape/log_view_text.h"

namespace nubra {
namespace {

constexpr int kMinimumWidth = 287;
constexpr int kMinimumHeight = 525;
constexpr int kGripSize = 15;
const QString kStatusTemplate = u"ログ保存:%%%;ファイルサイズ:#######KB"_qs;

}  // namespace

// The order matters: the font size is read before BuildControls applies it, and the menus exist
// before the menu bar's height is asked for. The text is not loaded here but at the first show.
TfrmLogView::TfrmLogView(TfrmMain& main, WindowRegistry& registry)
    : QMainWindow(&main, Qt::Window), m_main(main), m_state(main.State()), m_registry(registry), m_contextMenu(this) {
    setObjectName(u"frmLogView"_qs);
    const auto pid = static_cast<std::uint32_t>(QCoreApplication::applicationPid());
    setWindowTitle(u"ログ表示 :F4"_qs + (main.IsMainInstance() ? QString() : SjisToQString(ChildCaptionSuffix(pid))));
    setWindowIcon(main.windowIcon());
    m_fontSize = m_state.Settings().Read(settings::kLogFontSize);
    BuildControls();
    BuildMainMenu();
    BuildContextMenu();
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The stored height leaves out the menu bar. A stored 600 with a menu bar 22 high opens at
    // 622, and StoreSettings takes the 22 off again, so the window does not grow from one opening
    // to the next.
    resize(m_state.Settings().Read(settings::kLogViewWidth),
           m_state.Settings().Read(settings::kLogViewHeight) + menuBar()->sizeHint().height());
    m_status->SetPanels(kStatusTemplate);
    UpdateStatus();
    connect(&main, &TfrmMain::logReloadRequested, this, &TfrmLogView::LoadText);
}

TfrmLogView::~TfrmLogView() {
    // After the exit steps the settings are written and a child's folder is gone: nothing more.
    if (!m_state.ExitStepsDone()) StoreSettings();
}

void TfrmLogView::BuildControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    m_text = new LogTextView(client);
    m_text->setObjectName(u"TextArea"_qs);
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_text, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_contextMenu.popup(m_text->viewport()->mapToGlobal(at)); });
    SetFontSize(m_fontSize);
    m_reload = new QPushButton(u"更新(&U)"_qs, client);
    m_reload->setObjectName(u"Reload"_qs);
    m_close = new QPushButton(u" 閉じる(&X)"_qs, client);
    m_close->setObjectName(u"RunClose"_qs);
    connect(m_reload, &QPushButton::clicked, this, &TfrmLogView::LoadText);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    m_statusView = new PictureView(client);
    m_statusView->setObjectName(u"Status"_qs);
    m_status = std::make_unique<TStatus>(*m_statusView);
    m_sizeGrip = new PictureView(client);
    m_sizeGrip->setObjectName(u"SizeChangeMark"_qs);
    m_sizeGrip->SetPicture(SizeGripPicture(kGripSize, palette()));
    new GripResize(*m_sizeGrip, *this);
    // Key presses go to the control that has the focus, so the window's own keys are caught on all
    // three.
    for (QWidget* control : {static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_reload),
                             static_cast<QWidget*>(m_close)})
        control->installEventFilter(this);
}

std::string TfrmLogView::LogPath() const { return m_state.Paths().Get(PathKind::TapeLogFile); }

// A file that cannot be read counts as empty, so the tape is still shown. The status comes last
// because the file may just have been created.
void TfrmLogView::LoadText() {
    const std::string path = LogPath();
    EnsureFile(path, true);
    const std::string file = ReadWholeFile(path).value_or(std::string());
    const CalculatorEngine& engine = m_state.Engine();
    m_text->SetText(LogViewerText(file, engine.GetTape(), engine.Config().makerStyle));
    UpdateStatus();
}

void TfrmLogView::DeleteOlderHalf() {
    HalveLogFile(LogPath());
    LoadText();
}

// Answering no leaves file and view untouched. After the deletion LoadText sets up the file again
// and shows what the tape holds.
void TfrmLogView::DeleteAll() {
    if (!m_main.Questions().AskYesNo(QStringToSjis(u"保存済みのログを全て削除します。よろしいですか？"_qs))) return;
    DeleteDataFile(m_state.Paths().Root(), LogPath());
    m_text->Clear();
    LoadText();
}

// Needs m_text, so BuildControls calls it only after creating the view. The view adjusts its
// scroll range itself when the font changes.
void TfrmLogView::SetFontSize(int points) {
    m_fontSize = points;
    QFont font(u"ＭＳ ゴシック"_qs, points);
    font.setFixedPitch(true);
    m_text->setFont(font);
}

void TfrmLogView::SetKeepLog(bool on) {
    m_state.Settings().Write(settings::kLogHozon, on);
    UpdateStatus();
}

void TfrmLogView::UpdateStatus() {
    const bool keep = m_state.Settings().Read(settings::kLogHozon);
    m_status->SetPanelText(0, keep ? u"ログ保存:ON"_qs : u"ログ保存:OFF"_qs, keep);
    // A negative size counts as 0. The division by 1000 rounds down, so 2999 bytes show as 2KB and
    // 999 as 0KB.
    const std::int64_t size = std::max<std::int64_t>(FileSizeOf(LogPath()), 0);
    m_status->SetPanelText(1, u"ファイルサイズ："_qs + QString::number(size / 1000) + u"KB"_qs, false);
}

void TfrmLogView::StoreSettings() {
    SettingsFile& settings = m_state.Settings();
    settings.Write(settings::kLogFontSize, m_fontSize);
    settings.Write(settings::kLogViewWidth, width());
    settings.Write(settings::kLogViewHeight, height() - menuBar()->sizeHint().height());
    settings.Flush();
}

void TfrmLogView::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOut();
}

// The foot is placed first, since the text takes the height left above the buttons. With a client
// width of 400 and buttons at 480, the text is 398 by 478.
void TfrmLogView::LayOut() {
    const int buttonsTop = LayOutFoot(*centralWidget(), *m_statusView, *m_sizeGrip, {m_reload, m_close});
    m_text->setGeometry(1, 0, centralWidget()->width() - 2, buttonsTop - 2);
}

void TfrmLogView::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Later shows keep the text, scroll position and selection as they were.
    if (!m_firstShow) return;
    m_firstShow = false;
    LayOut();
    LoadText();
    m_text->setFocus();
}

bool TfrmLogView::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the key from the control; any key WindowKey declines, such as the
    // arrows, goes on to it.
    if (event->type() == QEvent::KeyPress && WindowKey(*static_cast<QKeyEvent*>(event))) return true;
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmLogView::WindowKey(QKeyEvent& event) {
    const SecondaryWindowKeys shared{*this, m_main, m_registry, window::kLogViewer, Qt::Key_F4};
    if (HandleSecondaryWindowKey(shared, event)) return true;
    // F5 and Escape count only without modifiers; the keypad flag is ignored because it tells
    // where a key sits, not that another is held.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (event.key() == Qt::Key_F5) {
        LoadText();
        return true;
    }
    if (event.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

// Only the left button starts moving the window; moves and releases are handed to m_windowDrag
// whatever the button.
void TfrmLogView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_windowDrag.Begin(this, event->position().toPoint());
}

void TfrmLogView::mouseMoveEvent(QMouseEvent* event) { m_windowDrag.Move(event->position().toPoint()); }

void TfrmLogView::mouseReleaseEvent(QMouseEvent*) { m_windowDrag.End(); }

}  // namespace nubra

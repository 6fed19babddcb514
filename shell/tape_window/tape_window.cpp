/*
 * Builds the tape window, lays it out and keeps it in step with the engine's tape. The view model
 * in the shared memory holds the cursor, the scroll place and the number of rows; clicks, the
 * wheel, the scroll bar and the main window's signals change that model first, and Redraw then
 * brings grid, bar and status line up to date from it. Refreshing and scrolling wait for the first
 * LayOut, which tells the model how many rows fit. The input panel is closed before an action that
 * moves the lines beneath it.
 */
#include "shell/tape_window/tape_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>

#include "platform/qt_text.h"
#include "platform/virtual_keys.h"
#include "recalc/tape_clear.h"
#include "shell/instances/instance_titles.h"
#include "shell/tape_window/panel_placement.h"
#include "shell/tape_window/tape_grid_view.h"
#include "shell/tape_window/tape_inner_popup.h"
#include "shell/tape_window/tape_input_panel.h"
#include "shell/ui/button_row.h"
#include "shell/ui/main_window.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/program_state.h"
#include "shell/ui/size_grip.h"
#include "shell/windows/window_kinds.h"
#include "shell/windows/window_registry.h"
#include "tape/calculation_text.h"

namespace nubra {
namespace {

constexpr int kMinimumWidth = 380;
constexpr int kMinimumHeight = 525;
constexpr int kGripSize = 15;
// The five parts match the panel indexes 0 to 4 that UpdateStatus fills.
const QString kStatusTemplate = u"検算:###;日付:###;2色:###;ｸﾘｱ:Shift+Del;ALL:999999"_qs;

// "ON " is padded to the three characters of "OFF", so the text keeps its length when a switch
// changes.
QString OnOff(bool on) { return on ? u"ON "_qs : u"OFF"_qs; }

}  // namespace

// The memory must not be null: m_memory is a reference into it. m_memoryOwner is declared before
// m_memory, so it is already set when the reference is bound.
TfrmKenzan::TfrmKenzan(TfrmMain& main, WindowRegistry& registry, std::shared_ptr<TapeWindowMemory> memory)
    : QMainWindow(&main, Qt::Window),
      m_main(main),
      m_state(main.State()),
      m_registry(registry),
      m_memoryOwner(std::move(memory)),
      m_memory(*m_memoryOwner),
      m_gridMenu(false, this, u" オートスクロール(S)"_qs) {
    setObjectName(u"frmKenzan"_qs);
    const auto pid = static_cast<std::uint32_t>(QCoreApplication::applicationPid());
    setWindowTitle(u"検算 :F1"_qs + (main.IsMainInstance() ? QString() : SjisToQString(ChildCaptionSuffix(pid))));
    setWindowIcon(main.windowIcon());
    ReadSettings();
    BuildControls();
    BuildMainMenu();
    BuildGridMenu();
    // Comes after the controls and menus are built, since it connects to the controls and watches
    // the children that exist by then.
    ConnectControls();
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The stored height excludes the menu bar, so the menus must be built before this: a client
    // height of 600 and a menu of 22 give 622, and StoreSettings takes the 22 off again.
    resize(m_settings.clientWidth, m_settings.clientHeight + menuBar()->sizeHint().height());
    m_status->SetPanels(kStatusTemplate);
    UpdateStatus();
}

TfrmKenzan::~TfrmKenzan() {
    // After the exit steps the settings are written and a child's folder is gone: nothing more.
    if (!m_state.ExitStepsDone()) StoreSettings();
    // The child controls are still alive here, as the base class deletes them later. The next
    // window's first layout reads this value.
    m_memory.savedScrollPosition = m_scrollBar->value();
}

void TfrmKenzan::ReadSettings() {
    m_settings = ReadTapeWindowSettings(m_state.Settings());
    // The settings replace what the shared view kept from an earlier window; StoreSettings copies
    // both values back.
    m_memory.view.autoScroll = m_settings.autoScroll;
    m_memory.view.wheelLines = m_settings.wheelLines;
}

void TfrmKenzan::StoreSettings() {
    // The client area is the window below its menu bar, as the window was sized from it.
    m_settings.clientWidth = width();
    m_settings.clientHeight = height() - menuBar()->sizeHint().height();
    // SetAutoScroll changes the view alone, so the view holds the current value and the settings
    // copy may be stale.
    m_settings.autoScroll = m_memory.view.autoScroll;
    m_settings.wheelLines = m_memory.view.wheelLines;
    WriteTapeWindowSettings(m_state.Settings(), m_settings, m_state.Engine(), m_state.WindowState());
}

void TfrmKenzan::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(u"KenzanClient"_qs);
    setCentralWidget(client);
    m_grid = new TapeGridView([this] { return VisibleRows(); }, client);
    m_scrollBar = new QScrollBar(Qt::Vertical, client);
    m_scrollBar->setObjectName(u"ScrBar"_qs);
    // A disabled bar in the same place as the real one, shown while there is nothing to scroll, so
    // the strip beside the grid does not stay empty.
    m_dummy = new QScrollBar(Qt::Vertical, client);
    m_dummy->setObjectName(u"Dummy"_qs);
    m_dummy->setEnabled(false);
    m_statusView = new PictureView(client);
    m_statusView->setObjectName(u"Status"_qs);
    m_status = std::make_unique<TStatus>(*m_statusView);
    m_sizeGrip = new PictureView(client);
    m_sizeGrip->setObjectName(u"SizeChangeMark"_qs);
    m_sizeGrip->SetPicture(SizeGripPicture(kGripSize, palette()));
    new GripResize(*m_sizeGrip, *this);
    m_focusEdit = new QLineEdit(client);
    m_focusEdit->setObjectName(u"ForcusEdit"_qs);
    // Lies wholly left of the visible area (-100 to -80), so it can hold the keyboard focus for
    // the grid without being seen.
    m_focusEdit->setGeometry(-100, 0, 20, 20);
    m_focusEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_logView = new QPushButton(u"ログ表示(&L)"_qs, client);
    m_logView->setObjectName(u"LogView"_qs);
    m_clearRun = new QPushButton(u"クリア(&D)"_qs, client);
    m_clearRun->setObjectName(u"ClearRun"_qs);
    m_closeRun = new QPushButton(u"閉じる(&X)"_qs, client);
    m_closeRun->setObjectName(u"CloseRun"_qs);
    // The log viewer comes with a later version; until then its button waits.
    m_logView->setEnabled(m_registry.Available(window::kLogViewer));
    m_scrollOffLabel = new QLabel(u"オートスクロール：オフ"_qs, client);
    m_scrollOffLabel->setObjectName(u"ScrollOffLab"_qs);
    m_scrollOffLabel->setAutoFillBackground(true);
    m_scrollOffLabel->setStyleSheet(u"QLabel { background: #ffffe1; color: black; border: 1px solid gray; padding: 2px; }"_qs);
    m_scrollOffLabel->adjustSize();
    m_scrollOffLabel->hide();
    // Reads the configuration at each call, so the number edit follows a change of the digits
    // while the window is open.
    const auto digits = [this] { return m_state.Engine().Config().digits; };
    m_input = new TapeInputPanel(digits, client);
    m_keypad = new TapeKeypad(*m_input, client);
    m_popup = new TapeInnerPopup(client);
}

void TfrmKenzan::ConnectControls() {
    connect(&m_main, &TfrmMain::tapeChanged, this, [this] { RefreshTape(0); });
    connect(&m_main, &TfrmMain::tapeWindowScroll, this, [this](int code) { ScrollTape(code); });
    // The font size itself stays; setting it again applies the new zoom to the input panel and the
    // grid.
    connect(&m_main, &TfrmMain::zoomChanged, this, [this] { SetFontSize(m_settings.fontSize); });
    connect(&m_main, &TfrmMain::tapeWindowKey, this, [this](int virtualKey) {
        if (virtualKey == vk::kDelete) {
            ClearTape();
        } else {
            ScrollTape(virtualKey);
        }
    });
    connect(m_grid, &TapeGridView::rowClicked, this, &TfrmKenzan::ClickRow);
    connect(m_grid, &TapeGridView::rowDoubleClicked, this, [this] {
        if (m_settings.doubleClickPopup) PopupInside(false);
    });
    connect(m_grid, &TapeGridView::menuRequested, this, &TfrmKenzan::ShowGridMenu);
    connect(m_grid, &TapeGridView::wheelScrolled, this, [this](int code) {
        // ScrollTape closes an open edit, so the wheel is ignored during one and a small turn
        // cannot discard the typed text.
        if (!m_editOpen) ScrollTape(code);
    });
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        // Only the user's own movement counts; values set by UpdateScrollBar would otherwise come
        // back as a scroll.
        if (!m_scrollingBar) ScrollTape(tape_scroll::kDragged, value);
    });
    connect(m_logView, &QPushButton::clicked, this, [this] { m_registry.ToggleWindow(window::kLogViewer, true); });
    connect(m_clearRun, &QPushButton::clicked, this, &TfrmKenzan::ClearTape);
    connect(m_closeRun, &QPushButton::clicked, this, &QWidget::close);
    // pressed arrives before clicked, so the panel is already closed when the button's action
    // runs.
    for (QPushButton* button : {m_logView, m_clearRun, m_closeRun})
        connect(button, &QPushButton::pressed, this, &TfrmKenzan::HideInputPanel);
    connect(m_input, &TapeInputPanel::commitRequested, this, &TfrmKenzan::CommitEdit);
    connect(m_keypad, &TapeKeypad::commitRequested, this, &TfrmKenzan::CommitEdit);
    connect(m_popup, &TapeInnerPopup::closed, this, &TfrmKenzan::FocusGrid);
    for (QWidget* control : findChildren<QWidget*>()) WatchKeys(control);
    m_scrollOffLabel->installEventFilter(this);
}

const Tape& TfrmKenzan::GetTape() const { return m_state.Engine().GetTape(); }

std::vector<TapeViewRow> TfrmKenzan::VisibleRows() const {
    // Passed on only while an add is open, which is why closing an add needs a redraw and closing
    // a change does not.
    const bool adding = m_editOpen && m_editAction == EditAction::kAdd;
    return m_memory.view.VisibleRows(GetTape(), m_state.Engine().Config().makerStyle, m_state.WindowState().tapeColours,
                                     adding);
}

void TfrmKenzan::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Sizes set before the window is first shown are skipped; showEvent then makes the first
    // layout. After that a hidden window is laid out too.
    if (isVisible() || m_resizedOnce) LayOut();
}

void TfrmKenzan::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_resizedOnce) LayOut();
    FocusGrid();
}

// Works from the bottom up: the foot decides where the buttons start, the grid fills the space
// above and reports how many rows fit, and the view gets that number before it is refreshed.
void TfrmKenzan::LayOut() {
    const int width = centralWidget()->width();
    const int buttonsTop = LayOutFoot(*centralWidget(), *m_statusView, *m_sizeGrip, {m_logView, m_clearRun, m_closeRun});
    const int scrollWidth = m_scrollBar->sizeHint().width();
    const int rows = m_grid->LayoutIn(width - scrollWidth - 1, buttonsTop - 2, ZoomedFontSize());
    m_grid->move(0, 0);
    m_memory.view.SetRows(rows);
    m_scrollBar->setGeometry(width - scrollWidth, 0, scrollWidth, m_grid->height());
    m_dummy->setGeometry(m_scrollBar->geometry());
    // Only the first layout takes up the saved place, and only with automatic scrolling off. The
    // flag is set after this test, so later layouts keep the current place.
    if (!m_resizedOnce && !m_memory.view.autoScroll && m_memory.savedScrollPosition > 0) {
        m_memory.view.Draw(GetTape(), m_memory.savedScrollPosition);
    }
    m_resizedOnce = true;
    m_memory.view.Refresh(GetTape(), 0);
    Redraw();
    m_scrollOffLabel->move(m_grid->Grid().ColumnX(1), 2);
    m_scrollOffLabel->setVisible(!m_memory.view.autoScroll);
    m_scrollOffLabel->raise();
    // The rows may have moved or changed height, so an open panel is laid over its cell again.
    if (m_editOpen) LayOutInputPanel();
    KeepInsideParent(*m_popup);
}

void TfrmKenzan::RefreshTape(int position) {
    if (!m_resizedOnce) return;
    if (m_memory.view.Refresh(GetTape(), position)) Redraw();
    else UpdateStatus();
}

bool TfrmKenzan::ScrollTape(int code, int position) {
    if (!m_resizedOnce) return false;
    // The panel lies over one row and would cover the wrong one after a scroll, so it closes even
    // if nothing moves in the end.
    if (m_editOpen) HideInputPanel();
    const bool moved = m_memory.view.Scroll(GetTape(), code, position);
    if (moved) Redraw();
    return moved;
}

void TfrmKenzan::Redraw() {
    m_grid->update();
    UpdateScrollBar();
    UpdateStatus();
}

void TfrmKenzan::UpdateScrollBar() {
    const TapeScrollBar& bar = m_memory.view.ScrollBar();
    // setRange and setValue emit valueChanged; the flag keeps that from reaching ScrollTape.
    m_scrollingBar = true;
    // The view counts its maximum to the last line, Qt to the last page start: minimum 1, maximum
    // 100 and page 20 give 81, which shows 81 to 100. If all fits, the range shrinks to the
    // minimum.
    m_scrollBar->setRange(bar.min, std::max(bar.min, bar.max - bar.page + 1));
    m_scrollBar->setPageStep(std::max(bar.page, 1));
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setValue(bar.position);
    m_scrollingBar = false;
    m_scrollBar->setVisible(bar.needed);
    m_dummy->setVisible(!bar.needed);
}

void TfrmKenzan::UpdateStatus() {
    const CalculatorEngine& engine = m_state.Engine();
    const bool colours = m_state.WindowState().tapeColours;
    m_status->SetPanelText(0, u"検算:"_qs + OnOff(engine.CheckOn()), engine.CheckOn());
    m_status->SetPanelText(1, u"日付:"_qs + OnOff(engine.AutoDateOn()), engine.AutoDateOn());
    m_status->SetPanelText(2, u"2色:"_qs + OnOff(colours), colours);
    m_status->SetPanelText(3, u"ｸﾘｱ:Shift+Del"_qs, false);
    m_status->SetPanelText(4, u"ALL:"_qs + QString::number(m_memory.view.ScrollBar().max), false);
}

void TfrmKenzan::SetFontSize(int points) {
    // The size is kept without zoom, so repeated zoom changes do not add up.
    m_settings.fontSize = points;
    m_input->SetFontSize(ZoomedFontSize());
    LayOut();
}

// Whole-number division drops the fraction: 11 points at 125 percent give 1375 / 100 = 13.
int TfrmKenzan::ZoomedFontSize() const { return m_settings.fontSize * m_main.Zoom() / 100; }

void TfrmKenzan::SetAutoScroll(bool on) {
    m_memory.view.autoScroll = on;
    LayOut();
}

void TfrmKenzan::FocusGrid() {
    m_focusEdit->setFocus();
}

void TfrmKenzan::ClickRow(int row) {
    // CommitEdit takes its line from the cursor, so an open edit must end before the cursor moves,
    // or it would apply to the clicked line.
    HideInputPanel();
    m_memory.view.ClickRow(GetTape(), row);
    Redraw();
    FocusGrid();
}

void TfrmKenzan::ClearTape() {
    HideInputPanel();
    ClearTapeToLog(m_state.Engine(), m_state.Log());
    // The old cursor may point at a line that is gone, so it is reset before the view reads the
    // tape again.
    m_memory.view.cursor = 0;
    RefreshTape(0);
}

void TfrmKenzan::PopupInside(bool focusText) {
    m_popup->ShowText(SjisToQString(CalculationText(GetTape(), m_memory.view.cursor, m_state.Engine().Config().makerStyle)));
    if (focusText) m_popup->Memo()->setFocus();
}

void TfrmKenzan::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        // Coming back to the window must not pull the user out of the input panel or the popup's
        // text.
        if (!InputPanelHasFocus() && !m_popup->Memo()->hasFocus()) FocusGrid();
    } else {
        // Leaving the window drops an open edit without committing it.
        HideInputPanel();
    }
}

void TfrmKenzan::mousePressEvent(QMouseEvent* event) {
    // A press that no child control accepts reaches the window, so its free areas serve as a
    // handle for moving it.
    if (event->button() == Qt::LeftButton) m_windowDrag.Begin(this, event->position().toPoint());
}

void TfrmKenzan::mouseMoveEvent(QMouseEvent* event) { m_windowDrag.Move(event->position().toPoint()); }

void TfrmKenzan::mouseReleaseEvent(QMouseEvent*) { m_windowDrag.End(); }

}  // namespace nubra

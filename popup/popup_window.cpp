/*
 * Builds the viewer's window and keeps its size, font and text in step. The constructor creates
 * the widgets, then the menus that connect to them, loads the file, and last applies the stored
 * font size, which measures the text to size the window. The memo and the button are placed by
 * hand in LayOut, which therefore runs again on show and on resize. Keys and clicks on the memo or
 * the central widget arrive through eventFilter, others through the window's own handlers, and
 * both share WindowKey and StartMove. m_shown separates set-up from later font changes.
 */
#include "popup/popup_window.h"

#include <QMouseEvent>
#include <QTextDocument>
#include <algorithm>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWindow>

#include "platform/qt_text.h"
#include "shell/ui/text_output.h"

namespace nubra {
namespace {

const QString kTitle = u"Nubra ポップアップ"_qs;
const QString kFontFamily = u"ＭＳ ゴシック"_qs;

// What the memo shows for the file: its text, or why there is none.
QString ShownText(const PopupFile& file, const std::string& path) {
    const QString name = QFile::decodeName(path.c_str());
    switch (file.status) {
        case PopupFileStatus::Loaded: {
            QString text = SjisToQString(file.content);
            // The memo works with bare LF line ends; SelectedText puts the CR LF back when text
            // leaves the window.
            text.replace(u"\r\n"_qs, u"\n"_qs);
            return text;
        }
        case PopupFileStatus::NoFile: return u" "_qs;
        case PopupFileStatus::NotAFile: return u"ファイルではないので表示できません:\n"_qs + name;
        case PopupFileStatus::Unreadable: return u"ファイルを読めません:\n"_qs + name;
        case PopupFileStatus::TooLarge: return u"ファイルが大きすぎて表示できません (16 MB まで):\n"_qs + name;
    }
    return {};
}

}  // namespace

Tmainform::Tmainform(const std::string& filePath, std::string settingsPath)
    : m_settingsPath(std::move(settingsPath)) {
    setObjectName(u"mainform"_qs);
    setWindowTitle(kTitle);
    // Set before the window is shown, because Qt hides a visible window when its flags change.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* client = new QWidget(this);
    setCentralWidget(client);
    // Installed after setCentralWidget, since eventFilter recognises this widget by comparing it
    // with centralWidget(). That branch returns before m_memo is read, which matters while the
    // memo does not exist yet.
    client->installEventFilter(this);
    m_memo = new QTextEdit(client);
    m_memo->setObjectName(u"txtMain"_qs);
    // Pasted text arrives without its formatting, so the memo keeps the one font that
    // ApplyFontSize measures with.
    m_memo->setAcceptRichText(false);
    m_memo->setReadOnly(true);
    // The bar is always there, so the window width can include it without first knowing whether
    // the text overflows.
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setContextMenuPolicy(Qt::CustomContextMenu);
    // Two filters are needed: a text edit receives its keys itself, but its mouse presses go to
    // the viewport.
    m_memo->installEventFilter(this);
    m_memo->viewport()->installEventFilter(this);
    m_closeButton = new QPushButton(u"閉じる(&X)"_qs, client);
    m_closeButton->setObjectName(u"CloseButton"_qs);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_memo, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { m_contextMenu.popup(m_memo->mapToGlobal(at)); });

    // Both menus connect to m_memo, so it must exist by now; BuildContextMenu also sets
    // m_leftClickMove, which eventFilter dereferences.
    BuildMenus();
    BuildContextMenu();

    const PopupFile file = LoadPopupFile(filePath);
    m_fileStatus = file.status;
    // Every line, the typed ones too, stands at the right like a paper roll.
    QTextOption option = m_memo->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    m_memo->document()->setDefaultTextOption(option);
    m_memo->setPlainText(ShownText(file, filePath));

    m_fontSize = ReadPopupFontSize(m_settingsPath);
    // Comes after setPlainText because the window is sized from the memo's text. m_shown is still
    // false, so nothing is stored by this call.
    ApplyFontSize(m_fontSize);
}

void Tmainform::BuildMenus() {
    QMenu* edit = menuBar()->addMenu(u"編集 (&E)"_qs);
    QAction* lock = edit->addAction(u"編集を可能にする (&W)"_qs);
    lock->setObjectName(u"Lock"_qs);
    lock->setCheckable(true);
    // triggered fires on the user's choice but not on setChecked, so refreshing the check mark
    // below does not call SetEditable again.
    connect(lock, &QAction::triggered, this, [this](bool on) { SetEditable(on); });
    QAction* all = edit->addAction(u"すべて選択 (&A)"_qs);
    all->setObjectName(u"Sentaku"_qs);
    connect(all, &QAction::triggered, m_memo, &QTextEdit::selectAll);
    QAction* copy = edit->addAction(u"コピー (&C)"_qs);
    copy->setObjectName(u"Copy"_qs);
    connect(copy, &QAction::triggered, m_memo, &QTextEdit::copy);
    QAction* print = edit->addAction(u"選択範囲を印刷 (&P)"_qs);
    print->setObjectName(u"Print"_qs);
    connect(print, &QAction::triggered, this, [this] { Output(true); });
    QAction* save = edit->addAction(u"選択範囲を保存 (&H)"_qs);
    save->setObjectName(u"Hozon"_qs);
    connect(save, &QAction::triggered, this, [this] { Output(false); });
    QAction* end = edit->addAction(u"終了 (&X) [ESC] [F8]"_qs);
    end->setObjectName(u"End"_qs);
    connect(end, &QAction::triggered, this, &QWidget::close);
    // The context menu can change the same state, so the check mark is taken from the memo at
    // every opening instead of being kept in the action.
    connect(edit, &QMenu::aboutToShow, this, [this, lock, copy, print, save] {
        lock->setChecked(!m_memo->isReadOnly());
        EnableSelectionItems({copy, print, save});
    });

    QMenu* options = menuBar()->addMenu(u"設定 (&O)"_qs);
    QMenu* sizes = options->addMenu(u"フォントサイズ"_qs);
    for (int points : kPopupFontSizes) {
        QAction* item = sizes->addAction(QString::number(points));
        item->setObjectName(u"FontSize"_qs + QString::number(points));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, points] { ApplyFontSize(points); });
        // The sizes form no exclusive group; their marks are recomputed from m_fontSize when the
        // parent menu opens. After 20 is chosen, the next opening checks 20 and unchecks the size
        // used before.
        connect(options, &QMenu::aboutToShow, item, [this, item, points] { item->setChecked(m_fontSize == points); });
    }
}

void Tmainform::BuildContextMenu() {
    m_contextMenu.setObjectName(u"MainPop"_qs);
    // Has no handler: eventFilter reads its check state when the text is clicked.
    m_leftClickMove = m_contextMenu.addAction(u"左クリックでフォーム移動 (&L)"_qs);
    m_leftClickMove->setObjectName(u"LeftClickMoveForm"_qs);
    m_leftClickMove->setCheckable(true);
    QAction* allowEdit = m_contextMenu.addAction(u"編集を可能にする (&W)"_qs);
    allowEdit->setObjectName(u"AllowEdit"_qs);
    allowEdit->setCheckable(true);
    connect(allowEdit, &QAction::triggered, this, [this](bool on) { SetEditable(on); });
    QAction* all = m_contextMenu.addAction(u"すべて選択(&A)"_qs);
    all->setObjectName(u"SelectAllp"_qs);
    all->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(all, &QAction::triggered, m_memo, &QTextEdit::selectAll);
    QAction* copy = m_contextMenu.addAction(u"コピー(&C)"_qs);
    copy->setObjectName(u"Copyp"_qs);
    connect(copy, &QAction::triggered, m_memo, &QTextEdit::copy);
    QAction* print = m_contextMenu.addAction(u"選択範囲を印刷 (&P)"_qs);
    print->setObjectName(u"PrintChoice"_qs);
    connect(print, &QAction::triggered, this, [this] { Output(true); });
    QAction* save = m_contextMenu.addAction(u"選択範囲を保存(&H)"_qs);
    save->setObjectName(u"SaveChoice"_qs);
    connect(save, &QAction::triggered, this, [this] { Output(false); });
    QAction* close = m_contextMenu.addAction(u"終了 (&X)"_qs);
    close->setObjectName(u"ClosePop"_qs);
    connect(close, &QAction::triggered, this, &QWidget::close);
    connect(&m_contextMenu, &QMenu::aboutToShow, this, [this, allowEdit, copy, print, save] {
        allowEdit->setChecked(!m_memo->isReadOnly());
        EnableSelectionItems({copy, print, save});
    });
}

// The memo's read-only flag is the sole record of whether editing is allowed; both menus read it
// back.
void Tmainform::SetEditable(bool on) { m_memo->setReadOnly(!on); }

void Tmainform::EnableSelectionItems(std::initializer_list<QAction*> items) const {
    const bool selected = m_memo->textCursor().hasSelection();
    for (QAction* item : items) item->setEnabled(selected);
}

std::string Tmainform::SelectedText() const {
    // Going through the document fragment gives LF between lines, where
    // QTextCursor::selectedText() would give U+2029 and the replacement below would find nothing.
    QString text = m_memo->textCursor().selection().toPlainText();
    text.replace(u"\n"_qs, u"\r\n"_qs);
    return QStringToSjis(text);
}

void Tmainform::Output(bool print) {
    const std::string text = SelectedText();
    // Without a selection there is nothing to output, and no dialog or printer is involved.
    if (text.empty()) return;
    PrintOrSaveText(this, text, print ? TextOutput::Print : TextOutput::Save, LineTrim::TrailingThenLeading);
}

// Sets the font, measures the whole text with it, resizes the window to match and places the
// widgets. The constructor calls it before the first show, the size menu afterwards.
void Tmainform::ApplyFontSize(int points) {
    m_fontSize = points;
    QFont font(kFontFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(points);
    m_memo->setFont(font);
    // The text's own extent decides the window, as a label holding it would take; a line wider
    // than the screen wraps, so the window and its close button stay on the screen.
    const int frame = 2 * (m_memo->frameWidth() + static_cast<int>(m_memo->document()->documentMargin()));
    // The width left for text after the memo's side margins, its frame and 48 further pixels. On a
    // screen 1920 wide with a frame of 10 that is 1920 - 16 - 10 - 48 = 1846; the measurement
    // below never uses less than 200.
    const int widest = screen()->availableGeometry().width() - 2 * kPopupMemoLeft - frame - 48;
    // The rectangle's height of 1 << 24 is just a generous limit, so the width alone decides where
    // lines wrap. Wrapping may fall at any character, so a long run without blanks cannot widen
    // the result.
    const QSize text = QFontMetrics(font)
                           .boundingRect(QRect(0, 0, std::max(widest, 200), 1 << 24),
                                         Qt::TextExpandTabs | Qt::TextWrapAnywhere, m_memo->toPlainText())
                           .size();
    const PopupGeometry geometry =
        PopupGeometryFor(text.width(), text.height(), style()->pixelMetric(QStyle::PM_ScrollBarExtent), frame,
                         m_closeButton->sizeHint().height());
    // The geometry covers the central area alone, so the menu bar's height is added to get the
    // window's.
    resize(geometry.clientWidth, geometry.clientHeight + menuBar()->sizeHint().height());
    // Called directly because a resize to the present size sends no resize event.
    LayOut();
    if (m_shown) StorePopupFontSize(m_settingsPath, points);
}

void Tmainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events also come when a minimised window is restored; the early return then leaves the
    // user's cursor and scroll position alone.
    if (m_shown) return;
    m_shown = true;
    StorePopupFontSize(m_settingsPath, m_fontSize);
    // Places the memo at its final height before the cursor moves, so that scrolling to the end
    // works with the real visible area.
    LayOut();
    // The end of the calculation is what the user looks for.
    m_memo->moveCursor(QTextCursor::End);
    m_memo->ensureCursorVisible();
}

void Tmainform::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOut();
}

// Derives both positions from the central widget's current size. With a client of 400 x 300 and a
// button 24 high, the memo is 384 x 260 and ends at y 268; the button starts at y 274, leaving 2
// pixels below it.
void Tmainform::LayOut() {
    const QSize client = centralWidget()->size();
    const int buttonHeight = m_closeButton->sizeHint().height();
    const int buttonWidth = std::max(m_closeButton->sizeHint().width(), 75);
    m_memo->setGeometry(kPopupMemoLeft, kPopupMemoTop, client.width() - 2 * kPopupMemoLeft,
                        client.height() - buttonHeight - kPopupMemoTop - 8);
    m_closeButton->setGeometry((client.width() - buttonWidth) / 2, client.height() - buttonHeight - 2, buttonWidth,
                               buttonHeight);
}

// Returns true when the key was used up, which stops further handling in both callers. Escape and
// F8 close with any modifiers; arrows move the window 10 pixels when Ctrl is held, and other keys
// are left to the caller.
bool Tmainform::WindowKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Escape || key == Qt::Key_F8) {
        close();
        return true;
    }
    if (!(modifiers & Qt::ControlModifier)) return false;
    QPoint step;
    if (key == Qt::Key_Up) step = {0, -10};
    else if (key == Qt::Key_Down) step = {0, 10};
    else if (key == Qt::Key_Left) step = {-10, 0};
    else if (key == Qt::Key_Right) step = {10, 0};
    else return false;
    move(pos() + step);
    return true;
}

void Tmainform::keyPressEvent(QKeyEvent* event) {
    if (!WindowKey(event->key(), event->modifiers())) QMainWindow::keyPressEvent(event);
}

void Tmainform::StartMove() {
    // The window system carries out the drag itself; there is no handle until the native window
    // has been created.
    if (QWindow* handle = windowHandle()) handle->startSystemMove();
}

void Tmainform::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) StartMove();
    QMainWindow::mousePressEvent(event);
}

bool Tmainform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget()) {
        // The central widget can change size without the window doing so, so its own resize is
        // followed too.
        if (event->type() == QEvent::Resize) LayOut();
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            StartMove();
        return false;
    }
    if (watched == m_memo && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Taken before the memo sees the key, since a text edit would use Ctrl with an arrow for
        // its own cursor. False lets ordinary typing through.
        return WindowKey(key->key(), key->modifiers());
    }
    if (watched == m_memo->viewport() && event->type() == QEvent::MouseButtonPress && m_leftClickMove->isChecked() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        StartMove();
        // Swallowing the press keeps the memo from moving its cursor or starting a selection while
        // the window is dragged.
        return true;
    }
    return false;
}

}  // namespace nubra

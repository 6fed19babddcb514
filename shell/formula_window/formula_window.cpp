/*
 * Builds the formula window's controls, wires them up and carries their state from one session to
 * the next. The constructor reads the stored settings into m_values, creates the controls, then
 * runs the setters so that menus, buttons and panes agree with those values. Choosing a font size,
 * colour or grouping later calls the same setters, while the digit boxes write to m_values
 * directly. Message and answer are drawn from m_model by ShowPanes; the input text lives in its
 * pane alone. Store writes settings and texts back, from StoreAtExit or else from the destructor.
 */
#include "shell/formula_window/formula_window.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>

#include "platform/qt_text.h"
#include "shell/formula_window/formula_runner.h"
#include "shell/ui/memo_popup.h"
#include "shell/instances/instance_titles.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/program_state.h"
#include "shell/ui/size_grip.h"
#include "shell/ui/status_bar.h"
#include "shell/windows/window_kinds.h"
#include "shell/windows/window_registry.h"

namespace nubra {
namespace {

constexpr int kFontSizes[] = {10, 12, 14, 16, 18, 20, 22};
// Each value is also its button's id in the group, so none may be negative: QButtonGroup treats -1
// as a request to choose an id itself.
constexpr int kGroupings[] = {0, 2, 3, 4, 5};
constexpr int kGripSize = 15;

// The position is the scheme number kept in answerColour, so reordering would change what a stored
// setting means. BuildMenu's loop bound of 6 must match the length.
const char16_t* const kColourCaptions[] = {u"デフォルト", u"マネーグリーン", u"ホワイト", u"ブラック", u"ネイビー", u"シルバー"};

// Model and file texts are Shift-JIS with CR LF, panes use LF alone: "1+\r\n2" is shown as
// "1+\n2", and StoredText turns it back.
QString PaneText(const std::string& sjis) { return SjisToQString(sjis).replace(u"\r\n"_qs, u"\n"_qs); }
std::string StoredText(const QString& pane) { return QStringToSjis(QString(pane).replace(u'\n', u"\r\n"_qs)); }

QPlainTextEdit* MakePane(QWidget* parent, const QString& name, bool readOnly) {
    auto* pane = new QPlainTextEdit(parent);
    pane->setObjectName(name);
    pane->setFrameShape(QFrame::NoFrame);
    pane->setReadOnly(readOnly);
    // The window wraps the message and answer at whole characters; a grouped answer's lines
    // that are wider than the pane (large fonts) break between groups rather than scroll.
    pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return pane;
}

QFrame* MakeFrame(QWidget* parent, const QString& name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setAutoFillBackground(true);
    return frame;
}

}  // namespace

// With Qt::Window the form is a separate top-level window although the main window is its parent
// and destroys it. The runner exists before the panes its callback uses, but results arrive by a
// queued call, so none can come in during construction.
TfrmSushiki::TfrmSushiki(ProgramState& state, WindowRegistry& registry, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      m_state(state),
      m_registry(registry),
      m_mainWindow(mainWindow),
      m_values(ReadFormulaWindowSettings(state.Settings())),
      m_runner(new FormulaRunner([this](const FormulaOutcome& outcome) { Presented(outcome); }, this)) {
    setObjectName(u"TfrmSushiki"_qs);
    QString caption = u"数式計算 :F2"_qs;
    if (!state.IsMainInstance()) caption += SjisToQString(ChildCaptionSuffix(state.Paths().ChildPid()));
    setWindowTitle(caption);
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());

    BuildPanes();
    m_buttons = new FormulaButtonPanel(this, [this](const FormulaButton& button) { ButtonClicked(button); });
    BuildDigitRow();
    BuildMenu();
    BuildStatusBar();

    // The setters need the finished controls: SetFontSize searches the menu bar for its item and
    // SetGrouping asks the button group.
    SetFontSize(m_values.fontSize);
    SetAnswerColour(m_values.answerColour);
    SetGrouping(m_values.grouping);
    // Comes after the font is set, because the texts are wrapped to WrapWidth, which depends on
    // it.
    LoadStoredPanes();
    RefreshStatus();
    resize(m_values.clientWidth, m_values.clientHeight);
}

TfrmSushiki::~TfrmSushiki() {
    // The runner is a child object and joins its threads only when the base class destroys it,
    // after this body. Raising the stop flag now lets the worker wind down while the settings are
    // written.
    m_runner->Cancel();
    // After the exit steps the settings are written and a child's folder is gone: nothing more.
    if (!m_stored && !m_state.ExitStepsDone()) Store();
}

void TfrmSushiki::BuildPanes() {
    m_labMsg = new QLabel(u"計算式："_qs, this);
    m_labMsg->setObjectName(u"LabMsg"_qs);
    m_labAns = new QLabel(u"計算結果："_qs, this);
    m_labCalc = new QLabel(u"式の入力："_qs, this);
    m_msgWaku = MakeFrame(this, u"MsgWaku"_qs);
    m_ansWaku = MakeFrame(this, u"AnsWaku"_qs);
    m_calcWaku = MakeFrame(this, u"CalcWaku"_qs);
    m_msg = MakePane(m_msgWaku, u"Msg"_qs, true);
    m_ans = MakePane(m_ansWaku, u"Ans"_qs, true);
    m_calc = MakePane(m_calcWaku, u"Calc"_qs, false);
    m_memoPopup = new TMemoPopup(this);
    for (QPlainTextEdit* pane : {m_msg, m_ans, m_calc}) {
        m_memoPopup->Attach(pane);
        // The filter lets the window see a key before the pane does; otherwise the input pane
        // would use Ctrl+End and Ctrl+Backspace for its own editing.
        pane->installEventFilter(this);
    }
}

void TfrmSushiki::BuildDigitRow() {
    m_digitPanel = new QWidget(this);
    m_digitPanel->setObjectName(u"DigitPanel"_qs);
    auto* row = new QHBoxLayout(m_digitPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(new QLabel(u"桁区切："_qs, m_digitPanel));
    m_groupingButtons = new QButtonGroup(this);
    for (int grouping : kGroupings) {
        auto* button = new QPushButton(QString::number(grouping), m_digitPanel);
        button->setObjectName(u"Kugiri"_qs + QString::number(grouping));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(22, 20);
        m_groupingButtons->addButton(button, grouping);
        row->addWidget(button);
    }
    // idClicked comes from user clicks only, so the setChecked inside SetGrouping does not call
    // back here.
    connect(m_groupingButtons, &QButtonGroup::idClicked, this, [this](int grouping) { SetGrouping(grouping); });
    row->addSpacing(8);
    row->addWidget(new QLabel(u"最大桁数："_qs, m_digitPanel));
    // The reference must be to a member of m_values, since the connection goes on writing through
    // it after this function returns. A new limit is read at the next Calculate; the answer on
    // show is not recalculated.
    const auto digitBox = [&](const QString& label, const QString& name, int& value) {
        row->addWidget(new QLabel(label, m_digitPanel));
        auto* box = new QComboBox(m_digitPanel);
        box->setObjectName(name);
        for (int i = 1; i <= kMaxFormulaDigits; ++i) box->addItem(QString::number(i));
        box->setCurrentIndex(value - 1);
        box->setMaxVisibleItems(20);
        // Connected only after filling: the first addItem moves the index from -1 to 0, which
        // would overwrite a stored 12 with 1. Here 12 selects index 11, and choosing index 4
        // stores 5.
        connect(box, &QComboBox::currentIndexChanged, this, [&value](int index) { value = index + 1; });
        row->addWidget(box);
        return box;
    };
    m_maxSeisubu = digitBox(u"整数部 "_qs, u"MaxSeisubu"_qs, m_values.integerDigits);
    m_maxSyosubu = digitBox(u"小数部"_qs, u"MaxSyosubu"_qs, m_values.fractionDigits);
    m_digitPanel->adjustSize();
}

void TfrmSushiki::BuildMenu() {
    m_menuBar = new QMenuBar(this);
    // Keeps the menu inside the window on platforms that would move it to a shared menu bar.
    m_menuBar->setNativeMenuBar(false);
    QMenu* fonts = m_menuBar->addMenu(u"文字サイズ(&F)"_qs);
    auto* fontGroup = new QActionGroup(this);
    for (int size : kFontSizes) {
        QAction* item = fonts->addAction(QString::number(size) + u"pt"_qs);
        // SetFontSize finds the item to tick by this name.
        item->setObjectName(u"FontSize"_qs + QString::number(size));
        item->setCheckable(true);
        item->setChecked(size == m_values.fontSize);
        fontGroup->addAction(item);
        // triggered is not emitted by setChecked, so ticking the item from SetFontSize does not
        // call it again.
        connect(item, &QAction::triggered, this, [this, size] { SetFontSize(size); });
    }
    QMenu* colours = m_menuBar->addMenu(u"表示色(&C)"_qs);
    auto* colourGroup = new QActionGroup(this);
    for (int scheme = 0; scheme < 6; ++scheme) {
        QAction* item = colours->addAction(QString::fromUtf16(kColourCaptions[scheme]));
        item->setObjectName(u"AnsColor"_qs + QString::number(scheme));
        item->setCheckable(true);
        item->setChecked(scheme == m_values.answerColour);
        colourGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, scheme] { SetAnswerColour(scheme); });
    }
    QMenu* options = m_menuBar->addMenu(u"オプション(&O)"_qs);
    QAction* keep = options->addAction(u"フォームを閉じた後も式を記憶する(&S)"_qs);
    keep->setObjectName(u"SushikiKioku"_qs);
    keep->setCheckable(true);
    // Must precede the connection: setChecked emits toggled, and SetKeepText would reach
    // RefreshStatus while m_status is still null. The parenthesis option below follows the same
    // order.
    keep->setChecked(m_values.keepText);
    connect(keep, &QAction::toggled, this, [this](bool on) { SetKeepText(on); });
    QAction* parenthesis = options->addAction(u"関数ボタンの入力に （ を付ける"_qs);
    parenthesis->setObjectName(u"KansuKakko"_qs);
    parenthesis->setCheckable(true);
    parenthesis->setChecked(m_values.functionParenthesis);
    connect(parenthesis, &QAction::toggled, this, [this](bool on) { SetFunctionParenthesis(on); });
    options->addSeparator();
    QAction* copy = options->addAction(u"計算結果を区切りなしでコピー(&A)"_qs);
    copy->setObjectName(u"CopyAnswer"_qs);
    connect(copy, &QAction::triggered, this, [this] { CopyAnswer(); });
    options->addSeparator();
    QAction* help = options->addAction(u"数式計算のヘルプ(&S)"_qs);
    connect(help, &QAction::triggered, this, [this] {
        const std::string page = m_state.Paths().Get(PathKind::ManualFolder) + "2-6.htm";
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page)));
    });
    QAction* close = options->addAction(u"閉じる(&X)"_qs);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void TfrmSushiki::BuildStatusBar() {
    m_statusView = new PictureView(this);
    m_statusView->setObjectName(u"Status"_qs);
    m_status = std::make_unique<TStatus>(*m_statusView);
    // The panels stand in the order of the indexes 0 to 4 that RefreshStatus uses; change both
    // together.
    m_status->SetPanels(u"数式を記憶$%%%;関数(を付加$%%%;計算$Ctrl+Enter;式ｸﾘｱ$%%%%%%%%%%%%%%;全ｸﾘｱ:C$%%%%%%%%"_qs);
    m_grip = new PictureView(this);
    m_grip->setObjectName(u"SizeGrip"_qs);
    QImage grip(kGripSize, kGripSize, QImage::Format_RGB32);
    DrawSizeGrip(grip, palette().color(QPalette::Button), palette().color(QPalette::WindowText));
    m_grip->SetPicture(grip);
    m_grip->setCursor(Qt::SizeFDiagCursor);
    m_grip->installEventFilter(this);
}

// The model takes back only message and answer; the input goes straight to its pane, and ShowPanes
// then draws the other two.
void TfrmSushiki::LoadStoredPanes() {
    const FormulaPanes panes = LoadFormulaText(m_state.Paths(), m_values.keepText);
    m_model.Restore(panes.message, panes.answer);
    m_calc->setPlainText(PaneText(panes.input));
    ShowPanes();
}

void TfrmSushiki::RefreshStatus() {
    const bool keep = m_values.keepText;
    const bool parenthesis = m_values.functionParenthesis;
    m_status->SetPanelText(0, keep ? u"数式を記憶:ON"_qs : u"数式を記憶:OFF"_qs, keep);
    m_status->SetPanelText(1, parenthesis ? u"関数(を付加:ON"_qs : u"関数(を付加:OFF"_qs, parenthesis);
    m_status->SetPanelText(2, u"計算:Ctrl+Enter"_qs, false);
    m_status->SetPanelText(3, u"式ｸﾘｱ:Ctrl+BackSpace"_qs, false);
    m_status->SetPanelText(4, u"全ｸﾘｱ:Ctrl+End"_qs, false);
    // The maker style is read anew at each call, so the clear captions follow it only when this
    // runs.
    m_buttons->SetClearCaptions(m_state.Engine().Config().makerStyle == kMakerCasio);
}

// The message and answer panes from the model, for the current width and grouping.
void TfrmSushiki::ShowPanes() {
    const int width = WrapWidth();
    m_msg->setPlainText(PaneText(m_model.MessagePane(width)));
    m_ans->setPlainText(PaneText(m_model.AnswerPane(m_values.grouping, width)));
    const std::string& status = m_model.Status();
    // ShowBusy puts its notice in this label too, and EndBusy relies on ShowPanes to bring the
    // regular text back.
    m_labMsg->setText(status.empty() ? u"計算式："_qs : SjisToQString(status));
    // The label is in no layout, so it has to be resized to its new text by hand.
    m_labMsg->adjustSize();
}

void TfrmSushiki::SetFontSize(int points) {
    m_values.fontSize = points;
    QFont font(u"ＭＳ ゴシック"_qs);
    font.setPointSize(points);
    for (QPlainTextEdit* pane : {m_msg, m_ans, m_calc}) pane->setFont(font);
    for (QAction* item : m_menuBar->findChildren<QAction*>()) {
        // The action group is exclusive, so ticking this item clears the previous one. A size that
        // is not in the menu still sets the font and leaves the ticks alone.
        if (item->objectName() == u"FontSize"_qs + QString::number(points)) item->setChecked(true);
    }
    Layout();
}

// Only the answer pane is redrawn, from the answer the model already holds; nothing is calculated
// again. A value without a button leaves the checked button as it was.
void TfrmSushiki::SetGrouping(int grouping) {
    m_values.grouping = grouping;
    if (QAbstractButton* button = m_groupingButtons->button(grouping)) button->setChecked(true);
    m_ans->setPlainText(PaneText(m_model.AnswerPane(grouping, WrapWidth())));
}

void TfrmSushiki::SetKeepText(bool on) {
    m_values.keepText = on;
    RefreshStatus();
}

void TfrmSushiki::SetFunctionParenthesis(bool on) {
    m_values.functionParenthesis = on;
    RefreshStatus();
}

// Turns false as soon as a calculation is cancelled, even if its thread is still winding down.
bool TfrmSushiki::Busy() const { return m_runner->Busy(); }

FormulaPanes TfrmSushiki::CurrentPanes() const {
    // The answer is taken from the model because the pane's text is already arranged for the
    // current grouping and width.
    return {StoredText(m_msg->toPlainText()), StoredText(m_calc->toPlainText()), m_model.Answer()};
}

void TfrmSushiki::Store() {
    m_values.clientWidth = width();
    m_values.clientHeight = height();
    WriteFormulaWindowSettings(m_state.Settings(), m_values, isMaximized());
    // A maximized window's position says nothing about its normal place, so the position stored
    // earlier is kept.
    if (!isMaximized()) {
        if (const WindowKind* kind = FindWindowKind(window::kFormula); kind && kind->top && kind->left) {
            // x() and y() include the window frame, as move() expects.
            m_state.Settings().Write(*kind->left, x());
            m_state.Settings().Write(*kind->top, y());
        }
    }
    StoreFormulaText(m_state.Paths(), m_values.keepText, CurrentPanes());
}

void TfrmSushiki::StoreAtExit() {
    Store();
    // Keeps the destructor from writing a second time.
    m_stored = true;
}

// This is the size last read or stored, not the live one: m_values takes the current size only in
// Store.
QSize TfrmSushiki::sizeHint() const { return {m_values.clientWidth, m_values.clientHeight}; }

}  // namespace nubra

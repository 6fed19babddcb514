/*
 * Lets the user view and change which key triggers each calculator function, in three switchable
 * sets. The labels over the keypad picture mirror the active table in the program state, and a map
 * from function index to label connects the two. Mouse presses enter through eventFilter and keys
 * through OwnKey, which move the selection, open the input box or switch tabs. A key pressed in
 * the box goes to AssignPressedKey, and after a change to the table the labels are rewritten and
 * the main window refreshes its key navigation. A fourth tab swaps the keypad for a list of keys
 * that cannot be assigned.
 */
#include "shell/key_window/key_window.h"

#include <QGroupBox>
#include <QKeyEvent>

#include "decimal/selectors.h"
#include "dialogs/key_assignment.h"
#include "dialogs/key_names.h"
#include "platform/qt_key_mapping.h"
#include "platform/qt_text.h"
#include "shell/key_window/keypad_picture.h"
#include "shell/ui/main_window.h"
#include "shell/ui/message_image.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/program_state.h"
#include "shell/ui/status_bar.h"
#include "shell/windows/window_kinds.h"

namespace nubra {
namespace {

constexpr int kMargin = 4;
constexpr int kMessageHeight = 44;
constexpr int kTabsTop = kMargin + kMessageHeight + 4;
// With the margin 4 and message height 44 the tabs start at 52 and the picture at 78.
constexpr int kPictureTop = kTabsTop + 26;
constexpr int kButtonHeight = 28;
// The functions shown in the group below the picture: 数式, 拡大, ミニサイズ, ボタン表示.
constexpr int kBelowFunctions[] = {26, 24, 23, 25};
// Paired by position with kBelowFunctions, so the two arrays must keep the same order and length.
const char16_t* const kBelowCaptions[] = {u"数式", u"拡大", u"ﾐﾆｻｲｽﾞ", u"ﾎﾞﾀﾝ表示"};

// The label sits in the gap under its face; on a tall face, in its lower half.
QRect LabelRectOn(int position) {
    // Face rectangles are relative to the picture; the labels are children of the window, hence
    // the shift. A face 20 high with its top at 100 has bottom() 119 and its label at 121; one 50
    // high has it at 124.
    const QRect face = KeyFaceRect(position).translated(kMargin, kPictureTop);
    const int top = face.height() > 20 ? face.top() + 24 : face.bottom() + 2;
    return {face.left(), top, face.width(), 18};
}

}  // namespace

TfrmKeySet::TfrmKeySet(TfrmMain& main, WindowRegistry& registry)
    : SmallWindow(main.State(), registry, window::kKeyAssignment, u"キー設定"_qs, &main), m_main(main), m_selected(KeyLabelOrder().front()) {
    setObjectName(u"TfrmKeySet"_qs);
    // The set number as stored, mended when out of range, and that set's table.
    const int set = CheckedKeySetType(m_state.Settings());
    m_state.WindowState().keySetType = set;
    m_state.Keys().SetActiveKeySet(set);
    m_state.Keys().LoadKeySet(m_state.Settings(), m_main.Questions());

    const QImage picture = DrawKeypadPicture(m_state.Engine().Config().makerStyle == kMakerCasio);
    const int width = picture.width();
    m_messageView = new PictureView(this);
    m_messageView->setObjectName(u"Msgi"_qs);
    m_messageView->move(kMargin, kMargin);
    m_messageView->setFixedSize(width, kMessageHeight);
    m_message = std::make_unique<TMsgImg>(*m_messageView);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(u"SetTab"_qs);
    for (const char16_t* tab : {u"セット1", u"セット2", u"セット3", u"登録不可キー"}) m_tabs->addTab(QString::fromUtf16(tab));
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setExpanding(false);
    m_tabs->move(kMargin, kTabsTop);
    // Sets count from 1 and tabs from 0. This runs before currentChanged is connected, because
    // ChooseTab would otherwise touch the picture and labels before they exist.
    m_tabs->setCurrentIndex(set - 1);

    m_picture = new PictureView(this);
    m_picture->setObjectName(u"MainImg"_qs);
    m_picture->move(kMargin, kPictureTop);
    m_picture->SetPicture(picture);
    m_picture->setFocusPolicy(Qt::StrongFocus);

    m_unassignable = new QLabel(SjisToQString(UnassignableKeyList()).replace(u"\r\n"_qs, u"\n"_qs), this);
    m_unassignable->setObjectName(u"NoKeyList"_qs);
    m_unassignable->setFont(QFont(u"MS Gothic"_qs, 10));
    m_unassignable->setTextFormat(Qt::PlainText);
    m_unassignable->setMargin(4);
    m_unassignable->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Covers exactly the picture's area, so ChooseTab can swap the two without moving anything
    // else.
    m_unassignable->setGeometry(QRect(m_picture->pos(), picture.size()));
    m_unassignable->hide();

    BuildLabels();
    BuildBelowPicture();
    m_input = new QLineEdit(this);
    m_input->setObjectName(u"InputBox"_qs);
    // The box takes no text of its own: it shows the current key name, and OwnKey turns the next
    // key press into the assignment.
    m_input->setReadOnly(true);
    m_input->setStyleSheet(u"background: yellow; color: black"_qs);
    m_input->hide();
    connect(m_tabs, &QTabBar::currentChanged, this, &TfrmKeySet::ChooseTab);

    RefreshLabels();
    m_picture->installEventFilter(this);
    WatchControlKeys();
    Select(m_selected);
    m_picture->setFocus();
}

TfrmKeySet::~TfrmKeySet() = default;

QLabel* TfrmKeySet::MakeLabel(int index, QRect geometry) {
    auto* label = new QLabel(this);
    label->setObjectName(u"txt"_qs + SjisToQString(KeyFunctionOf(index).iniKey));
    // eventFilter recognises a function label by this property and reads the function index back
    // from it.
    label->setProperty("Tag", index);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    m_labels[index] = label;
    return label;
}

void TfrmKeySet::BuildLabels() {
    // Functions without a face on the picture are skipped here; those below it get their labels in
    // BuildBelowPicture.
    for (int index : KeyLabelOrder())
        if (const int position = FacePositionOf(index); position >= 0) MakeLabel(index, LabelRectOn(position));
    // These captions get no Tag and stay out of m_labels, so they can be neither selected nor
    // reassigned. They are kept in their own list so that ChooseTab can still hide them.
    for (const auto& [text, position] : {std::pair{u"[Enter]", 29}, std::pair{u"[Backs]", 37}}) {
        auto* fixed = new QLabel(QString::fromUtf16(text), this);
        fixed->setGeometry(LabelRectOn(position));
        fixed->setAlignment(Qt::AlignCenter);
        m_fixedLabels.push_back(fixed);
    }
}

void TfrmKeySet::BuildBelowPicture() {
    const int groupTop = kPictureTop + m_picture->height() + 4;
    const int width = m_picture->width();
    m_belowGroup = new QGroupBox(this);
    auto* group = m_belowGroup;
    group->setGeometry(kMargin, groupTop, width, 48);
    const int cell = width / 4;
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString::fromUtf16(kBelowCaptions[i]), group);
        caption->setGeometry(cell * i + 4, 4, cell - 8, 18);
        caption->setAlignment(Qt::AlignCenter);
        // The caption is a child of the group but this label is a child of the window, so its
        // position adds the group's offset. With a cell of 50 and i = 2 the caption is at x 104
        // inside the group and the label at 108 in the window, which line up because the group
        // starts at 4.
        MakeLabel(kBelowFunctions[i], QRect(kMargin + cell * i + 4, groupTop + 24, cell - 8, 18));
    }

    m_statusView = new PictureView(this);
    m_statusView->setObjectName(u"Status"_qs);
    m_status = std::make_unique<TStatus>(*m_statusView);
    m_status->SetPanels(u"セットの切替:Shift+方向キー"_qs);
    m_status->SetPanelText(0, u"セットの切替:Shift+方向キー"_qs, false);

    // Adds up the rows from the top of the group down; the status bar and the buttons are then
    // placed upwards from this height, which puts the buttons 6 below the group.
    const int clientHeight = groupTop + 48 + 6 + kButtonHeight + 6 + m_statusView->height();
    setFixedSize(width + 2 * kMargin, clientHeight);
    m_statusView->move(0, clientHeight - m_statusView->height());
    const int buttonTop = clientHeight - kButtonHeight - m_statusView->height() - 6;
    m_loadDefault = new QPushButton(u"初期値を読込(&L)"_qs, this);
    m_loadDefault->setObjectName(u"LoadDefault"_qs);
    m_loadDefault->setGeometry(kMargin, buttonTop, width / 2 - 2, kButtonHeight);
    m_close = new QPushButton(u"閉じる(&X)"_qs, this);
    m_close->setObjectName(u"btClose"_qs);
    m_close->setGeometry(kMargin + width / 2 + 2, buttonTop, width / 2 - 2, kButtonHeight);
    connect(m_loadDefault, &QPushButton::clicked, this, &TfrmKeySet::LoadDefaults);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(m_picture, m_loadDefault);
    setTabOrder(m_loadDefault, m_close);
}

void TfrmKeySet::RefreshLabels() {
    for (auto& [index, label] : m_labels) label->setText(SjisToQString(ShownKeyNameOf(m_state.Keys().KeyOf(index))));
}

void TfrmKeySet::PaintSelection() {
    // An open input box counts as focus too, so the function being edited stays highlighted while
    // the picture has lost the focus.
    const bool focused = m_picture->hasFocus() || InputBoxOpen();
    for (auto& [index, label] : m_labels) {
        const bool lit = focused && index == m_selected;
        QPalette colours = palette();
        colours.setColor(QPalette::Window, lit ? palette().color(QPalette::Highlight) : palette().color(QPalette::Window));
        colours.setColor(QPalette::WindowText,
                         lit ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::WindowText));
        label->setPalette(colours);
        // Only the selected label has a background; the others show the picture under them.
        label->setAutoFillBackground(lit);
    }
}

void TfrmKeySet::Select(int index) {
    // An index without a label is ignored, so a call here cannot move the selection to something
    // that at() in OpenInputBox would fail to find.
    if (!m_labels.contains(index)) return;
    m_selected = index;
    PaintSelection();
}

QString TfrmKeySet::Message() const { return m_message->Text(); }

QString TfrmKeySet::LabelText(int index) const {
    const auto found = m_labels.find(index);
    return found == m_labels.end() ? QString() : found->second->text();
}

void TfrmKeySet::OpenInputBox() {
    // Tab 3 is the list of unassignable keys, where the labels are hidden and there is nothing to
    // edit.
    if (m_tabs->currentIndex() > 2) return;
    m_input->setGeometry(m_labels.at(m_selected)->geometry());
    m_input->setText(m_labels.at(m_selected)->text());
    m_input->show();
    m_input->raise();
    m_input->setFocus();
    m_message->ShowText(u"キーを入力してください。\n※[Space]キーで設定のクリア"_qs);
}

void TfrmKeySet::CloseInputBox() {
    m_input->hide();
    m_picture->setFocus();
    PaintSelection();
}

void TfrmKeySet::AssignPressedKey(int virtualKey) {
    if (virtualKey == m_state.Keys().KeyOf(m_selected)) return;  // the box stays open
    // The box closes before the outcome is known, so after a refusal or a declined question the
    // window is back on its labels with the same function selected, and the user must open the box
    // again to retry.
    CloseInputBox();
    const AssignResult result = m_state.Keys().AssignKey(m_selected, virtualKey, m_state.Settings(), m_main.Questions());
    if (const std::string refusal = RefusalMessage(result.outcome, virtualKey); !refusal.empty()) {
        m_main.Messages().ShowMessage(refusal);
        return;
    }
    // Declining leaves the labels and the message as they were.
    if (result.outcome == AssignOutcome::Declined) return;
    RefreshLabels();
    m_message->ShowText(SjisToQString(AssignmentMessage(result, m_selected, virtualKey)));
    m_main.RefreshKeyNavigation();
}

void TfrmKeySet::LoadDefaults() {
    m_state.Keys().LoadDefaults(m_state.Settings());
    RefreshLabels();
    m_message->ShowText(SjisToQString(DefaultsLoadedMessage(m_state.Keys().ActiveKeySet())));
    m_main.RefreshKeyNavigation();
}

void TfrmKeySet::ChooseTab(int tab) {
    // Called both by the tab bar's signal and directly by AreaKey. On tab 0, Shift+Right calls
    // ChooseTab(1), which only moves the tab bar; the signal then calls ChooseTab(1) again and
    // that second call does the work, so the set is switched once.
    if (m_tabs->currentIndex() != tab) {
        m_tabs->setCurrentIndex(tab);  // comes back here through the tab bar's signal
        return;
    }
    const bool list = tab > 2;
    m_picture->setVisible(!list);
    m_unassignable->setVisible(list);
    // The function labels are not children of the group or the picture, so hiding those two does
    // not hide them.
    for (auto& [index, label] : m_labels) label->setVisible(!list);
    for (QLabel* fixed : m_fixedLabels) fixed->setVisible(!list);
    m_belowGroup->setVisible(!list);
    // Showing the list leaves the active set alone: after a click from tab 0 to tab 3, set 1 stays
    // in force until another set's tab is chosen.
    if (list) {
        m_message->ShowText(SjisToQString(CurrentSetMessage(m_state.Keys().ActiveKeySet())));
        return;
    }
    SwitchKeySet(m_state.Keys(), tab + 1, m_state.Settings(), m_main.Questions());
    m_state.WindowState().keySetType = m_state.Keys().ActiveKeySet();
    RefreshLabels();
    m_main.RefreshKeyNavigation();
    m_message->ShowText(SjisToQString(SetSwitchedMessage(tab + 1)));
}

bool TfrmKeySet::AreaKey(QKeyEvent& event) {
    // Arrow keys can arrive with the keypad modifier set, which must not make them count as
    // modified.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // The labels form one sequence, so Down acts like Right and Up like Left, for the selection
    // and for the tabs.
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    if (arrow && modifiers == Qt::ShiftModifier) {
        const int tab = m_tabs->currentIndex() + (forward ? 1 : -1);
        if (tab >= 0 && tab < m_tabs->count()) ChooseTab(tab);
        // Consumed even at either end, where no tab is left: from tab 3 forward gives 4, which is
        // not below the count of 4.
        return true;
    }
    // Other combinations are left unhandled here, so they do not move the selection or open the
    // box.
    if (modifiers != Qt::NoModifier) return false;
    if (arrow) {
        Select(NextKeyLabel(m_selected, forward));
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        OpenInputBox();
        return true;
    }
    return false;
}

bool TfrmKeySet::OwnKey(QObject* target, QKeyEvent& event) {
    // Tested first, so that arrows and Shift combinations typed in the box are offered as
    // assignments instead of moving the selection or switching sets.
    if (target == m_input) {
        AssignPressedKey(VirtualKeyOf(event));
        return true;
    }
    if (target == m_picture) return AreaKey(event);
    // Shift + an arrow switches the set wherever the focus is.
    const int key = event.key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) return AreaKey(event);
    // On a button the arrows pass the focus round the label area and the two buttons.
    if (arrow && (target == m_loadDefault || target == m_close)) {
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
        QWidget* ring[] = {m_picture, m_loadDefault, m_close};
        const int at = target == m_loadDefault ? 1 : 2;
        // Adding 2 modulo 3 steps one place back. From the close button (2), forward gives 3 % 3 =
        // 0, the picture, and back gives 4 % 3 = 1, the defaults button.
        ring[(at + (forward ? 1 : 2)) % 3]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

bool TfrmKeySet::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    const bool functionLabel = label && label->property("Tag").isValid();
    if (functionLabel && event->type() == QEvent::MouseButtonPress) {
        // The picture takes the focus before the selection moves, because PaintSelection lights a
        // label only while the picture has the focus or the box is open.
        m_picture->setFocus();
        Select(label->property("Tag").toInt());
        m_message->ShowText(u"エンターキー か ダブルクリック で入力可能になります。"_qs);
        return true;
    }
    if (functionLabel && event->type() == QEvent::MouseButtonDblClick) {
        Select(label->property("Tag").toInt());
        OpenInputBox();
        return true;
    }
    // The highlight depends on the focus, so it is repainted on both changes; the event itself
    // still goes on to the base class.
    if (watched == m_picture && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) PaintSelection();
    // Leaving the box drops the edit without assigning anything. It is only hidden here, since
    // CloseInputBox would pull the focus back to the picture from wherever the user moved it.
    if (watched == m_input && event->type() == QEvent::FocusOut) m_input->hide();
    return SmallWindow::eventFilter(watched, event);
}

}  // namespace nubra

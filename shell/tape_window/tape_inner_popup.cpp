/*
 * Shows a text in a framed panel inside its parent window, which can be dragged by its frame and
 * made taller by a grip. ShowText fills and shows it; the button, the cross and Escape all end in
 * Close, which hides it and sends closed. The memo, the cross and the grip are watched through one
 * event filter, while dragging uses the frame's own mouse events. The panel is hidden, not
 * destroyed, so its text, size and place remain.
 */
#include "shell/tape_window/tape_inner_popup.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "shell/tape_window/panel_placement.h"
#include "shell/ui/memo_popup.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/size_grip.h"

namespace nubra {
namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 250;
constexpr int kMinimumHeight = 150;
constexpr int kMaximumHeight = 450;
constexpr int kGripSize = 12;
constexpr int kBlinkMilliseconds = 100;

// Waits in a local event loop, so painting and timers go on. User input is held back until later,
// which keeps a click or key from closing the panel in the middle of a blink.
void Pause(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

TapeInnerPopup::TapeInnerPopup(QWidget* parent)
    : QFrame(parent),
      m_memo(new QTextEdit(this)),
      m_close(new QPushButton(u"閉じる"_qs, this)),
      m_cross(new QLabel(u"×"_qs, this)),
      m_grip(new PictureView(this)) {
    setObjectName(u"InPop"_qs);
    m_memo->setObjectName(u"InPopMain"_qs);
    m_close->setObjectName(u"InPopClose"_qs);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setAcceptRichText(false);
    // Tab moves on to the next control instead of putting a tab into the text.
    m_memo->setTabChangesFocus(true);
    m_memo->installEventFilter(this);
    // The calculator's edit menu, as on every text pane.
    (new TMemoPopup(this))->Attach(m_memo);
    m_cross->installEventFilter(this);
    m_cross->setCursor(Qt::PointingHandCursor);
    m_grip->SetPicture(SizeGripPicture(kGripSize, palette()));
    m_grip->setCursor(Qt::SizeVerCursor);
    m_grip->installEventFilter(this);
    connect(m_close, &QPushButton::clicked, this, &TapeInnerPopup::Close);
    SetFontSize(12);
    resize(kWidth, kHeight);
    hide();
}

void TapeInnerPopup::SetFontSize(int points) { m_memo->setFont(QFont(u"ＭＳ ゴシック"_qs, points)); }

QString TapeInnerPopup::Text() const { return m_memo->toPlainText(); }

void TapeInnerPopup::ShowText(const QString& text) {
    // Centred only when it comes up from hidden; a panel already in view stays where the user
    // dragged it.
    if (isHidden() && parentWidget()) {
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    }
    // Has to be worked out before the new text is set, after which the two would match. A repeated
    // result would look as if nothing had happened, so the panel blinks for it.
    const bool sameText = !isHidden() && Text() == text;
    m_memo->setPlainText(text);
    // The calculation reads like the tape: right-aligned lines.
    QTextCursor all(m_memo->document());
    // Alignment belongs to the paragraphs, so it is merged into the whole document after each new
    // text.
    all.select(QTextCursor::Document);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    all.mergeBlockFormat(right);
    if (sameText) Blink();
    show();
    raise();
}

// Shows the darker colour for 100 ms and then the normal one for 100 ms, so ShowText returns about
// 200 ms later. It ends on the role set in the constructor.
void TapeInnerPopup::Blink() {
    setBackgroundRole(QPalette::Mid);
    repaint();
    Pause(kBlinkMilliseconds);
    setBackgroundRole(QPalette::Button);
    repaint();
    Pause(kBlinkMilliseconds);
}

void TapeInnerPopup::Close() {
    hide();
    emit closed();
}

// Works inwards from the edges, because the memo fills what the button and the cross leave. With a
// height of 250, a button of 24 and a cross of 16, the button is at 222, the memo starts at 20 and
// is 222 - 4 - 20 = 198 high.
void TapeInnerPopup::resizeEvent(QResizeEvent*) {
    const int buttonHeight = m_close->sizeHint().height();
    const int buttonWidth = m_close->sizeHint().width() + 16;
    m_close->setGeometry((width() - buttonWidth) / 2, height() - buttonHeight - 4, buttonWidth, buttonHeight);
    m_cross->adjustSize();
    m_cross->move(width() - m_cross->width() - 2, 2);
    const int memoTop = m_cross->height() + 4;
    m_memo->setGeometry(4, memoTop, width() - 8, m_close->y() - 4 - memoTop);
    m_grip->move(width() - kGripSize - 2, height() - kGripSize - 2);
}

bool TapeInnerPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_memo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            Close();
            return true;
        }
    }
    if (watched == m_cross && event->type() == QEvent::MouseButtonPress) {
        Close();
        return true;
    }
    if (watched == m_grip) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Keeps the pointer's y less the height, so that a move gives the new height by
        // subtraction: pressed at 700 with a height of 250 it holds 450, and 760 then gives 310.
        // Screen coordinates are needed because the grip itself moves with each resize.
        if (event->type() == QEvent::MouseButtonPress) m_gripStartY = mouse->globalPosition().toPoint().y() - height();
        if (event->type() == QEvent::MouseButtonRelease) m_gripStartY = -1;
        if (event->type() == QEvent::MouseMove && m_gripStartY >= 0) {
            // The width stays as it is; the height is held between 150 and 450.
            resize(width(), std::clamp(mouse->globalPosition().toPoint().y() - m_gripStartY, kMinimumHeight, kMaximumHeight));
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TapeInnerPopup::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_drag.Begin(this, event->position().toPoint());
}

void TapeInnerPopup::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.Dragging()) return;
    m_drag.Move(event->position().toPoint());
    // Comes after the move, since it corrects the position the panel has just been given.
    KeepInsideParent(*this);
}

void TapeInnerPopup::mouseReleaseEvent(QMouseEvent*) { m_drag.End(); }

}  // namespace nubra

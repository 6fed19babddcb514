// Where the formula window's controls go: panes stacked on the left, the button panel on the
// right, the status bar and size grip at the bottom; and the pane colours.
#include <QMouseEvent>
#include <QTextDocument>

#include "shell/formula_window/formula_window.h"
#include "shell/ui/picture_view.h"
#include "shell/ui/status_bar.h"

namespace nubra {
namespace {

// Computes every position in the formula window from its current size and applies the pane
// colours. A resize runs Layout, which sets the outer controls first, then stacks the three framed
// panes downwards, each top following from the one above, and finally has the panes written again.
// The grip and the background handle mouse input: a grip drag calls resize and so comes back
// through Layout, while a background drag goes to m_mover.
constexpr int kPaneLeft = 4;
constexpr int kFirstFrameTop = 25;
constexpr int kFrameGap = 25;
constexpr int kInset = 6;
constexpr int kAnswerFrameHeight = 144;
constexpr int kGripMoveThreshold = 5;

struct Scheme {
    QColor background;
    QColor text;
};

// Scheme 0 follows the desktop's window colours.
Scheme SchemeOf(int scheme, const QPalette& palette) {
    switch (scheme) {
        case 1: return {QColor(192, 220, 192), Qt::black};
        case 2: return {Qt::white, Qt::black};
        case 3: return {Qt::black, Qt::white};
        case 4: return {QColor(0, 0, 128), Qt::white};
        case 5: return {QColor(192, 192, 192), Qt::black};
        // Scheme 0 ends here, and so does any number without a case of its own.
        default: return {palette.color(QPalette::Base), palette.color(QPalette::Text)};
    }
}

// Lines of the message pane: about 50 pixels high at every font size.
int MessageLines(int points) {
    if (points <= 10) return 7;
    if (points <= 14) return 5;
    if (points <= 18) return 4;
    return 3;
}

// The label stands above its frame with 2 pixels between, so a label 16 high starts at top - 18;
// kFrameGap has to leave room for it. The pane loses the inset on both sides: a frame 144 high
// holds a pane 132 high. The clamp to 0 matters for the last pane, whose height is only what the
// window has left.
void PlaceFramedPane(QFrame* frame, QWidget* pane, QLabel* label, int top, int width, int height) {
    frame->setGeometry(kPaneLeft, top, width, height);
    pane->setGeometry(kInset, kInset, std::max(0, width - 2 * kInset), std::max(0, height - 2 * kInset));
    label->adjustSize();
    label->move(kPaneLeft, top - label->height() - 2);
}

}  // namespace

// Counts in widths of the digit 0 and keeps one column spare: a viewport 400 wide with digits 8
// wide fits 50, so the result is 49. A zero digit width or a very narrow pane still gives 1.
int TfrmSushiki::WrapWidth() const {
    const int zero = m_msg->fontMetrics().horizontalAdvance(u'0');
    const int fit = zero > 0 ? m_msg->viewport()->width() / zero : 0;
    return std::max(1, fit - 1);
}

// About 50 pixels, but never less than two lines: an error's message and its marked formula
// stay in sight at the large sizes.
int TfrmSushiki::MessagePaneHeight() const {
    // The first height multiplies by the width of a digit, not by the line height: at 14 points
    // with digits 9 wide it is 5 * 9 + 2 = 47. With a line spacing of 20 and a margin of 4, two
    // lines need 40 + 8 + 2 = 50, so 50 wins.
    const QFontMetrics metrics = m_msg->fontMetrics();
    const int designed = MessageLines(m_values.fontSize) * metrics.horizontalAdvance(u'0') + 2;
    const int twoLines = 2 * metrics.lineSpacing() + 2 * static_cast<int>(m_msg->document()->documentMargin()) + 2;
    return std::max(designed, twoLines);
}

QSize TfrmSushiki::MinimumClientSize() const {
    return {m_digitPanel->x() + m_digitPanel->width() + 124,
            m_buttons->y() + m_buttons->height() + 81};
}

void TfrmSushiki::Layout() {
    const int top = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, width(), top);
    const int statusTop = height() - m_statusView->height() - 2;
    m_statusView->move(2, statusTop);
    m_grip->move(width() - m_grip->width(), height() - m_grip->height());
    m_buttons->move(width() - m_buttons->width(), top + kFirstFrameTop);

    // The panes end 5 pixels before the buttons: in a window 567 wide with buttons 200 wide they
    // get 358 and end at 362, and the buttons start at 367.
    const int paneWidth = width() - m_buttons->width() - 5 - kPaneLeft;
    const int msgTop = top + kFirstFrameTop;
    const int msgHeight = MessagePaneHeight() + 13;
    PlaceFramedPane(m_msgWaku, m_msg, m_labMsg, msgTop, paneWidth, msgHeight);
    const int ansTop = msgTop + msgHeight + kFrameGap;
    PlaceFramedPane(m_ansWaku, m_ans, m_labAns, ansTop, paneWidth, kAnswerFrameHeight);
    const int calcTop = ansTop + kAnswerFrameHeight + kFrameGap;
    // The bottom pane takes whatever height remains above the status bar. With calcTop at 306 and
    // statusTop at 568 it gets 260.
    PlaceFramedPane(m_calcWaku, m_calc, m_labCalc, calcTop, paneWidth, statusTop - 2 - calcTop);
    // Needs the answer label already sized and moved, which PlaceFramedPane has just done.
    m_digitPanel->move(m_labAns->x() + m_labAns->width() + 8, ansTop - m_digitPanel->height() - 2);

    // MinimumClientSize reads the places of the digit panel and the buttons, so this has to follow
    // their moves.
    setMinimumSize(MinimumClientSize());
    // The panes wrap at the new width.
    ShowPanes();
}

void TfrmSushiki::SetAnswerColour(int scheme) {
    m_values.answerColour = scheme;
    for (QAction* item : m_menuBar->findChildren<QAction*>()) {
        // The item is found by its object name: scheme 3 checks the action called AnsColor3. No
        // other item is unchecked here.
        if (item->objectName() == u"AnsColor"_qs + QString::number(scheme)) item->setChecked(true);
    }
    ApplyColours();
}

void TfrmSushiki::ApplyColours() {
    // The window's own palette is passed, not a pane's: the panes' palettes are overwritten below,
    // so scheme 0 could not get the desktop colours back from them.
    const Scheme scheme = SchemeOf(m_values.answerColour, palette());
    for (QWidget* widget : {static_cast<QWidget*>(m_msgWaku), static_cast<QWidget*>(m_ansWaku),
                            static_cast<QWidget*>(m_msg), static_cast<QWidget*>(m_ans)}) {
        QPalette colours = widget->palette();
        // Frames paint their background with Window and text panes with Base, so both roles get
        // the same colour.
        colours.setColor(QPalette::Window, scheme.background);
        colours.setColor(QPalette::Base, scheme.background);
        colours.setColor(QPalette::Text, scheme.text);
        widget->setPalette(colours);
    }
}

void TfrmSushiki::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

// The size grip: a drag of more than a few pixels resizes the window.
bool TfrmSushiki::GripEvent(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() != Qt::LeftButton) return false;
            m_resizing = true;
            // Global coordinates are used because the grip moves along with the window corner
            // during the drag.
            m_gripStart = mouse->globalPosition().toPoint();
            m_gripStartSize = size();
            return true;
        case QEvent::MouseMove: {
            if (!m_resizing) return false;
            const QPoint moved = mouse->globalPosition().toPoint() - m_gripStart;
            // The distance is the sum of both directions: a move of 3 and 2 does nothing, 3 and 3
            // resizes. The new size is counted from the size at the press, so repeated moves do
            // not add up.
            if (moved.manhattanLength() > kGripMoveThreshold) {
                resize(m_gripStartSize.width() + moved.x(), m_gripStartSize.height() + moved.y());
            }
            return true;
        }
        case QEvent::MouseButtonRelease: m_resizing = false; return true;
        default: return false;
    }
}

// A left click on the background moves the window.
void TfrmSushiki::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_mover.Begin(this, event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void TfrmSushiki::mouseMoveEvent(QMouseEvent* event) {
    // Every move is passed on, even after a press of another button, so m_mover has to know
    // whether a drag was begun.
    m_mover.Move(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TfrmSushiki::mouseReleaseEvent(QMouseEvent* event) {
    m_mover.End();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace nubra

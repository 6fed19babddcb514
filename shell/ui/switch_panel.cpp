/*
 * Draws a selector panel into an off-screen image and turns mouse and key input into a chosen
 * option code. Layout and hit testing use skin units: StartPainter scales drawing up by the zoom,
 * and BoxAt maps pointer positions back down. The constructor draws everything once; after that
 * Highlight repaints just the boxes whose state changes, and paintEvent copies the image to the
 * widget. Mouse and keyboard share one highlighted index, with m_keyboardMode deciding whether
 * leaving the boxes clears it. Results leave through signals, so the panel neither applies a
 * choice nor closes itself.
 */
#include "shell/ui/switch_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/ui/key_decision.h"
#include "shell/ui/zoom_scaling.h"

namespace nubra {
namespace {

// These heights are in skin units, measured from the panel's top edge; the painter's scale turns
// them into pixels.
constexpr int kTitleY = 10;
constexpr int kLabelY = 55;
constexpr int kCurrentMarkY = 77;
const QString kCurrentMark = u"▲"_qs;

QFont SelectorFont() {
    QFont font(u"MS Gothic"_qs);
    font.setPointSize(12);
    return font;
}

// Text whose top edge is at y, centred between left and right.
void DrawCentred(QPainter& painter, int left, int right, int y, const QString& text) {
    // The metrics come from the painter's current font, so StartPainter must have set it before
    // this is called. drawText wants a baseline, hence the ascent added to y.
    const QFontMetrics metrics(painter.font());
    const int x = left + (right - left - metrics.horizontalAdvance(text)) / 2;
    painter.drawText(x, y + metrics.ascent(), text);
}

}  // namespace

// The parent must not be null, since its width decides the panel's. At zoom 100 a parent 400 wide
// gives a panel 370 wide at x = 15. DrawAll comes last because it needs the image, the options and
// the boxes to be ready.
TSwitchPnl::TSwitchPnl(SelectorKind kind, int currentValue, int makerStyle, bool miniSize, int zoom, QWidget* parent)
    : QWidget(parent),
      m_kind(kind),
      m_currentValue(currentValue),
      m_options(SelectorOptions(kind, makerStyle)),
      m_zoom(zoom) {
    setObjectName(u"SwitchPnl"_qs);
    // The panel never takes the focus, so keys reach it through Key() and not through key events
    // of its own.
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // highlight nothing.
    setMouseTracking(true);
    const int clientWidth = UnzoomedPoint(QPoint(parent->width(), 0), zoom).x();
    const int width = clientWidth - kSideMargin;
    const QRect onSkin((clientWidth - width) / 2, miniSize ? kTopInMiniSize : kTopInFullSize, width, kHeight);
    setGeometry(ZoomedRect(onSkin, zoom));
    m_image = QImage(ZoomedRect(QRect(QPoint(0, 0), onSkin.size()), zoom).size(), QImage::Format_RGB32);
    m_boxes = LayoutSelectorBoxes(width, static_cast<int>(m_options.size()));
    DrawAll();
}

// The boxes and letters are drawn at the zoom rather than scaled afterwards, so they stay sharp.
void TSwitchPnl::StartPainter(QPainter& painter) {
    painter.begin(&m_image);
    painter.scale(m_zoom / 100.0, m_zoom / 100.0);
    painter.setFont(SelectorFont());
}

void TSwitchPnl::DrawAll() {
    m_image.fill(palette().color(QPalette::Button));
    QPainter painter;
    StartPainter(painter);
    const int width = UnzoomedPoint(QPoint(m_image.width(), 0), m_zoom).x();
    const int height = UnzoomedPoint(QPoint(0, m_image.height()), m_zoom).y();
    painter.setPen(palette().color(QPalette::Shadow));
    // A one-unit pen draws the right and bottom edges at x + width and y + height, so one is taken
    // off each to keep the border inside the image.
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    DrawCentred(painter, 0, width, kTitleY, SelectorTitle(m_kind));
    for (int i = 0; i < static_cast<int>(m_options.size()); ++i) {
        // A current value that matches no option simply leaves the panel without a mark.
        if (m_options[i].code != m_currentValue) continue;
        DrawCentred(painter, m_boxes.left[i], m_boxes.left[i] + m_boxes.width, kCurrentMarkY, kCurrentMark);
    }
    // Only one painter may be active on an image at a time, and DrawBox begins its own, so this
    // one has to end first.
    painter.end();
    for (int i = 0; i < static_cast<int>(m_options.size()); ++i) DrawBox(i, false);
}

// Repaints one box completely, background and label, so the previous highlight state needs no
// erasing. The index must be a valid option, as it is used unchecked.
void TSwitchPnl::DrawBox(int index, bool highlighted) {
    QPainter painter;
    StartPainter(painter);
    const QRect box(m_boxes.left[index], kSelectorBoxTop, m_boxes.width, kSelectorBoxBottom - kSelectorBoxTop);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(palette().color(highlighted ? QPalette::Highlight : QPalette::Base));
    painter.drawRect(box);
    painter.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    DrawCentred(painter, box.left(), box.left() + box.width(), kLabelY,
                QString::fromLatin1(m_options[index].label.data(), static_cast<qsizetype>(m_options[index].label.size())));
    update();
}

// Takes -1 for no highlight. The early return avoids repainting on every mouse move within one
// box; otherwise the old box is restored before the new one is lit.
void TSwitchPnl::Highlight(int index) {
    if (index == m_highlighted) return;
    if (m_highlighted >= 0) DrawBox(m_highlighted, false);
    m_highlighted = index;
    if (index >= 0) DrawBox(index, true);
}

void TSwitchPnl::Key(int virtualKey) {
    const int count = static_cast<int>(m_options.size());
    switch (virtualKey) {
        case vk::kEnter:
            // Enter with nothing highlighted does nothing, and the panel stays open.
            if (m_highlighted >= 0) emit chosen(m_options[m_highlighted].code);
            return;
        case vk::kEscape: emit closeRequested(); return;
        case vk::kLeft:
        case vk::kUp:
            Highlight(StepHighlight(m_highlighted, count, false));
            // From here on a pointer resting outside the boxes no longer clears the highlight the
            // arrows have set.
            m_keyboardMode = true;
            return;
        case vk::kRight:
        case vk::kDown:
            Highlight(StepHighlight(m_highlighted, count, true));
            m_keyboardMode = true;
            return;
        case vk::kContextMenu: emit contextMenuRequested(); return;
        default: return;
    }
}

// Gives a negative result when the point lies in no box; callers test for that before indexing
// m_options.
int TSwitchPnl::BoxAt(QPoint position) const {
    const QPoint onSkin = UnzoomedPoint(position, m_zoom);
    return SelectorBoxAt(m_boxes, onSkin.x(), onSkin.y());
}

void TSwitchPnl::Choose(QPoint position) {
    const int index = BoxAt(position);
    if (index >= 0) emit chosen(m_options[index].code);
}

void TSwitchPnl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void TSwitchPnl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (m_drag.Dragging()) {
        m_drag.Move(position);
        return;
    }
    const int index = BoxAt(position);
    if (index >= 0) {
        // Only entering a different box hands control back to the mouse; moving within the box the
        // keys already highlighted leaves keyboard mode on.
        if (index != m_highlighted) m_keyboardMode = false;
        Highlight(index);
    } else if (!m_keyboardMode) {
        Highlight(-1);
    }
}

void TSwitchPnl::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        emit contextMenuRequested();
        return;
    }
    // A press on a box does nothing yet, because the choice is made on release; a press beside the
    // boxes starts a drag.
    if (BoxAt(position) < 0) m_drag.Begin(this, position);
}

void TSwitchPnl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_drag.End();
    // The position at release decides, so pressing on one box and letting go over another picks
    // the second.
    Choose(event->position().toPoint());
}

}  // namespace nubra

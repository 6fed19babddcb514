#include "shell/ui/main_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include "display/skin_files.h"
#include "shell/ui/main_skin.h"

namespace nubra {
namespace {
constexpr int kScrollAway = 10000;
constexpr int kScrollTowards = 10001;
}  // namespace

MainPanel::MainPanel(const MainSkin& skin, QWidget* parent) : QWidget(parent), m_skin(skin) {
    setObjectName(u"MainPanel"_qs);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void MainPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_skin.Background());
    const QImage& panel = m_skin.ComposedPanel();
    painter.drawImage(QPoint(skin::kPanelLeft, skin::kPanelTop), panel,
                      QRect(0, 0, panel.width(), skin::kPanelShownHeight));
}

void MainPanel::mousePressEvent(QMouseEvent* event) {
    emit backgroundPressed();
    if (event->button() == Qt::RightButton) {
        emit contextMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // As if the caption were dragged: the window manager moves the window when it can.
    QWidget* top = window();
    m_heightAtGrab = top->height();
    if (top->windowHandle() && top->windowHandle()->startSystemMove()) return;
    m_movingByHand = true;
    m_grabOffset = event->globalPosition().toPoint() - top->pos();
}

void MainPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!m_movingByHand) return;
    window()->move(event->globalPosition().toPoint() - m_grabOffset);
}

void MainPanel::mouseReleaseEvent(QMouseEvent*) {
    if (!m_movingByHand) return;
    m_movingByHand = false;
    // A drag never resizes the calculator.
    if (window()->height() != m_heightAtGrab) window()->resize(window()->width(), m_heightAtGrab);
}

void MainPanel::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta != 0) emit wheelScrolled(delta > 0 ? kScrollAway : kScrollTowards);
    event->accept();
}

}  // namespace nubra

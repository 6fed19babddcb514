#include "shell/ui/main_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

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
    m_mover.Press(*window(), *event);
}

void MainPanel::mouseMoveEvent(QMouseEvent* event) { m_mover.Move(*window(), *event); }

// A drag never resizes the calculator.
void MainPanel::mouseReleaseEvent(QMouseEvent*) { m_mover.Release(*window()); }

void MainPanel::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta != 0) emit wheelScrolled(delta > 0 ? kScrollAway : kScrollTowards);
    event->accept();
}

}  // namespace nubra

/*
 * Paints the skin as the backdrop and sorts mouse input that reaches it. At 100 percent painting
 * reads the skin directly; at other zooms it uses a cached picture. The skin is held by reference,
 * so it must outlive the panel. Left-button press, move and release go to one mover acting on the
 * top-level window.
 */
#include "shell/ui/main_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "display/skin_files.h"
#include "shell/ui/main_skin.h"
#include "shell/ui/zoom_scaling.h"

namespace nubra {
namespace {
constexpr int kScrollAway = 10000;
constexpr int kScrollTowards = 10001;

void PaintSkin(QPainter& painter, const MainSkin& skin) {
    painter.drawImage(0, 0, skin.Background());
    const QImage& panel = skin.ComposedPanel();
    painter.drawImage(QPoint(skin::kPanelLeft, skin::kPanelTop), panel,
                      QRect(0, 0, panel.width(), skin::kPanelShownHeight));
}
}  // namespace

MainPanel::MainPanel(const MainSkin& skin, QWidget* parent) : QWidget(parent), m_skin(skin) {
    setObjectName(u"MainPanel"_qs);
    // Qt no longer erases before painting, so paintEvent must cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void MainPanel::SetZoom(int percent) {
    m_zoom = percent;
    // The cache keys notice only changed skin pictures, so a new zoom must drop the picture here.
    m_zoomed = QImage();
    update();
}

// Made again only when the skin's pictures changed since.
const QImage& MainPanel::ZoomedSkin() {
    const qint64 backgroundKey = m_skin.Background().cacheKey();
    const qint64 panelKey = m_skin.ComposedPanel().cacheKey();
    if (m_zoomed.isNull() || backgroundKey != m_zoomedBackgroundKey || panelKey != m_zoomedPanelKey) {
        // Painting on this copy detaches it, leaving the skin's background unchanged.
        QImage laid = m_skin.Background().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&laid);
        PaintSkin(painter, m_skin);
        painter.end();
        m_zoomed = ZoomedPicture(laid, QPoint(0, 0), m_zoom);
        m_zoomedBackgroundKey = backgroundKey;
        m_zoomedPanelKey = panelKey;
    }
    return m_zoomed;
}

void MainPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_zoom == 100) PaintSkin(painter, m_skin);
    else painter.drawImage(0, 0, ZoomedSkin());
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
    // Only the sign counts: 120 and 240 both emit one kScrollAway, and a purely horizontal turn
    // (0) emits nothing.
    if (delta != 0) emit wheelScrolled(delta > 0 ? kScrollAway : kScrollTowards);
    event->accept();
}

}  // namespace nubra

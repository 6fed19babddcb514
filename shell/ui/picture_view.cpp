#include "shell/ui/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/ui/zoom_scaling.h"

namespace nubra {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::SetPicture(const QImage& picture) {
    m_picture = picture;
    ShowZoomed();
}

void PictureView::MoveOnSkin(QPoint skinTopLeft) {
    m_skinTopLeft = skinTopLeft;
    m_placedOnSkin = true;
    ShowZoomed();
}

void PictureView::SetZoom(int percent) {
    m_zoom = percent;
    ShowZoomed();
}

void PictureView::ShowZoomed() {
    if (m_placedOnSkin) move(ZoomedPoint(m_skinTopLeft, m_zoom));
    m_shown = ZoomedPicture(m_picture, m_skinTopLeft, m_zoom);
    if (!m_shown.isNull()) setFixedSize(m_shown.size());
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_shown);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), event->globalPosition().toPoint());
    event->accept();
}

// A double click is a second press: a quick 1, 1 enters two digits.
void PictureView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button());
    event->accept();
}

}  // namespace nubra

#include "shell/ui/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace nubra {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::SetPicture(const QImage& picture) {
    m_picture = picture;
    if (!picture.isNull()) setFixedSize(picture.size());
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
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

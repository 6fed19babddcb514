#include "shell/ui/status_bar.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "shell/ui/picture_view.h"

namespace nubra {
namespace {

constexpr int kGap = 2;
constexpr int kTextLeft = 6;
constexpr int kTextTop = 4;

QColor Role(QPalette::ColorRole role) { return QGuiApplication::palette().color(role); }

}  // namespace

TStatus::TStatus(PictureView& view) : m_view(view), m_font(u"MS Gothic"_qs) {
    m_font.setPixelSize(12);
    QImage image = view.Picture().isNull() ? QImage(1, 1, QImage::Format_RGB32) : view.Picture();
    image.fill(Role(QPalette::Button));
    m_view.SetPicture(image);
    m_boxX = {kGap};
}

void TStatus::SetPanels(const QString& layoutTemplate) {
    const QFontMetrics metrics(m_font);
    const QStringList pieces = layoutTemplate.left(199).split(u';');
    const int height = metrics.height() + 8;
    m_boxX.assign(1, kGap);
    for (const QString& piece : pieces) m_boxX.push_back(m_boxX.back() + metrics.horizontalAdvance(piece) + 12 + kGap);
    m_texts.assign(pieces.size(), QString());
    m_highlighted.assign(pieces.size(), false);

    QImage image(m_boxX.back(), height, QImage::Format_RGB32);
    image.fill(Role(QPalette::Button));
    QPainter painter(&image);
    painter.setPen(Role(QPalette::Mid));
    painter.setBrush(Role(QPalette::Button));
    // A stroked rectangle covers its size plus the pen: one less on each side fills the box.
    for (int i = 0; i < PanelCount(); ++i) painter.drawRect(m_boxX[i], 0, m_boxX[i + 1] - kGap - m_boxX[i] - 1, height - 1);
    painter.end();
    m_view.SetPicture(image);
}

void TStatus::SetPanelText(int index, const QString& text, bool highlighted) {
    if (index < 0 || index >= PanelCount()) return;
    m_texts[index] = text;
    m_highlighted[index] = highlighted;
    QImage image = m_view.Picture();
    QPainter painter(&image);
    // Inside the frame: from one pixel right of the box's left edge to short of the next box.
    const QRect inside(QPoint(m_boxX[index] + 1, 1), QPoint(m_boxX[index + 1] - 5, image.height() - 2));
    painter.fillRect(inside, Role(highlighted ? QPalette::Base : QPalette::Button));
    painter.setFont(m_font);
    painter.setPen(Role(highlighted ? QPalette::Text : QPalette::ButtonText));
    painter.drawText(QRect(QPoint(m_boxX[index] + kTextLeft, kTextTop), inside.bottomRight()), Qt::AlignLeft | Qt::AlignTop,
                     text);
    painter.end();
    m_view.SetPicture(image);
}

}  // namespace nubra

#include "shell/ui/message_image.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>

#include "shell/ui/picture_view.h"

namespace nubra {
namespace {

constexpr int kMargin = 6;
constexpr int kMaxCharacters = 299;

int TextHeight(const QFont& font) { return QFontMetrics(font).boundingRect(u"DUMMY"_qs).height(); }

}  // namespace

TMsgImg::TMsgImg(PictureView& view)
    : m_view(view),
      m_font(u"ＭＳ Ｐ明朝"_qs, 10),
      m_textColour(QGuiApplication::palette().color(QPalette::WindowText)),
      m_background(QGuiApplication::palette().color(QPalette::Base)),
      m_lineHeight(TextHeight(m_font) + 8) {
    ShowText({});
}

void TMsgImg::ShowText(const QString& text) {
    m_lines = text.left(kMaxCharacters).split(QRegularExpression(u"[\r\n]"_qs), Qt::SkipEmptyParts);
    QImage image(m_view.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(m_background);
    QPainter painter(&image);
    painter.setFont(m_font);
    painter.setPen(m_textColour);
    int y = kMargin;
    for (const QString& line : m_lines) {
        painter.drawText(QRect(kMargin, y, image.width() - kMargin - 1, m_lineHeight), Qt::AlignLeft | Qt::AlignTop, line);
        y += m_lineHeight;
    }
    painter.end();
    m_view.SetPicture(image);
}

void TMsgImg::SetFont(const QString& name, int points, QColor colour) {
    m_font = QFont(name, points);
    m_textColour = colour;
    m_lineHeight = TextHeight(m_font) + 4;
}

void TMsgImg::Clear(QColor /*pen*/, QColor brush) {
    m_background = brush;
    m_textColour = QGuiApplication::palette().color(QPalette::WindowText);
    ShowText({});
}

}  // namespace nubra

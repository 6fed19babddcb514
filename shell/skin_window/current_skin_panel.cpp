#include "shell/skin_window/current_skin_panel.h"

#include <QPainter>

#include "platform/qt_text.h"

namespace nubra {
namespace {

constexpr int kShownNameLength = 26;
const QColor kLabelBackground(0, 102, 255);

QString LabelText(int part) {
    static const char16_t* const kLabels[kSkinPartCount] = {u"セット", u"背景", u"ボタン", u"液晶", u"ﾃﾞｼﾞﾀﾙ", u"マーク"};
    return QString::fromUtf16(kLabels[part]);
}

}  // namespace

CurrentSkinPanel::CurrentSkinPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(u"ApplySkin"_qs);
    m_grid.SetFont(u"MS UI Gothic"_qs, 10, palette().color(QPalette::WindowText));
    m_grid.SetColours(palette().color(QPalette::Dark), palette().color(QPalette::Base));
    m_grid.Layout(3, {56, 166, 56, 166});
    setFixedSize(m_grid.Width(), m_grid.Height());
}

QPoint CurrentSkinPanel::LabelCell(int part) { return part < 3 ? QPoint(0, part) : QPoint(2, part - 3); }

void CurrentSkinPanel::SetNames(const std::array<QString, kSkinPartCount>& names) {
    m_names = names;
    update();
}

void CurrentSkinPanel::SetHighlights(const std::array<bool, kSkinPartCount>& highlighted) {
    m_highlighted = highlighted;
    update();
}

void CurrentSkinPanel::SetPlain(bool plain) {
    m_plain = plain;
    update();
}

void CurrentSkinPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_grid.DrawLines(painter);
    const QPalette& colours = palette();
    for (int part = 0; part < kSkinPartCount; ++part) {
        const QPoint cell = LabelCell(part);
        QColor background = kLabelBackground;
        QColor text = Qt::white;
        if (m_plain) {
            background = colours.color(QPalette::Button);
            text = colours.color(QPalette::WindowText);
        } else if (m_highlighted[part]) {
            background = colours.color(QPalette::Highlight);
            text = colours.color(QPalette::HighlightedText);
        }
        m_grid.DrawCellColoured(painter, LabelText(part), cell.x(), cell.y(), background, text);
        m_grid.DrawCell(painter, m_names[part].left(kShownNameLength), cell.x() + 1, cell.y());
    }
}

}  // namespace nubra

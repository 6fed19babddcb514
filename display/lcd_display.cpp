#include "display/lcd_display.h"

#include <QPainter>

#include "display/transparent_blit.h"

namespace nubra {
namespace {

QImage Blank(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Pixel reads of a skin bitmap too small for the cell give black, like a blit from nothing.
QRgb PixelOr(const QImage& image, int x, int y) {
    return image.valid(x, y) ? image.pixel(x, y) : qRgb(0, 0, 0);
}

void Copy(QImage& target, int x, int y, const QImage& source, int sourceX, int sourceY, int width,
          int height) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, source.copy(sourceX, sourceY, width, height));
}

std::size_t Index(int code) { return static_cast<std::size_t>(code); }

}  // namespace

void LcdDisplay::SetSkin(const QImage& digitBitmap, const QImage& markBitmap) {
    m_digits = digitBitmap.convertToFormat(QImage::Format_RGB32);
    m_marks = markBitmap.convertToFormat(QImage::Format_RGB32);
    m_digitNew = lcd::IsNewDigitHeight(m_digits.height());
    m_layout =
        lcd::IsNewMarkHeight(m_marks.height()) ? lcd::MarkLayout::New : lcd::MarkLayout::Legacy;
    m_panelBackground = PixelOr(m_digits, lcd::kDigitBackgroundX, lcd::kDigitBackgroundY);
    m_stripBackground = PixelOr(m_marks, lcd::kMarkBackgroundX, lcd::kMarkBackgroundY);
    const lcd::LcdGeometry geometry = Geometry();
    m_numberPanel = Blank(lcd::kAreaWidth, geometry.numberHeight, m_panelBackground);
    m_markStrip = Blank(lcd::kAreaWidth, geometry.markHeight, m_stripBackground);
    m_drawn = {};
    BuildSyncMark();
}

lcd::LcdGeometry LcdDisplay::Geometry() const {
    return lcd::GeometryFor({true, MarkFormatNew(), m_digitNew});
}

// The legacy E and K cells laid over the number panel's colour, so that they can be copied
// into the number panel as they are.
void LcdDisplay::BuildSyncMark() {
    m_syncMark = Blank(lcd::kSyncMarkWidth, lcd::kSyncMarkHeight, m_panelBackground);
    for (int code : {mark::kConstant, mark::kError}) {
        const auto place = lcd::LegacyPanelMark(code);
        const QImage cell = m_marks.copy(place->markSourceX, lcd::kMarkCellY, lcd::kPanelMarkSize,
                                         lcd::kPanelMarkSize);
        const QImage under = Blank(lcd::kPanelMarkSize, lcd::kPanelMarkSize, m_panelBackground);
        TransparentBlit(cell, under, m_stripBackground, m_syncMark, place->syncX, 0, 0, 0);
    }
}

void LcdDisplay::DrawNumber(std::string_view text) {
    m_numberPanel.fill(m_panelBackground);
    for (const lcd::GlyphBlit& blit : lcd::LayoutNumber(text, m_digitNew))
        Copy(m_numberPanel, blit.x, blit.y, m_digits, blit.sourceX, blit.sourceY, blit.width,
             blit.height);
    // A fresh panel would lose the legacy E and K that are drawn inside it.
    if (m_layout == lcd::MarkLayout::Legacy)
        for (int code : {mark::kError, mark::kConstant})
            if (m_drawn[Index(code)]) DrawPanelMark(code, true);
}

void LcdDisplay::SetMark(int code, bool on) {
    if (code < 0 || code >= mark::kCount) return;
    m_drawn[Index(code)] = on;
    if (m_layout == lcd::MarkLayout::Legacy && lcd::LegacyPanelMark(code)) {
        DrawPanelMark(code, on);
        return;
    }
    for (const lcd::MarkCell& cell : lcd::StripCells(code, m_layout, m_marks.width()))
        CopyMarkCell(on ? cell.sourceX : lcd::kBlankCellX, cell.stripX, cell.width);
}

void LcdDisplay::DrawPanelMark(int code, bool on) {
    const auto place = lcd::LegacyPanelMark(code);
    if (on) {
        Copy(m_numberPanel, place->panelX, place->panelY, m_syncMark, place->syncX, 0,
             lcd::kPanelMarkSize, lcd::kPanelMarkSize);
        return;
    }
    QPainter painter(&m_numberPanel);
    painter.fillRect(place->panelX, place->panelY, lcd::kPanelMarkSize, lcd::kPanelMarkSize,
                     QColor(m_panelBackground));
}

void LcdDisplay::CopyMarkCell(int sourceX, int stripX, int width) {
    Copy(m_markStrip, stripX, 0, m_marks, sourceX, lcd::kMarkCellY, width,
         lcd::MarkCellHeight(m_layout));
}

void LcdDisplay::ClearMarkGroup(int group) {
    const auto span = lcd::GroupClearSpan(group, m_layout);
    if (!span) return;
    QPainter painter(&m_markStrip);
    painter.fillRect(span->from, 0, span->to - span->from, m_markStrip.height(),
                     QColor(m_stripBackground));
}

void LcdDisplay::RedrawAllMarks(const MarkStates& states) {
    m_markStrip.fill(m_stripBackground);
    if (m_layout == lcd::MarkLayout::Legacy)
        for (int code : {mark::kError, mark::kConstant}) DrawPanelMark(code, false);
    m_drawn = {};
    for (int code : lcd::MarkRedrawOrder())
        if (states[Index(code)]) SetMark(code, true);
}

}  // namespace nubra

// The calculator's LCD as pictures: the number panel assembled glyph by glyph from the skin's
// digit bitmap and the mark strip lit cell by cell from its mark bitmap. The engine decides
// what is shown; this only draws it, and remembers which marks it has drawn so that a redrawn
// number keeps the legacy E and K that live inside the number panel.
#pragma once

#include <QImage>
#include <QRgb>
#include <array>
#include <string_view>

#include "display/lcd_layout.h"
#include "display/mark_layout.h"
#include "tape/operation_codes.h"

namespace nubra {

using MarkStates = std::array<bool, mark::kCount>;

class LcdDisplay {
public:
    // Takes the digit and mark bitmaps of an applied skin: decides the formats, gives both
    // LCD areas fresh blank pictures of their new size and composes SyncMark. The lit marks
    // are forgotten; RedrawAllMarks lights them again.
    void SetSkin(const QImage& digitBitmap, const QImage& markBitmap);

    bool DigitFormatNew() const { return m_digitNew; }
    bool MarkFormatNew() const { return m_layout == lcd::MarkLayout::New; }
    // The window places both LCD areas by this geometry.
    lcd::LcdGeometry Geometry() const;

    // Draws a number text (ASCII digits, '-', '.', 'E', ':') on a fresh number panel.
    void DrawNumber(std::string_view text);
    // Draws a mark's cells, or blanks them when it goes off.
    void SetMark(int code, bool on);
    // Blanks the strip columns of a mark group (2222 or 3333).
    void ClearMarkGroup(int group);
    // After a skin change: a blank strip, then every lit mark in the fixed redraw order.
    void RedrawAllMarks(const MarkStates& states);

    const QImage& NumberPanel() const { return m_numberPanel; }
    const QImage& MarkStrip() const { return m_markStrip; }
    const QImage& SyncMark() const { return m_syncMark; }
    QRgb PanelBackground() const { return m_panelBackground; }
    QRgb StripBackground() const { return m_stripBackground; }

private:
    void BuildSyncMark();
    void DrawPanelMark(int code, bool on);
    void CopyMarkCell(int sourceX, int stripX, int width);

    QImage m_digits;
    QImage m_marks;
    bool m_digitNew = true;
    lcd::MarkLayout m_layout = lcd::MarkLayout::New;
    QRgb m_panelBackground = 0;
    QRgb m_stripBackground = 0;
    QImage m_numberPanel;
    QImage m_markStrip;
    QImage m_syncMark;
    MarkStates m_drawn{};
};

}  // namespace nubra

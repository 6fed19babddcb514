// Synthetic skin bitmaps for the display tests: every glyph and mark cell is painted in a
// colour of its own, so a pixel read back from the LCD tells which cell was copied there,
// and coordinate pictures tell where a copied region came from.
#pragma once

#include <QImage>
#include <QPoint>
#include <string_view>

#include "display/lcd_layout.h"
#include "display/mark_layout.h"

namespace nubra::test {

inline constexpr QRgb kDigitBackground = 0xFF203040;
inline constexpr QRgb kMarkBackground = 0xFF405060;

// The colour of the digit bitmap's cell at sourceX.
inline QRgb DigitCellColour(int sourceX) { return qRgb(200, sourceX & 0xFF, 10 + (sourceX >> 8)); }

// A digit bitmap whose glyph, point and tick cells are solid blocks of their own colours.
inline QImage MakeDigitBitmap(bool newFormat) {
    const int glyphHeight = newFormat ? 30 : 21;
    QImage image(224, newFormat ? 60 : 30, QImage::Format_RGB32);
    image.fill(kDigitBackground);
    for (char c : std::string_view("0123456789-E:")) {
        const int x = *lcd::GlyphCellX(c);
        for (int y = 0; y < glyphHeight; ++y)
            for (int dx = 0; dx < lcd::kGlyphWidth; ++dx)
                image.setPixel(x + dx, lcd::kDigitCellY + y, DigitCellColour(x));
    }
    for (int y = 0; y < 5; ++y)
        for (int dx = 0; dx < 3; ++dx) {
            image.setPixel(lcd::kPointCellX + dx, lcd::kDigitCellY + y,
                           DigitCellColour(lcd::kPointCellX));
            image.setPixel(lcd::kTickCellX + dx, lcd::kDigitCellY + y,
                           DigitCellColour(lcd::kTickCellX));
        }
    return image;
}

// The colour of the mark bitmap at column x: every column differs, so a copied cell is
// recognised by its first column.
inline QRgb MarkColumnColour(int x) { return qRgb(30, x & 0xFF, 100 + (x >> 8)); }

// A mark bitmap striped by column, with a background-coloured blank cell; 40 rows for the
// new layout, 25 for the legacy one.
inline QImage MakeMarkBitmap(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, MarkColumnColour(x));
    for (int y = 0; y < height; ++y)
        for (int x = lcd::kBlankCellX; x < lcd::kBlankCellX + 20 && x < width; ++x)
            image.setPixel(x, y, kMarkBackground);
    return image;
}

// A picture whose pixels encode their own coordinates (up to 4095 × 4095).
inline QImage CoordinateImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
    return image;
}

inline QPoint DecodeCoordinate(QRgb pixel) {
    return QPoint(qRed(pixel) | ((qBlue(pixel) >> 4) << 8),
                  qGreen(pixel) | ((qBlue(pixel) & 0xF) << 8));
}

}  // namespace nubra::test

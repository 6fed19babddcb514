#include "display/lcd_layout.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace nubra::lcd {
namespace {

constexpr int kGlyphY = 6;
constexpr int kTickY = 2;
constexpr int kMinusCellX = 155;
constexpr int kErrorCellX = 170;
constexpr int kColonCellX = 185;

// Glyph g (1 = rightmost) and the point after glyph g.
constexpr int GlyphX(int g) { return 244 - 16 * g; }
constexpr int PointX(int g) { return 256 - 16 * g; }

// Ticks stand between thousands groups of the integer part: the magnitude decides how many.
// The value only places ticks, it is never computed with.
double Magnitude(std::string_view text) {
    const std::string copy(text);
    return std::fabs(std::strtod(copy.c_str(), nullptr));
}

}  // namespace

bool IsNewPanelHeight(int panelHeight) { return panelHeight == 112; }
bool IsNewMarkHeight(int markBitmapHeight) { return markBitmapHeight > 25; }
bool IsNewDigitHeight(int digitBitmapHeight) { return digitBitmapHeight >= 34; }

LcdGeometry GeometryFor(const LcdFormat& format) {
    LcdGeometry geometry;
    geometry.markHeight = format.markNew ? 14 : 10;
    if (!format.digitNew) {
        geometry.numberTop = 54;
        geometry.numberHeight = 32;
        geometry.glyphHeight = 21;
        geometry.pointY = 25;
        geometry.pointHeight = 3;
    }
    return geometry;
}

std::optional<int> GlyphCellX(char c) {
    if (c >= '0' && c <= '9') return 15 * (c - '0') + 5;
    switch (c) {
        case '-':
            return kMinusCellX;
        case 'E':
            return kErrorCellX;
        case ':':
            return kColonCellX;
        default:
            return std::nullopt;
    }
}

std::vector<GlyphBlit> LayoutNumber(std::string_view text, bool digitFormatNew) {
    const LcdGeometry geometry = GeometryFor({true, true, digitFormatNew});
    const GlyphBlit point{kPointCellX,          kDigitCellY, kPointWidth,
                          geometry.pointHeight, 0,           geometry.pointY};
    std::vector<GlyphBlit> blits;
    int g = 1;
    int fractionDigits = 0;
    std::optional<int> previousCell;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (*it == '.') {
            blits.push_back(point);
            blits.back().x = PointX(g);
            fractionDigits = g - 1;
            continue;
        }
        // A character without a cell of its own repeats the cell drawn just before it.
        if (const auto cell = GlyphCellX(*it)) previousCell = cell;
        if (previousCell)
            blits.push_back({*previousCell, kDigitCellY, kGlyphWidth, geometry.glyphHeight,
                             GlyphX(g), kGlyphY});
        ++g;
    }
    const double magnitude = Magnitude(text);
    double group = 1000.0;
    // Ticks past the panel's left edge are dropped, which also ends the loop for a huge value.
    for (int r = 1; group <= magnitude; ++r, group *= 1000.0) {
        const int x = 240 - 16 * fractionDigits - 48 * r;
        if (x + kTickWidth <= 0) break;
        blits.push_back({kTickCellX, kDigitCellY, kTickWidth, kTickHeight, x, kTickY});
    }
    if (fractionDigits == 0) {
        blits.push_back(point);
        blits.back().x = PointX(1);
    }
    return blits;
}

}  // namespace nubra::lcd

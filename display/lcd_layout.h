// Where things sit on the calculator's LCD: the sizes of the number panel and the mark strip
// for each generation of digit and mark bitmaps, the cells of the digit bitmap, and how a
// number text becomes glyphs, a point and comma ticks on the number panel.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace nubra::lcd {

// Both LCD areas are this wide and start at this x on the window (centred on the panel).
inline constexpr int kAreaWidth = 245;
inline constexpr int kAreaLeft = 13;

// Which generation of skin bitmaps is loaded. The standard skin uses the new formats.
struct LcdFormat {
    bool panelNew = true;  // the LCD panel bitmap is 112 rows high
    bool markNew = true;   // the mark bitmap is taller than 25 rows: 14 × 14 cells
    bool digitNew = true;  // the digit bitmap is at least 34 rows high: 30-row glyphs
};

bool IsNewPanelHeight(int panelHeight);
bool IsNewMarkHeight(int markBitmapHeight);
bool IsNewDigitHeight(int digitBitmapHeight);

// The LCD areas on the window and the glyph sizes, by format.
struct LcdGeometry {
    int markTop = 33;
    int markHeight = 14;
    int numberTop = 47;
    int numberHeight = 38;
    int glyphHeight = 30;
    int pointY = 33;
    int pointHeight = 5;
};

LcdGeometry GeometryFor(const LcdFormat& format);

// The digit bitmap: every cell starts at row 2; glyphs are 11 wide.
inline constexpr int kDigitCellY = 2;
inline constexpr int kGlyphWidth = 11;
inline constexpr int kPointCellX = 200;
inline constexpr int kPointWidth = 3;
inline constexpr int kTickCellX = 205;
inline constexpr int kTickWidth = 3;
inline constexpr int kTickHeight = 5;
// The number panel's background is the colour of this pixel of the digit bitmap.
inline constexpr int kDigitBackgroundX = 210;
inline constexpr int kDigitBackgroundY = 22;

// The glyph cell of '0'..'9', '-', 'E' and ':'; nullopt for any other character.
std::optional<int> GlyphCellX(char c);

// One copy from the digit bitmap onto the number panel.
struct GlyphBlit {
    int sourceX;
    int sourceY;
    int width;
    int height;
    int x;
    int y;

    bool operator==(const GlyphBlit&) const = default;
};

// The copies that draw text on the number panel, right-aligned: glyphs from the last
// character to the first, the point, comma ticks every three integer digits, and a trailing
// point when the text shows no fraction.
std::vector<GlyphBlit> LayoutNumber(std::string_view text, bool digitFormatNew);

}  // namespace nubra::lcd

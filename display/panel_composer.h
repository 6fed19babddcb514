// The LCD panel laid over the window's background, and the adaptation of the older, lower
// panels and LCD bitmaps to the geometry the window draws with.
#pragma once

#include <QImage>

#include "display/lcd_display.h"
#include "display/skin_pictures.h"

namespace nubra {

// A 112-row panel built from an older one: its rows 0-109, then its rows 52-101 repeated
// over rows 62-111, so the middle of a 102-row panel stretches to the new height.
QImage MakeFrontPanel(const QImage& olderPanel);

// After a skin's bitmaps are loaded and before anything is drawn: gives the LCD fresh
// pictures for the loaded digit and mark bitmaps, and returns the panel to compose (the
// loaded panel when it is 112 rows high, else the one MakeFrontPanel builds).
QImage AdaptLcdGeometry(const SkinPictures& pictures, LcdDisplay& lcd);

// The panel over the background: the panel's pixel (0, height - 1) is its transparent
// colour, the background is read from the panel's place on the window.
// When the panel's marker pixel is pure red, the marker and the label colour pixels show the
// pixel to their left instead: they stay in the panel file, where the colours are read.
QImage ComposePanel(const QImage& frontPanel, const QImage& background);

}  // namespace nubra

// The LCD's digit and mark bitmaps of the standard skin, in the new cell formats.
#pragma once

#include <QImage>

namespace nubra::skinart {

// 224 × 60: seven-segment glyphs 11 × 30 for 0-9, '-', 'E', ':', the point and the comma tick.
QImage DrawDigitBitmap();
// 400 × 40: 14 × 14 mark cells.
QImage DrawMarkBitmap();

}  // namespace nubra::skinart

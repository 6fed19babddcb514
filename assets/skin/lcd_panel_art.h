// The standard skin's LCD panel: a dark bezel around the grey-green glass, with the special
// pixels that give the window's labels their colours.
#pragma once

#include <QImage>

namespace nubra::skinart {

// 261 × 112; outside its rounded corners the transparent colour of pixel (0, 111).
QImage DrawLcdPanel();

}  // namespace nubra::skinart

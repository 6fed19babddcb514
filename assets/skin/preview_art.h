// The skin chooser's pictures: the standard skin's preview, and the picture shown for a skin
// without one. Both 115 × 169.
#pragma once

#include <QImage>

#include "display/skin_pictures.h"

namespace nubra::skinart {

// The calculator window as the skin draws it (272 × 400), with a number on the LCD.
QImage DrawWindowPicture(const SkinPictures& pictures);
// The same, scaled down.
QImage DrawPreview(const SkinPictures& pictures);
QImage DrawNoImage();

}  // namespace nubra::skinart

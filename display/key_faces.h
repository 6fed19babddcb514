// The keypad images cut from the skin's key sheets, and the pressed sheet composed over the
// window's background.
#pragma once

#include <QImage>
#include <map>

namespace nubra {

// The face a keypad image shows for a code: the key's cell of the sheet without its two
// bottom rows (41 × height - 2). A null image for codes without a face.
QImage DrawKeyFace(const QImage& sheet, int code, int makerStyle);

// Every keypad image's released face, by operation code.
using KeyImages = std::map<int, QImage>;
KeyImages RebuildKeyImages(const QImage& releasedSheet, int makerStyle);

// Lays every cell of the pressed sheet over the background under its keypad image, the
// sheet's pixel (1, 1) being transparent, and writes it back into the sheet. CE and C are
// composed at both maker styles' cells.
void CompoundPressedKeys(QImage& pressedSheet, const QImage& background, int makerStyle);

}  // namespace nubra

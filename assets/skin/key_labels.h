// What each key of the standard skin shows and which colour group it belongs to.
#pragma once

#include <QColor>
#include <QString>

namespace nubra::skinart {

// Arithmetic signs are drawn as strokes: the font's signs are too thin on a key.
enum class KeySymbol { Text, Plus, Minus, Times, Divide, Equals, SignChange };

struct KeyLook {
    QString label;
    QColor face;
    QColor text;
    int pixelSize;
    bool bold;
    KeySymbol symbol = KeySymbol::Text;
};

// The look of a keypad code's face; an empty label for codes without a face.
KeyLook KeyLookOf(int code);

}  // namespace nubra::skinart

// The standard skin's key sheets: every key face at its cell, released or pressed, over the
// colour of the keypad bed so that the faces sit seamlessly on the background.
#pragma once

#include <QImage>

namespace nubra::skinart {

QImage DrawKeySheet(bool pressed);

}  // namespace nubra::skinart

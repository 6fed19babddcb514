// The standard skin's window background: the calculator body with a recessed keypad bed.
#pragma once

#include <QImage>

namespace nubra::skinart {

// 272 × 400. The bed under the keys is flat in the key sheets' surround colour.
QImage DrawBackground();

}  // namespace nubra::skinart

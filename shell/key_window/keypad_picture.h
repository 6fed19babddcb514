// The key assignment window's keypad picture: 38 coloured key faces in rows of five with their
// captions, and where each function's label sits on it.
#pragma once

#include <QImage>
#include <QRect>

namespace nubra {

inline constexpr int kKeypadFaceCount = 38;

// The face at position 0..37 (row by row, five to a row); the two tall faces are 45 high.
QRect KeyFaceRect(int position);
// The face a function's label sits on, -1 for functions shown below the picture.
int FacePositionOf(int functionIndex);
// The picture; casio: the first-column captions of the last three rows read Ｃ, ＡＣ, ＡＣ.
QImage DrawKeypadPicture(bool casio);

}  // namespace nubra

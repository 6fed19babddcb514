// Key navigation: the name of the keyboard key assigned to each keypad function, written
// onto the key sheets in the corner of its face, so the faces teach the keyboard.
#pragma once

#include <QImage>
#include <QPalette>

#include "engine/key_lookup.h"

namespace nubra {

// offset: 0 on the released sheet, 1 on the pressed one (a pressed face sinks by a pixel).
void DrawKeyNavigation(QImage& sheet, const KeyAssignments& keys, int offset, const QPalette& palette);

}  // namespace nubra

// Key navigation: the name of the keyboard key assigned to each keypad function, written
// onto the key sheets at the bottom edge of its face, under the key's own legend, so the
// faces teach the keyboard and still show what they do.
#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <vector>

#include "engine/key_lookup.h"

namespace nubra {

// A name and where it goes on the released sheet; the pressed sheet lowers it by a pixel.
struct NavigationName {
    QString text;
    QFont font;
    QRect box;           // the name's background box
    QRect key;           // the part of the face the keypad image shows
    bool fixed = false;  // "[Backs]" and "[Enter]", which no key assignment changes
};

// Every name on the faces of both maker styles (CE and C have a cell per style).
std::vector<NavigationName> LayOutKeyNavigation(const KeyAssignments& keys);

// offset: 0 on the released sheet, 1 on the pressed one (a pressed face sinks by a pixel).
void DrawKeyNavigation(QImage& sheet, const KeyAssignments& keys, int offset, const QPalette& palette);

}  // namespace nubra

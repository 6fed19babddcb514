// The one compositing operation of the skin: a picture drawn over another where one colour
// of it lets the background show through.
#pragma once

#include <QImage>
#include <QRgb>

namespace nubra {

// Draws source into target at (targetX, targetY). Wherever a source pixel has keyColour, the
// background pixel from the same place of the background region starting at (backgroundX,
// backgroundY) shows instead; outside the background that is black, as a mask over nothing.
// Alpha is ignored: skins are opaque RGB pictures.
void TransparentBlit(const QImage& source, const QImage& background, QRgb keyColour, QImage& target,
                     int targetX, int targetY, int backgroundX, int backgroundY);

}  // namespace nubra

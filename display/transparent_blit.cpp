#include "display/transparent_blit.h"

namespace nubra {
namespace {

constexpr QRgb kColourBits = 0x00FFFFFF;
constexpr QRgb kOpaque = 0xFF000000;

bool Contains(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

QRgb BackgroundAt(const QImage& background, int x, int y) {
    return Contains(background, x, y) ? background.pixel(x, y) : qRgb(0, 0, 0);
}

}  // namespace

void TransparentBlit(const QImage& source, const QImage& background, QRgb keyColour, QImage& target,
                     int targetX, int targetY, int backgroundX, int backgroundY) {
    const QRgb key = keyColour & kColourBits;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (!Contains(target, targetX + x, targetY + y)) continue;
            const QRgb pixel = source.pixel(x, y);
            const QRgb shown = (pixel & kColourBits) == key
                                   ? BackgroundAt(background, backgroundX + x, backgroundY + y)
                                   : pixel;
            target.setPixel(targetX + x, targetY + y, shown | kOpaque);
        }
    }
}

}  // namespace nubra

#include "display/transparent_blit.h"

#include <algorithm>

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

// Formats whose stored words are the pixels' colours as pixel() gives them (alpha aside).
bool StoresPlainColours(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

// Any picture format, a pixel at a time.
void BlitByPixel(const QImage& source, const QImage& background, QRgb key, QImage& target, int targetX,
                 int targetY, int backgroundX, int backgroundY) {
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

// The skin's own 32-bit pictures, a row at a time: composing the panel and the key faces at
// every start and skin change.
void BlitByRow(const QImage& source, const QImage& background, QRgb key, QImage& target, int targetX,
               int targetY, int backgroundX, int backgroundY) {
    const int firstX = std::max(0, -targetX);
    const int endX = std::min(source.width(), target.width() - targetX);
    const int firstY = std::max(0, -targetY);
    const int endY = std::min(source.height(), target.height() - targetY);
    for (int y = firstY; y < endY; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(targetY + y));
        const int backgroundRow = backgroundY + y;
        const bool rowInBackground = backgroundRow >= 0 && backgroundRow < background.height();
        const auto* under = rowInBackground ? reinterpret_cast<const QRgb*>(background.constScanLine(backgroundRow))
                                            : nullptr;
        for (int x = firstX; x < endX; ++x) {
            QRgb shown = from[x];
            if ((shown & kColourBits) == key) {
                const int backgroundColumn = backgroundX + x;
                const bool inBackground = under && backgroundColumn >= 0 && backgroundColumn < background.width();
                shown = inBackground ? under[backgroundColumn] : qRgb(0, 0, 0);
            }
            to[targetX + x] = shown | kOpaque;
        }
    }
}

}  // namespace

void TransparentBlit(const QImage& source, const QImage& background, QRgb keyColour, QImage& target,
                     int targetX, int targetY, int backgroundX, int backgroundY) {
    const QRgb key = keyColour & kColourBits;
    const bool plainBackground = background.isNull() || StoresPlainColours(background);
    if (StoresPlainColours(source) && StoresPlainColours(target) && plainBackground) {
        BlitByRow(source, background, key, target, targetX, targetY, backgroundX, backgroundY);
    } else {
        BlitByPixel(source, background, key, target, targetX, targetY, backgroundX, backgroundY);
    }
}

}  // namespace nubra

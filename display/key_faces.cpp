#include "display/key_faces.h"

#include "display/key_face_layout.h"
#include "display/skin_files.h"
#include "display/transparent_blit.h"
#include "decimal/selectors.h"

namespace nubra {
namespace {

// The background under a key image is read two pixels above and left of the image.
constexpr int kBackgroundShift = 2;

int OtherMakerStyle(int makerStyle) {
    return makerStyle == kMakerCasio ? kMakerSharp : kMakerCasio;
}

}  // namespace

QImage DrawKeyFace(const QImage& sheet, int code, int makerStyle) {
    const auto face = keypad::KeyFace(code, makerStyle);
    if (!face) return {};
    return sheet.copy(face->x, face->y, face->width, face->height - 2)
        .convertToFormat(QImage::Format_RGB32);
}

KeyImages RebuildKeyImages(const QImage& releasedSheet, int makerStyle) {
    KeyImages images;
    for (int code : keypad::RebuildOrder())
        images[code] = DrawKeyFace(releasedSheet, code, makerStyle);
    return images;
}

void CompoundPressedKeys(QImage& pressedSheet, const QImage& background, int makerStyle) {
    const skin::Pixel keyPixel = skin::kPressedKeyColourPixel;
    if (!pressedSheet.valid(keyPixel.x, keyPixel.y)) return;
    const QRgb key = pressedSheet.pixel(keyPixel.x, keyPixel.y);
    for (const keypad::CompoundCell& cell : keypad::CompoundOrder()) {
        const int style = cell.otherMakerStyle ? OtherMakerStyle(makerStyle) : makerStyle;
        const auto face = keypad::KeyFace(cell.code, style);
        const auto image = keypad::KeyImageRect(cell.code);
        if (!face || !image) continue;
        const QImage pressed = DrawKeyFace(pressedSheet, cell.code, style);
        TransparentBlit(pressed, background, key, pressedSheet, face->x, face->y,
                        image->left - kBackgroundShift, image->top - kBackgroundShift);
    }
}

}  // namespace nubra

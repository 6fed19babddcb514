// The standard skin's palette and lettering: a graphite desk calculator with a grey-green LCD,
// off-white number keys and coloured key groups.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace nubra::skinart {

// LCD glass, and the digits and marks on it.
inline const QColor kLcdGlass{0xC4, 0xCE, 0xB8};
inline const QColor kLcdInk{0x1C, 0x24, 0x1E};

// The calculator body, the recessed keypad bed and the bezel around the LCD.
inline const QColor kBodyTop{0x40, 0x45, 0x4D};
inline const QColor kBodyBottom{0x30, 0x34, 0x3A};
inline const QColor kKeypadBed{0x26, 0x29, 0x2E};
inline const QColor kBezel{0x1A, 0x1D, 0x21};
inline const QColor kBrandText{0x9A, 0xA3, 0xAD};

// What lies outside the LCD panel's rounded corners: the background shows there.
inline const QColor kPanelTransparent{0xFF, 0x00, 0xFF};

// Label colours the panel hands to the window through its special pixels.
inline const QColor kAnswerLabel{0xEE, 0xF1, 0xF4};
inline const QColor kInputLabel{0xA9, 0xC1, 0xD9};
inline const QColor kRoundLabel{0xF2, 0xB4, 0x5C};
inline const QColor kDecimalLabel{0x8F, 0xD8, 0xB0};

// The Japanese key faces need a font with kanji: IPA Gothic, shipped by the build's deps.
inline QFont LabelFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace nubra::skinart

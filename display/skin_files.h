// The files a skin folder holds and the fixed places the drawing code reads from them.
#pragma once

#include <array>
#include <string_view>

namespace nubra::skin {

inline constexpr std::string_view kBackPanelFile = "imgBackPanel.bmp";
inline constexpr std::string_view kButtonUpFile = "imgButtonUp.bmp";
inline constexpr std::string_view kButtonDownFile = "imgButtonDown.bmp";
inline constexpr std::string_view kDigitalPanelFile = "imgDigitalPanel.bmp";
inline constexpr std::string_view kDigitalNumberFile = "imgDigitalNumber.bmp";
inline constexpr std::string_view kDigitalMarkFile = "imgDigitalMark.bmp";
inline constexpr std::string_view kOptionFile = "option.ini";
inline constexpr std::string_view kPreviewFile = "Preview.jpg";
inline constexpr std::string_view kNoImageFile = "NoImage.jpg";

// The bitmaps in the order a skin folder is applied: later files layer over earlier ones.
inline constexpr std::array<std::string_view, 6> kBitmapFiles = {
    kBackPanelFile,    kButtonUpFile,      kButtonDownFile,
    kDigitalPanelFile, kDigitalNumberFile, kDigitalMarkFile,
};

// option.ini: pressed keys are laid over the background before use.
inline constexpr std::string_view kOptionSection = "Value";
inline constexpr std::string_view kButtonCompoundKey = "ButtonCompound";

struct Size {
    int width;
    int height;
};

// The standard skin's sizes; the window's client area is the background's size.
inline constexpr Size kBackgroundSize = {272, 400};
inline constexpr Size kPanelSize = {261, 112};
inline constexpr Size kDigitSize = {224, 60};
inline constexpr Size kMarkSize = {400, 40};
inline constexpr Size kPreviewSize = {115, 169};

// The LCD panel is laid over the background here; the window shows 110 of its rows.
inline constexpr int kPanelLeft = 5;
inline constexpr int kPanelTop = 3;
inline constexpr int kPanelShownHeight = 110;

// A panel whose pixel at kLabelMarker is pure red gives the colours of the labels beside
// the LCD from the pixels after it on the same row.
struct Pixel {
    int x;
    int y;
};
inline constexpr Pixel kLabelMarker = {200, 101};
inline constexpr Pixel kAnswerLabelPixel = {205, 101};
inline constexpr Pixel kInputLabelPixel = {210, 101};
inline constexpr Pixel kRoundLabelPixel = {215, 101};
inline constexpr Pixel kDecimalLabelPixel = {220, 101};  // also the digit label's colour
// The pressed sheet's pixel that is transparent when pressed keys are composed.
inline constexpr Pixel kPressedKeyColourPixel = {1, 1};

}  // namespace nubra::skin

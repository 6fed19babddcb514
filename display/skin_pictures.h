// The six pictures a skin gives the calculator window, loaded from a skin folder, and what
// the folder's other contents decide: the label colours and the pressed-key compositing.
#pragma once

#include <QImage>
#include <QRgb>
#include <string>
#include <string_view>
#include <vector>

namespace nubra {

struct SkinPictures {
    QImage background;
    QImage buttonUp;
    QImage buttonDown;
    QImage panel;
    QImage digits;
    QImage marks;
};

// The picture a skin bitmap file loads into; nullptr for a name that is not a skin bitmap.
QImage* PictureForFile(SkinPictures& pictures, std::string_view fileName);

// A skin bitmap file as an RGB32 picture; a null image when it is missing or unreadable.
QImage LoadSkinBitmap(const std::string& path);

// Loads every skin bitmap the folder (a path ending in '/') holds over its picture, in the
// skin's file order. A missing file leaves its picture as it was, so folders layer.
// Returns the names of the files loaded.
std::vector<std::string_view> LoadSkinFiles(const std::string& folder, SkinPictures& pictures);

// ButtonCompound of the folder's option.ini; false when the file or the key is missing.
bool ReadButtonCompound(const std::string& folder);
// The option.ini text of a skin, CR LF line ends.
std::string OptionIniText(bool buttonCompound);

// The colours of the labels beside the LCD.
struct LabelColours {
    QRgb answer;
    QRgb input;
    QRgb round;
    QRgb decimal;
    QRgb digit;

    bool operator==(const LabelColours&) const = default;
};

// From the current skin folder's LCD panel file (a null image when the folder has none):
// the panel's own colours when its marker pixel is pure red, else all black.
LabelColours LabelColoursFromPanel(const QImage& panelFile);

}  // namespace nubra

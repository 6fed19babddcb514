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

// The skin bitmaps of a folder read ahead, on a thread of the start-up while the window
// cannot be built yet: only the plain 24-bit kind every skin ships, whose reading needs none of
// the toolkit's image plug-ins. A picture left null (a missing file or any other kind) is left
// for the window to load.
struct SkinFilesReadAhead {
    std::string folder;
    SkinPictures pictures;
};
SkinFilesReadAhead ReadPlainSkinFilesAhead(const std::string& folder);

// Loads every skin bitmap the folder (a path ending in '/') holds over its picture, in the
// skin's file order. A missing file leaves its picture as it was, so folders layer. A file
// read ahead from the same folder is taken from readAhead rather than read again.
// Returns the names of the files loaded.
std::vector<std::string_view> LoadSkinFiles(const std::string& folder, SkinPictures& pictures,
                                            const SkinFilesReadAhead* readAhead = nullptr);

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

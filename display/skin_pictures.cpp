#include "display/skin_pictures.h"

#include <QFile>
#include <QImageReader>
#include <charconv>

#include "display/bitmap_file.h"
#include "display/skin_files.h"
#include "platform/file_ops.h"
#include "settings/ini_document.h"

namespace nubra {
namespace {

QRgb PixelAt(const QImage& image, skin::Pixel pixel) {
    return image.valid(pixel.x, pixel.y) ? image.pixel(pixel.x, pixel.y) : qRgb(0, 0, 0);
}

// Booleans in the skin's INI are integers, as in the settings file: anything else is false.
bool ParseIniBool(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value != 0;
}

// The plain 24-bit kind every skin ships, decoded from the file's bytes without the image
// plug-ins; a null image for a file of any other kind.
QImage ReadPlainBitmap(const std::string& path) {
    const auto file = ReadWholeFile(path);
    if (!file) return {};
    const auto layout = bitmap::Rgb24LayoutOf(*file);
    if (!layout) return {};
    QImage image(layout->width, layout->height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    bitmap::DecodeRgb24(*file, *layout, reinterpret_cast<std::uint32_t*>(image.bits()),
                        static_cast<std::size_t>(image.bytesPerLine()) / sizeof(std::uint32_t));
    image.setDotsPerMeterX(layout->dotsPerMeterX);
    image.setDotsPerMeterY(layout->dotsPerMeterY);
    return image;
}

}  // namespace

QImage* PictureForFile(SkinPictures& pictures, std::string_view fileName) {
    if (fileName == skin::kBackPanelFile) return &pictures.background;
    if (fileName == skin::kButtonUpFile) return &pictures.buttonUp;
    if (fileName == skin::kButtonDownFile) return &pictures.buttonDown;
    if (fileName == skin::kDigitalPanelFile) return &pictures.panel;
    if (fileName == skin::kDigitalNumberFile) return &pictures.digits;
    if (fileName == skin::kDigitalMarkFile) return &pictures.marks;
    return nullptr;
}

QImage LoadSkinBitmap(const std::string& path) {
    if (QImage plain = ReadPlainBitmap(path); !plain.isNull()) return plain;
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    // Any other kind is read as a bitmap first: asking every image plug-in whether it knows the
    // file would load them all. A file that is no bitmap after all is read by whatever
    // recognises it.
    QImageReader reader(name, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) image.load(name);
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

SkinFilesReadAhead ReadPlainSkinFilesAhead(const std::string& folder) {
    SkinFilesReadAhead readAhead{folder, {}};
    for (std::string_view name : skin::kBitmapFiles)
        *PictureForFile(readAhead.pictures, name) = ReadPlainBitmap(folder + std::string(name));
    return readAhead;
}

std::vector<std::string_view> LoadSkinFiles(const std::string& folder, SkinPictures& pictures,
                                            const SkinFilesReadAhead* readAhead) {
    const bool sameFolder = readAhead != nullptr && readAhead->folder == folder;
    SkinPictures before = sameFolder ? readAhead->pictures : SkinPictures{};
    std::vector<std::string_view> loaded;
    for (std::string_view name : skin::kBitmapFiles) {
        const QImage& readBefore = *PictureForFile(before, name);
        QImage image = !readBefore.isNull() ? readBefore : LoadSkinBitmap(folder + std::string(name));
        if (image.isNull()) continue;
        *PictureForFile(pictures, name) = std::move(image);
        loaded.push_back(name);
    }
    return loaded;
}

bool ReadButtonCompound(const std::string& folder) {
    const auto text = ReadWholeFile(folder + std::string(skin::kOptionFile));
    if (!text) return false;
    const auto value =
        IniDocument::Parse(*text).Value(skin::kOptionSection, skin::kButtonCompoundKey);
    return value && ParseIniBool(*value);
}

std::string OptionIniText(bool buttonCompound) {
    IniDocument document;
    document.SetValue(skin::kOptionSection, skin::kButtonCompoundKey, buttonCompound ? "1" : "0");
    return document.Serialize();
}

LabelColours LabelColoursFromPanel(const QImage& panelFile) {
    const QRgb black = qRgb(0, 0, 0);
    if ((PixelAt(panelFile, skin::kLabelMarker) & 0x00FFFFFF) != 0x00FF0000)
        return {black, black, black, black, black};
    const QRgb decimal = PixelAt(panelFile, skin::kDecimalLabelPixel);
    return {PixelAt(panelFile, skin::kAnswerLabelPixel), PixelAt(panelFile, skin::kInputLabelPixel),
            PixelAt(panelFile, skin::kRoundLabelPixel), decimal, decimal};
}

}  // namespace nubra

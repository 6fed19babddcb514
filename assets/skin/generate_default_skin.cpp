// Draws the standard skin into a folder: the six bitmaps, option.ini, Preview.jpg and
// NoImage.jpg. Run by the build; with --png <folder> it also leaves PNG copies to look at.
//
//   generate_default_skin <skin folder> [--png <folder>]
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <string>

#include "background_art.h"
#include "display/jpeg_file.h"
#include "display/skin_files.h"
#include "display/skin_pictures.h"
#include "key_sheet_art.h"
#include "lcd_glyph_art.h"
#include "lcd_panel_art.h"
#include "preview_art.h"

namespace {

using namespace nubra;

constexpr int kJpegQuality = 100;

std::string PngName(std::string_view file) {
    std::string name(file);
    return name.substr(0, name.rfind('.')) + ".png";
}

// PNG copies to look at: the picture as it is, and enlarged so that single pixels show.
void SavePngCopies(const QImage& image, const std::string& pngFolder, std::string_view file) {
    constexpr int kZoom = 3;
    const std::string name = PngName(file);
    image.save(QString::fromStdString(pngFolder + name), "PNG");
    image.scaled(image.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QString::fromStdString(pngFolder + "zoom-" + name), "PNG");
}

bool SavePicture(const QImage& image, const std::string& folder, std::string_view file,
                 const std::string& pngFolder) {
    const std::string path = folder + std::string(file);
    const bool jpeg = file.ends_with(".jpg");
    const bool saved = jpeg ? WriteJpeg(image, path, kJpegQuality)
                            : image.save(QString::fromStdString(path), "BMP");
    if (!pngFolder.empty()) SavePngCopies(image, pngFolder, file);
    if (!saved) std::fprintf(stderr, "generate_default_skin: cannot write %s\n", path.c_str());
    return saved;
}

bool SaveText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

SkinPictures DrawPictures() {
    SkinPictures pictures;
    pictures.background = skinart::DrawBackground();
    pictures.buttonUp = skinart::DrawKeySheet(false);
    pictures.buttonDown = skinart::DrawKeySheet(true);
    pictures.panel = skinart::DrawLcdPanel();
    pictures.digits = skinart::DrawDigitBitmap();
    pictures.marks = skinart::DrawMarkBitmap();
    return pictures;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--png")) {
        std::fprintf(stderr, "usage: generate_default_skin <skin folder> [--png <folder>]\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const std::string pngFolder = argc == 4 ? std::string(argv[3]) + "/" : std::string();

    QDir().mkpath(QString::fromStdString(folder));
    SkinPictures pictures = DrawPictures();
    if (!pngFolder.empty())
        SavePngCopies(skinart::DrawWindowPicture(pictures), pngFolder, "Window.png");
    bool ok = true;
    for (std::string_view file : skin::kBitmapFiles)
        ok = SavePicture(*PictureForFile(pictures, file), folder, file, pngFolder) && ok;
    ok = SavePicture(skinart::DrawPreview(pictures), folder, skin::kPreviewFile, pngFolder) && ok;
    ok = SavePicture(skinart::DrawNoImage(), folder, skin::kNoImageFile, pngFolder) && ok;
    // The standard keys are drawn on the bed's own colour: nothing to compose.
    ok = SaveText(folder + std::string(skin::kOptionFile), OptionIniText(false)) && ok;
    return ok ? 0 : 1;
}

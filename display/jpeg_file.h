// Skin previews as JPEG files through libjpeg: written baseline at a chosen quality (the
// skins use 100), read back as RGB32 pictures.
#pragma once

#include <QImage>
#include <string>

namespace nubra {

bool WriteJpeg(const QImage& image, const std::string& path, int quality);
// A null image when the file is missing or not a JPEG.
QImage ReadJpeg(const std::string& path);

}  // namespace nubra

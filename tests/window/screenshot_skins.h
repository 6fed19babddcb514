// Skins drawn for the screenshots: a second background (an evening gradient) and rounded
// buttons whose pressed sheet lets the background show around each key, so a picture of the
// calculator shows a mixed skin; each with a preview for the chooser.
#pragma once

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <fstream>
#include <string>

#include "display/jpeg_file.h"
#include "platform/data_paths.h"

namespace nubra::screenshots {

// Rounded keys in every cell of the key sheet; the tall + and = keys span two rows.
inline void DrawKeys(QImage& sheet, QColor face, QColor edge) {
    const int xs[] = {5, 50, 95, 140, 185};
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, 2));
    painter.setBrush(face);
    for (int y : {5, 35}) {
        for (int x : xs) painter.drawRoundedRect(QRectF(x + 1, y + 1, 39, 25), 8, 8);
    }
    for (int y = 65; y <= 265; y += 40) {
        for (int x : xs) {
            if (x == 185 && (y == 145 || y == 225)) continue;
            const int height = x == 185 && (y == 105 || y == 185) ? 73 : 33;
            painter.drawRoundedRect(QRectF(x + 1, y + 1, 39, height), 10, 10);
        }
    }
}

inline void SaveWithPreview(const std::string& folder, const std::string& file, const QImage& picture) {
    QDir().mkpath(QString::fromStdString(folder));
    picture.save(QString::fromStdString(folder + file), "BMP");
    WriteJpeg(picture.scaled(115, 169), folder + "Preview.jpg", 100);
}

// PNL_Nubra_Evening and BTN_Nubra_Round in the skin library, and two more without previews.
inline void DrawDemoSkins(const DataPaths& paths) {
    const std::string library = paths.Get(PathKind::SkinLibraryFolder);
    QImage background(272, 400, QImage::Format_RGB32);
    QPainter painter(&background);
    QLinearGradient evening(0, 0, 0, 400);
    evening.setColorAt(0, QColor(40, 50, 90));
    evening.setColorAt(1, QColor(190, 110, 80));
    painter.fillRect(background.rect(), evening);
    painter.end();
    SaveWithPreview(library + "PNL_Nubra_Evening/", "imgBackPanel.bmp", background);

    // The released sheet is drawn over the background where the keys sit on the window (the
    // sheet's origin is at (20, 117) of the window); the pressed one has a transparent
    // surround that the calculator fills with whatever background is applied.
    QImage up = background.copy(20, 117, 230, 305);
    QImage down(230, 305, QImage::Format_RGB32);
    down.fill(QColor(255, 0, 255));
    DrawKeys(up, QColor(245, 240, 225), QColor(90, 80, 70));
    DrawKeys(down, QColor(200, 190, 170), QColor(60, 50, 40));
    SaveWithPreview(library + "BTN_Nubra_Round/", "imgButtonDown.bmp", down);
    up.save(QString::fromStdString(library + "BTN_Nubra_Round/imgButtonUp.bmp"), "BMP");
    std::ofstream(library + "BTN_Nubra_Round/option.ini") << "[Value]\r\nButtonCompound=1\r\n";
    QDir().mkpath(QString::fromStdString(library + "PNL_Sea"));
    QDir().mkpath(QString::fromStdString(library + "PNL_Someone_Forest"));
}

}  // namespace nubra::screenshots

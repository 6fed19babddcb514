#include "shell/ui/size_grip.h"

#include <array>
#include <utility>

namespace nubra {
namespace {

// (row, column) of each dot on the 3 × 3 grid: one, two, then three dots towards the corner.
constexpr std::array<std::pair<int, int>, 6> kDots = {{{0, 2}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}};

void PlotPlus(QImage& image, int x, int y, QRgb colour) {
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (image.valid(x + dx, y + dy)) image.setPixel(x + dx, y + dy, colour);
}

}  // namespace

void DrawSizeGrip(QImage& image, QColor buttonFace, QColor dots) {
    image.fill(buttonFace);
    const int cell = image.width() / 3;
    for (auto [row, column] : kDots) PlotPlus(image, column * cell + cell / 2, row * cell + cell / 2, dots.rgb());
}

}  // namespace nubra

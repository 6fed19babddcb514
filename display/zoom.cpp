#include "display/zoom.h"

#include <algorithm>
#include <cmath>

namespace nubra::zoom {
namespace {

// Floor division that stays right for coordinates left of or above the origin.
int FloorDivide(long long numerator, long long denominator) {
    long long quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0) --quotient;
    return static_cast<int>(quotient);
}

}  // namespace

std::span<const int> Choices() { return kChoices; }

bool IsChoice(int percent) { return std::find(std::begin(kChoices), std::end(kChoices), percent) != std::end(kChoices); }

int ForPixelRatio(double ratio) {
    if (!std::isfinite(ratio) || ratio < 1.25) return 100;
    if (ratio < 1.75) return 150;
    return 200;
}

int Effective(int chosen, double screenRatio) { return IsChoice(chosen) ? chosen : ForPixelRatio(screenRatio); }

bool IsWholeMultiple(int percent) { return percent % 100 == 0; }

int Scaled(int coordinate, int percent) {
    return -FloorDivide(-static_cast<long long>(coordinate) * percent, 100);
}

int Unscaled(int coordinate, int percent) { return FloorDivide(static_cast<long long>(coordinate) * 100, percent); }

Rect Scaled(const Rect& rect, int percent) {
    const int left = Scaled(rect.left, percent);
    const int top = Scaled(rect.top, percent);
    return {left, top, Scaled(rect.left + rect.width, percent) - left, Scaled(rect.top + rect.height, percent) - top};
}

}  // namespace nubra::zoom

// Whole-window zoom for screens with small pixels: the calculator, its enlarged display and
// the tape grid drawn at 100, 150 or 200 percent. A length on the skin maps to the pixels
// that start at the scaled position of its first pixel and end before the scaled position of
// its end, so neighbouring keys tile without gaps or overlap; a pixel of the zoomed window
// maps back to the one skin pixel it was drawn from.
#pragma once

#include <span>

namespace nubra::zoom {

inline constexpr int kNone = 100;
// The percentages the menu offers.
inline constexpr int kChoices[] = {100, 150, 200};

std::span<const int> Choices();
bool IsChoice(int percent);

// The zoom a screen gets when none was chosen: the nearest choice to its pixel ratio
// (1 → 100, 1.5 → 150, 2 and above → 200).
int ForPixelRatio(double ratio);
// The chosen zoom, or the screen's when the choice is not one of the percentages.
int Effective(int chosen, double screenRatio);

// Whole multiples are drawn by repeating pixels; a fraction blends them.
bool IsWholeMultiple(int percent);

// A skin coordinate (a position or an edge) on the zoomed window: rounded up.
int Scaled(int coordinate, int percent);
// A zoomed window's pixel back to the skin pixel it shows: rounded down.
int Unscaled(int coordinate, int percent);

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

// Both edges scaled, the size what lies between them.
Rect Scaled(const Rect& rect, int percent);

}  // namespace nubra::zoom

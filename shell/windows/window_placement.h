// Where a window of the calculator appears the first time it is shown, and how Ctrl + an
// arrow key moves it. Plain arithmetic on rectangles: the window code hands in the screen, its
// work area (the screen without panels and docks) and the frames it is placed against.
#pragma once

#include <optional>
#include <span>

#include "settings/settings_file.h"

namespace nubra {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

struct WindowPosition {
    int left = 0;
    int top = 0;
    bool operator==(const WindowPosition&) const = default;
};

struct PlacementRequest {
    char code = 0;  // the window being placed; window::kMain for the calculator
    int width = 0;  // its frame size
    int height = 0;
    ScreenRect mainWindow;
    std::optional<ScreenRect> tapeWindow;  // when the tape window is open
    ScreenRect screen;
    ScreenRect workArea;
};

// The position kept in the settings for the window, when positions are remembered and the
// window is one that keeps its position; remembered positions are used as they are, even off
// screen.
std::optional<WindowPosition> RememberedPosition(const SettingsFile& settings, char code);

// The position for the window's first showing. Nothing for the calculator window without a
// remembered position: it stays where it was created, centred on the screen.
std::optional<WindowPosition> PlaceWindow(const PlacementRequest& request, bool rememberPositions,
                                          const SettingsFile& settings);

// The placement rules alone, without remembered positions (the anchor is the calculator, or
// the tape window for the log viewer when it is open).
WindowPosition PlaceAgainstAnchor(const PlacementRequest& request);

// The calculator window's first position. Without a remembered position it is centred on the
// first work area (the primary screen's). A remembered position is kept while any part of the
// window lies on a screen; one wholly outside every screen is brought onto the nearest work
// area, so the window can always be reached.
WindowPosition CalculatorStartPosition(std::optional<WindowPosition> remembered, int width, int height,
                                       std::span<const ScreenRect> workAreas);

// Ctrl + Left, Up, Right or Down: the step of 10 pixels; nothing for other keys.
std::optional<WindowPosition> MoveByKeyStep(int virtualKey);

}  // namespace nubra

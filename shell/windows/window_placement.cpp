#include "shell/windows/window_placement.h"

#include <algorithm>

#include "platform/virtual_keys.h"
#include "shell/windows/window_kinds.h"

namespace nubra {
namespace {

constexpr int kOffsetStep = 10;
constexpr int kKeyStep = 10;

const ScreenRect& AnchorOf(const PlacementRequest& request) {
    if (request.code == window::kLogViewer && request.tapeWindow) return *request.tapeWindow;
    return request.mainWindow;
}

WindowPosition Offset(const ScreenRect& anchor) {
    return {anchor.left + kOffsetStep, anchor.top + kOffsetStep};
}

WindowPosition Beside(const PlacementRequest& request, const ScreenRect& anchor) {
    const ScreenRect& work = request.workArea;
    if (request.width < anchor.left - work.left) return {anchor.left - request.width, anchor.top};
    if (anchor.Right() + request.width < work.Right()) return {anchor.Right(), anchor.top};
    return Offset(anchor);
}

// Above the anchor, left edges aligned, or right edges aligned where the screen ends.
std::optional<WindowPosition> Above(const PlacementRequest& request, const ScreenRect& anchor) {
    const int top = anchor.top - request.height;
    if (top < request.screen.top) return std::nullopt;
    const int widthDifference = request.width - anchor.width;
    int left = 0;
    if (anchor.left - widthDifference < request.screen.left) {
        left = request.screen.left;
    } else if (request.screen.Right() >= anchor.left + request.width) {
        left = anchor.left;
    } else {
        left = anchor.left - widthDifference;
    }
    return WindowPosition{left, top};
}

// Edges in 64 bits: a remembered position may be any int, and its far edge beyond int.
struct Edges {
    long long left, top, right, bottom;
};

Edges EdgesOf(const ScreenRect& r) {
    return {r.left, r.top, 0LL + r.left + r.width, 0LL + r.top + r.height};
}

bool Overlaps(const Edges& a, const Edges& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// How far a rectangle lies outside another, along each axis added up.
long long DistanceBetween(const Edges& a, const Edges& b) {
    const long long dx = std::max({0LL, b.left - a.right, a.left - b.right});
    const long long dy = std::max({0LL, b.top - a.bottom, a.top - b.bottom});
    return dx + dy;
}

// A start inside [low, high - size], or low when the size does not fit.
int Within(long long start, int size, long long low, long long high) {
    return static_cast<int>(std::max(low, std::min(start, high - size)));
}

}  // namespace

WindowPosition CalculatorStartPosition(std::optional<WindowPosition> remembered, int width, int height,
                                       std::span<const ScreenRect> workAreas) {
    if (workAreas.empty()) return remembered.value_or(WindowPosition{});
    if (!remembered) {
        const ScreenRect& primary = workAreas.front();
        return {primary.left + (primary.width - width) / 2, primary.top + (primary.height - height) / 2};
    }
    const Edges window = EdgesOf({remembered->left, remembered->top, width, height});
    Edges nearest = EdgesOf(workAreas.front());
    for (const ScreenRect& area : workAreas) {
        const Edges edges = EdgesOf(area);
        if (Overlaps(window, edges)) return *remembered;
        if (DistanceBetween(window, edges) < DistanceBetween(window, nearest)) nearest = edges;
    }
    return {Within(window.left, width, nearest.left, nearest.right),
            Within(window.top, height, nearest.top, nearest.bottom)};
}

std::optional<WindowPosition> RememberedPosition(const SettingsFile& settings, char code) {
    if (code == window::kMain) {
        return WindowPosition{settings.Read(settings::kStartUpLeft), settings.Read(settings::kStartUpTop)};
    }
    const WindowKind* kind = FindWindowKind(code);
    if (!kind || !kind->top || !kind->left) return std::nullopt;
    return WindowPosition{settings.Read(*kind->left), settings.Read(*kind->top)};
}

std::optional<WindowPosition> PlaceWindow(const PlacementRequest& request, bool rememberPositions,
                                          const SettingsFile& settings) {
    const bool isMain = FindWindowKind(request.code) == nullptr;
    if (rememberPositions) {
        if (auto remembered = RememberedPosition(settings, isMain ? window::kMain : request.code)) {
            return remembered;
        }
    }
    if (isMain) return std::nullopt;
    return PlaceAgainstAnchor(request);
}

WindowPosition PlaceAgainstAnchor(const PlacementRequest& request) {
    const ScreenRect& anchor = AnchorOf(request);
    const WindowKind* kind = FindWindowKind(request.code);
    const Placement placement = kind ? kind->placement : Placement::Beside;
    switch (placement) {
        case Placement::Above:
            if (auto above = Above(request, anchor)) return *above;
            return Beside(request, anchor);
        case Placement::Offset:
            return Offset(anchor);
        case Placement::Beside:
            break;
    }
    return Beside(request, anchor);
}

std::optional<WindowPosition> MoveByKeyStep(int virtualKey) {
    switch (virtualKey) {
        case vk::kLeft: return WindowPosition{-kKeyStep, 0};
        case vk::kUp: return WindowPosition{0, -kKeyStep};
        case vk::kRight: return WindowPosition{kKeyStep, 0};
        case vk::kDown: return WindowPosition{0, kKeyStep};
        default: return std::nullopt;
    }
}

}  // namespace nubra

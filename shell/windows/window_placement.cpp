#include "shell/windows/window_placement.h"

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

}  // namespace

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

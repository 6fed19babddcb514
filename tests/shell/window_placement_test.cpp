// Where windows appear the first time they are shown: remembered positions, and the placement
// beside, above or offset from the calculator on given screens.
#include "shell/windows/window_placement.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "shell/windows/window_kinds.h"

namespace nubra {
namespace {

// Rectangles are left, top, width, height: the panel at the left takes 60 pixels, so its work area
// starts at 60 and is 1860 wide, again ending at 1920.
constexpr ScreenRect kScreen{0, 0, 1920, 1080};
constexpr ScreenRect kPanelAtBottom{0, 0, 1920, 1040};
constexpr ScreenRect kPanelAtLeft{60, 0, 1860, 1080};

// Width and height belong to the window being placed, mainWindow to the calculator it is placed
// against; positions are left, then top.
struct PlacementCase {
    const char* name;
    char code;
    int width;
    int height;
    ScreenRect mainWindow;
    ScreenRect workArea;
    WindowPosition expected;
};

TEST(PlaceAgainstAnchor, Table) {
    // Beside, left first: 900 - 380 = 520. With the calculator at 380 the room equals the width,
    // which is not enough, so the window goes right to 380 + 280 = 660. With the left panel, 400 -
    // 380 = 20 would cover its 60 pixels, while 500 - 380 = 120 is clear. In the strict case the
    // right side has 1220 - 840 = 380 for a window of 380, so the 10 pixel offset applies.
    const PlacementCase cases[] = {
        // Beside: left of the calculator when the window fits there, else right of it.
        {"tape window fits to the left", window::kTape, 380, 660, {900, 200, 280, 430}, kPanelAtBottom, {520, 200}},
        {"tape window exactly as wide as the room on the left goes right", window::kTape, 380, 660,
         {380, 200, 280, 430}, kPanelAtBottom, {660, 200}},
        {"tape window right of a calculator near the left edge", window::kTape, 380, 660, {100, 200, 280, 430},
         kPanelAtBottom, {380, 200}},
        {"no room either side: 10 down and right", window::kFormula, 1500, 600, {500, 300, 280, 430},
         kPanelAtBottom, {510, 310}},
        {"right side needs strictly more room than the window", window::kFormula, 380, 600,
         {300, 300, 540, 430}, {0, 0, 300 + 540 + 380, 1040}, {310, 310}},
        // A panel on the left of the screen is never covered.
        {"panel at the left: no room left of the calculator", window::kTape, 380, 660, {400, 100, 280, 430},
         kPanelAtLeft, {680, 100}},
        {"panel at the left: room left of the calculator", window::kTape, 380, 660, {500, 100, 280, 430},
         kPanelAtLeft, {120, 100}},
        // Above, for the enlarged display: left edges aligned while the screen allows.
        {"enlarged display above", window::kEnlargedDisplay, 600, 150, {700, 500, 280, 430}, kPanelAtBottom,
         {700, 350}},
        {"enlarged display above, right edges aligned at the screen's end", window::kEnlargedDisplay, 600, 150,
         {1500, 500, 280, 430}, kPanelAtBottom, {1180, 350}},
        {"enlarged display above, at the screen's left edge", window::kEnlargedDisplay, 600, 150,
         {200, 500, 280, 430}, kPanelAtBottom, {0, 350}},
        {"enlarged display with no room above goes beside", window::kEnlargedDisplay, 600, 150,
         {700, 100, 280, 430}, kPanelAtBottom, {100, 100}},
        // Offset, for the version and tax-rate windows.
        {"version dialog", window::kVersion, 300, 200, {700, 500, 280, 430}, kPanelAtBottom, {710, 510}},
        {"tax rates", window::kTaxRates, 300, 200, {700, 500, 280, 430}, kPanelAtBottom, {710, 510}},
    };
    // For the enlarged display the top is 500 - 150 = 350. From 1500 a width of 600 would end at
    // 2100, past 1920, so the right edges meet instead: 1500 + 280 - 600 = 1180.
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlacementRequest request{c.code, c.width, c.height, c.mainWindow, std::nullopt, kScreen, c.workArea};
        EXPECT_EQ(PlaceAgainstAnchor(request), c.expected);
    }
}

TEST(PlaceAgainstAnchor, TheLogViewerGoesBesideTheOpenTapeWindow) {
    PlacementRequest request{window::kLogViewer, 283, 689, {900, 200, 280, 430}, ScreenRect{520, 200, 380, 660},
                             kScreen, kPanelAtBottom};
    // Measured from the tape window: 520 - 283 = 237.
    EXPECT_EQ(PlaceAgainstAnchor(request), (WindowPosition{237, 200}));
    request.tapeWindow.reset();
    // Without a tape window the calculator is the anchor again: 900 - 283 = 617.
    EXPECT_EQ(PlaceAgainstAnchor(request), (WindowPosition{617, 200}));
    // The tape window is only the formula window's anchor when it is the log viewer.
    request.code = window::kFormula;
    request.tapeWindow = ScreenRect{520, 200, 380, 660};
    // An open tape window makes no difference to this code, so the result is still measured from
    // the calculator.
    EXPECT_EQ(PlaceAgainstAnchor(request), (WindowPosition{617, 200}));
}

TEST(PlaceWindow, RememberedPositionsAreUsedAsTheyAreForTheWindowsThatKeepThem) {
    SettingsFile settings;
    // The keys are written top first, whereas a WindowPosition holds left first, hence {3000,
    // -500} below. Both values lie outside kScreen to show that a remembered position is not
    // pulled back.
    settings.Write(settings::kKenzanTop, -500);
    settings.Write(settings::kKenzanLeft, 3000);
    settings.Write(settings::kStartUpTop, 40);
    settings.Write(settings::kStartUpLeft, 50);
    PlacementRequest request{window::kTape, 380, 660, {900, 200, 280, 430}, std::nullopt, kScreen, kPanelAtBottom};

    EXPECT_EQ(PlaceWindow(request, true, settings), (WindowPosition{3000, -500}));
    // With the flag off the stored position is ignored and the window is placed beside the
    // calculator, at 900 - 380 = 520.
    EXPECT_EQ(PlaceWindow(request, false, settings), (WindowPosition{520, 200}));

    request.code = window::kMain;
    EXPECT_EQ(PlaceWindow(request, true, settings), (WindowPosition{50, 40}));
    // An empty result means no position is given, which differs from a position of 0, 0.
    EXPECT_EQ(PlaceWindow(request, false, settings), std::nullopt) << "the calculator stays centred";

    request.code = window::kFormula;  // nothing stored: the default 100, 100
    EXPECT_EQ(PlaceWindow(request, true, settings), (WindowPosition{100, 100}));

    request.code = window::kKeyAssignment;  // keeps no position: placed beside every time
    EXPECT_EQ(PlaceWindow(request, true, settings), (WindowPosition{520, 200}));
}

// Two screens side by side, the primary one with a panel at the bottom; the calculator is
// 272 x 420 with its frame.
TEST(CalculatorStartPosition, CentredWithoutAMemoryKeptWhenVisibleBroughtBackWhenLost) {
    // The primary area comes first, as centring uses it. The second begins where the first ends,
    // at 1920, and is lower: 1024 against 1040.
    const ScreenRect areas[] = {kPanelAtBottom, {1920, 0, 1280, 1024}};
    // Centring gives (1920 - 272) / 2 = 824 and (1040 - 420) / 2 = 310. At -271, -419 a single
    // pixel still shows, which is enough to keep the position. A lost window moves only as far as
    // needed: below the second screen the top becomes 1024 - 420 = 604 while the left stays 2000,
    // and beyond the right the left becomes 1920 + 1280 - 272 = 2928.
    const struct {
        const char* name;
        std::optional<WindowPosition> remembered;
        WindowPosition expected;
    } cases[] = {
        {"nothing remembered: centred on the primary work area", std::nullopt, {824, 310}},
        {"visible on the primary screen", WindowPosition{100, 100}, {100, 100}},
        {"visible on the second screen", WindowPosition{2500, 600}, {2500, 600}},
        {"only a corner visible is still visible", WindowPosition{-271, -419}, {-271, -419}},
        {"far to the left: onto the primary screen's edge", WindowPosition{-5000, 300}, {0, 300}},
        {"far below the second screen", WindowPosition{2000, 9000}, {2000, 604}},
        {"beyond the right of both", WindowPosition{7000, -3000}, {2928, 0}},
        {"at the far end of the numbers", WindowPosition{2147483647, 2147483647}, {2928, 604}},
        {"at the near end of the numbers", WindowPosition{-2147483647 - 1, 300}, {0, 300}},
    };
    // The two extreme cases guard the arithmetic: adding 272 to the largest int would overflow,
    // which is undefined for signed numbers.
    for (const auto& c : cases) {
        EXPECT_EQ(CalculatorStartPosition(c.remembered, 272, 420, areas), c.expected) << c.name;
    }
    // With no work areas there is nothing to measure visibility against, so even a far-off
    // position comes back unchanged.
    EXPECT_EQ(CalculatorStartPosition(WindowPosition{-5000, 0}, 272, 420, {}), (WindowPosition{-5000, 0}));
}

// The result is a distance to move by, not a new position; top grows downwards, so Up is negative.
// Other keys give no value at all.
TEST(MoveByKeyStep, ArrowsMoveByTenPixels) {
    EXPECT_EQ(MoveByKeyStep(vk::kLeft), (WindowPosition{-10, 0}));
    EXPECT_EQ(MoveByKeyStep(vk::kUp), (WindowPosition{0, -10}));
    EXPECT_EQ(MoveByKeyStep(vk::kRight), (WindowPosition{10, 0}));
    EXPECT_EQ(MoveByKeyStep(vk::kDown), (WindowPosition{0, 10}));
    EXPECT_EQ(MoveByKeyStep(vk::kHome), std::nullopt);
}

}  // namespace
}  // namespace nubra

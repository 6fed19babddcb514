// The zoom's arithmetic: the percent a screen gets, skin coordinates scaled up, and zoomed
// pixels mapped back to the skin pixel they show.
#include "display/zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nubra::zoom {
namespace {

TEST(Zoom, ScreenPixelRatioPicksTheNearestChoice) {
    struct Case {
        double ratio;
        int percent;
    };
    const Case cases[] = {
        {1.0, 100}, {1.2, 100}, {1.25, 150}, {1.5, 150}, {1.74, 150}, {1.75, 200}, {2.0, 200}, {3.0, 200},
        // A screen that reports nothing usable stays at the skin's own size.
        {0.0, 100}, {0.5, 100}, {-2.0, 100}, {std::numeric_limits<double>::quiet_NaN(), 100},
        {std::numeric_limits<double>::infinity(), 100},
    };
    for (const Case& c : cases) EXPECT_EQ(ForPixelRatio(c.ratio), c.percent) << c.ratio;
}

TEST(Zoom, AChoiceWinsOverTheScreenAnythingElseFollowsIt) {
    struct Case {
        int chosen;
        double ratio;
        int percent;
    };
    const Case cases[] = {
        {100, 2.0, 100}, {150, 1.0, 150}, {200, 1.0, 200},
        {0, 1.0, 100},   {0, 1.5, 150},   {0, 2.0, 200},
        {125, 1.0, 100}, {300, 2.0, 200}, {-100, 1.5, 150},
    };
    for (const Case& c : cases) EXPECT_EQ(Effective(c.chosen, c.ratio), c.percent) << c.chosen << " " << c.ratio;
}

TEST(Zoom, OnlyTheMenusPercentagesAreChoices) {
    for (int percent : Choices()) EXPECT_TRUE(IsChoice(percent)) << percent;
    for (int percent : {0, 50, 99, 101, 125, 175, 250, 300}) EXPECT_FALSE(IsChoice(percent)) << percent;
    EXPECT_TRUE(IsWholeMultiple(100));
    EXPECT_TRUE(IsWholeMultiple(200));
    EXPECT_FALSE(IsWholeMultiple(150));
}

TEST(Zoom, CoordinatesScaleUpAndMapBackDown) {
    struct Case {
        int coordinate;
        int percent;
        int scaled;
        int backFromScaled;  // Unscaled(coordinate)
    };
    const Case cases[] = {
        {0, 100, 0, 0},     {17, 100, 17, 17},  {272, 200, 544, 136}, {41, 200, 82, 20},
        {1, 150, 2, 0},     {2, 150, 3, 1},     {3, 150, 5, 2},       {272, 150, 408, 181},
        {400, 150, 600, 266}, {-1, 150, -1, -1}, {-3, 150, -4, -2},   {-1, 200, -2, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scaled(c.coordinate, c.percent), c.scaled) << c.coordinate << " at " << c.percent;
        EXPECT_EQ(Unscaled(c.coordinate, c.percent), c.backFromScaled) << c.coordinate << " at " << c.percent;
    }
}

// Every zoomed pixel belongs to exactly the skin pixel whose scaled span holds it, so a
// click anywhere on a zoomed key lands on that key and never on its neighbour.
TEST(Zoom, EveryZoomedPixelMapsBackIntoThePixelItWasDrawnFrom) {
    for (int percent : Choices()) {
        for (int skin = -20; skin < 420; ++skin) {
            const int first = Scaled(skin, percent);
            const int end = Scaled(skin + 1, percent);
            ASSERT_GE(end - first, 1) << skin << " at " << percent;
            for (int zoomed = first; zoomed < end; ++zoomed)
                ASSERT_EQ(Unscaled(zoomed, percent), skin) << zoomed << " at " << percent;
        }
    }
}

TEST(Zoom, RectanglesKeepTheirNeighboursEdges) {
    struct Case {
        Rect skin;
        int percent;
        Rect zoomed;
    };
    const Case cases[] = {
        {{20, 117, 41, 30}, 100, {20, 117, 41, 30}},
        {{20, 117, 41, 30}, 200, {40, 234, 82, 60}},
        {{20, 117, 41, 30}, 150, {30, 176, 62, 45}},
        // The next key to the right starts where the one before ends, at 150 % as well.
        {{61, 117, 41, 30}, 150, {92, 176, 61, 45}},
        {{0, 0, 0, 0}, 150, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Scaled(c.skin, c.percent), c.zoomed) << c.skin.left << " at " << c.percent;
}

}  // namespace
}  // namespace nubra::zoom

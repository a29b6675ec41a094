/*
 * Checks how a design frame is fitted into a window: scaled until it just fits, centred with equal
 * bars on the leftover sides, and mapped between window and design points in both directions. A
 * table drives one parameterised test, which builds a Letterbox from each row's three sizes and
 * compares its viewport, scale and mappings. Two separate tests cover points lying on the bars and
 * a window of zero size.
 */
#include <gtest/gtest.h>

#include "host/Letterbox.h"

namespace {

using engine::Size;
using engine::Vec2;
using host::Letterbox;

// Keep points and pixels apart when adding a row. In HiDpiWithBars the left bar is 320 pixels in
// the viewport, but the mouse meets the frame's edge at window point 160.
struct LetterboxCase {
    // Ends the generated test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* label;
    Size visible;   // design points
    Size window;    // window points
    Size drawable;  // pixels
    engine::PixelRect viewport;
    // Drawable pixels per design point: HiDpi shows 640 design points on 1280 pixels, hence 2,
    // although its window is 640 points wide.
    float scale;
    // A window point and the design point it must map to.
    Vec2 windowPoint;
    // Here y runs up, while in windowPoint it runs down.
    Vec2 designPoint;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LetterboxCase.
void PrintTo(const LetterboxCase& c, std::ostream* os) {
    *os << c.label;
}

class LetterboxMapping : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxMapping, FitsCentresAndMaps) {
    const LetterboxCase& c = GetParam();
    const Letterbox box(c.visible, c.window, c.drawable);
    EXPECT_EQ(box.viewport().x, c.viewport.x);
    EXPECT_EQ(box.viewport().y, c.viewport.y);
    EXPECT_EQ(box.viewport().w, c.viewport.w);
    EXPECT_EQ(box.viewport().h, c.viewport.h);
    EXPECT_FLOAT_EQ(box.scale(), c.scale);

    const Vec2 design = box.windowToDesign(c.windowPoint);
    EXPECT_NEAR(design.x, c.designPoint.x, 1e-3);
    EXPECT_NEAR(design.y, c.designPoint.y, 1e-3);
    // Starts from the computed point, not the table's, so this is a true round trip.
    const Vec2 back = box.designToWindow(design);
    EXPECT_NEAR(back.x, c.windowPoint.x, 1e-3);
    EXPECT_NEAR(back.y, c.windowPoint.y, 1e-3);
}

// WideWindowBars worked through: the scale is min(1920 / 640, 1080 / 960) = 1.125, the frame is
// 640 × 1.125 = 720 wide and each bar (1920 − 720) / 2 = 600. Window point (960, 540) becomes x =
// (960 − 600) / 1.125 = 320 and y = 960 − 540 / 1.125 = 480.
INSTANTIATE_TEST_SUITE_P(
    Table, LetterboxMapping,
    ::testing::Values(
        // Exact fit: the top-left window corner is the design frame's top-left (y up).
        LetterboxCase{"Phone640x1136",
                      {640, 1136},
                      {640, 1136},
                      {640, 1136},
                      {0, 0, 640, 1136},
                      1.0f,
                      {0, 0},
                      {0, 1136}},
        LetterboxCase{"Phone640x1136Centre",
                      {640, 1136},
                      {640, 1136},
                      {640, 1136},
                      {0, 0, 640, 1136},
                      1.0f,
                      {320, 568},
                      {320, 568}},
        // 2:3 design in a 2:3 window twice as large: no bars, half a point per pixel.
        LetterboxCase{"Scaled1280x1920",
                      {640, 960},
                      {1280, 1920},
                      {1280, 1920},
                      {0, 0, 1280, 1920},
                      2.0f,
                      {1280, 1920},
                      {640, 0}},
        // A wide window: bars left and right.
        LetterboxCase{"WideWindowBars",
                      {640, 960},
                      {1920, 1080},
                      {1920, 1080},
                      {600, 0, 720, 1080},
                      1.125f,
                      {600 + 360, 540},
                      {320, 480}},
        // A tall window: bars above and below.
        LetterboxCase{"TallWindowBars",
                      {640, 960},
                      {640, 1136},
                      {640, 1136},
                      {0, 88, 640, 960},
                      1.0f,
                      {10, 88},
                      {10, 960}},
        // HiDPI: twice as many pixels as window points; the mouse still maps in points.
        LetterboxCase{"HiDpi",
                      {640, 1136},
                      {640, 1136},
                      {1280, 2272},
                      {0, 0, 1280, 2272},
                      2.0f,
                      {320, 1136},
                      {320, 0}},
        LetterboxCase{"HiDpiWithBars",
                      {640, 960},
                      {960, 960},
                      {1920, 1920},
                      {320, 0, 1280, 1920},
                      2.0f,
                      {160, 0},
                      {0, 960}}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

TEST(LetterboxBars, PointsOnTheBarsAreOutsideTheFrame) {
    const Letterbox box({640, 960}, {1920, 1080}, {1920, 1080});
    // The frame spans x 600 to 1320 in this window.
    EXPECT_FALSE(box.containsWindowPoint({10, 540}));
    EXPECT_FALSE(box.containsWindowPoint({1910, 540}));
    EXPECT_TRUE(box.containsWindowPoint({960, 540}));
    // The frame's top-left corner itself counts as inside.
    EXPECT_TRUE(box.containsWindowPoint({600, 0}));
}

// With no area there is no inside, so even the corner (0, 0) is rejected.
TEST(LetterboxBars, MinimisedWindowMapsNothing) {
    const Letterbox box({640, 960}, {0, 0}, {0, 0});
    EXPECT_EQ(box.viewport().w, 0);
    EXPECT_FALSE(box.containsWindowPoint({0, 0}));
}

}  // namespace

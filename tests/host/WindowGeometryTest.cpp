/*
 * Checks how a window place is fitted onto the displays at hand: kept if it lies inside one,
 * otherwise moved, shrunk or centred.
 */
#include "host/WindowGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using host::ScreenRect;
using host::WindowGeometry;

struct FitCase {
    const char* name;
    ScreenRect place;
    std::vector<ScreenRect> displays;
    ScreenRect fitted;
};

class FitOnDisplaysTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitOnDisplaysTest, ThePlaceEndsWhollyOnADisplay) {
    const ScreenRect got = WindowGeometry::fitOnDisplays(GetParam().place, GetParam().displays);
    const ScreenRect& want = GetParam().fitted;
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
}

// The displays touch at x = 1920, so a place can lie across both.
const ScreenRect LEFT{0, 0, 1920, 1040};
const ScreenRect RIGHT{1920, 0, 1280, 984};

// Moving in keeps the size: x = 1920 − 400 = 1520, y = 1040 − 700 = 340. Centring gives (1920 −
// 400) / 2 = 760 and (1040 − 700) / 2 = 170. The place across both displays has 120 columns on the
// left and 280 on the right, so the right one wins.
INSTANTIATE_TEST_SUITE_P(
    Places, FitOnDisplaysTest,
    ::testing::Values(
        FitCase{"InsideStays", {100, 50, 400, 700}, {LEFT}, {100, 50, 400, 700}},
        FitCase{"OverTheRightEdgeMovesIn", {1800, 500, 400, 700}, {LEFT}, {1520, 340, 400, 700}},
        FitCase{"AboveTheTopMovesDown", {100, -300, 400, 700}, {LEFT}, {100, 0, 400, 700}},
        FitCase{"OnAGoneDisplayIsCentredOnTheFirst",
                {2500, 100, 400, 700},
                {LEFT},
                {760, 170, 400, 700}},
        FitCase{"TallerThanTheDisplayShrinks", {100, 0, 640, 1136}, {LEFT}, {100, 0, 640, 1040}},
        FitCase{"TheDisplayItMostlyCoversWins",
                {1800, 100, 400, 700},
                {LEFT, RIGHT},
                {1920, 100, 400, 700}},
        FitCase{"NoDisplayKnownKeepsIt", {5000, 5000, 400, 700}, {}, {5000, 5000, 400, 700}}),
    [](const auto& fit) { return std::string(fit.param.name); });

}  // namespace

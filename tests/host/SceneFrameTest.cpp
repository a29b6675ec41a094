// The part of a screen the scene fills: the shapes the layouts were made for, fitted to the
// screen's height, for every screen wider than they are.

#include <gtest/gtest.h>

#include "host/SceneFrame.h"

namespace {

struct FrameCase {
    const char* name;
    int width;
    int height;
    bool tablet;
    engine::Size frame;
};

class SceneFrameFit : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SceneFrameFit, KeepsTheLayoutsShape) {
    const FrameCase& c = GetParam();
    const engine::Size frame = host::SceneFrame::fit(c.width, c.height, c.tablet);
    EXPECT_NEAR(frame.width, c.frame.width, 0.01f);
    EXPECT_NEAR(frame.height, c.frame.height, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SceneFrameFit,
    ::testing::Values(
        FrameCase{"TallPhone", 640, 1136, false, {640, 1136}},
        FrameCase{"ShortPhone", 640, 960, false, {640, 960}},
        FrameCase{"TallerThanAnyPhone", 600, 1400, false, {600, 1400}},
        FrameCase{"FullHd", 1920, 1080, false, {1080.0f * 640 / 1136, 1080}},
        FrameCase{"FourK", 3840, 2160, false, {2160.0f * 640 / 1136, 2160}},
        FrameCase{"Square", 1000, 1000, false, {1000.0f * 640 / 960, 1000}},
        FrameCase{"WidePortrait", 900, 1000, false, {1000.0f * 640 / 960, 1000}},
        FrameCase{"Tablet4to3", 1024, 768, true, {1024, 768}},
        FrameCase{"TabletOnFullHd", 1920, 1080, true, {1440, 1080}},
        FrameCase{"TabletPortrait", 768, 1024, true, {768, 1024}}),
    [](const ::testing::TestParamInfo<FrameCase>& c) { return std::string(c.param.name); });

}  // namespace

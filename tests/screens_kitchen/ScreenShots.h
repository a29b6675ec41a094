#pragma once
// The screenshot tests of this folder: one case per phone shape and language, and a shot
// written into the test's own folder, which must come out as an image of the screen (and is
// kept, see support/KeptShots.h).

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture2D.h"
#include "support/KeptShots.h"
#include "support/ScreenHarness.h"

struct ShotCase {
    const char* myLanguage;
    const char* myTag;  // file-name part for the language
    int myHeight;
};

// "<prefix>_<what>_<tag>_640x<height>.png", shot now.
inline void takeScreenShot(screens::ScreenHarness& harness, const ShotCase& c,
                           const std::string& prefix, const std::string& what) {
    const std::string path = harness.folder() + "/" + prefix + "_" + what + "_" + c.myTag +
                             "_640x" + std::to_string(c.myHeight) + ".png";
    ASSERT_TRUE(harness.shot(path)) << path;
    engine::Ptr<engine::Texture2D> image(engine::Texture2D::createWithFile(path));
    ASSERT_TRUE(image) << path;
    EXPECT_EQ(image->getPixelsWide(), 640);
    EXPECT_EQ(image->getPixelsHigh(), c.myHeight);
    shots::keep(path);
}

// Both phone shapes in Japanese and traditional Chinese.
inline auto phoneShotCases() {
    return ::testing::Values(ShotCase{"ja", "ja", 960}, ShotCase{"ja", "ja", 1136},
                             ShotCase{"zh_TW", "zh_TW", 960}, ShotCase{"zh_TW", "zh_TW", 1136});
}

inline std::string shotCaseName(const ::testing::TestParamInfo<ShotCase>& c) {
    return std::string(c.param.myTag) + "_" + std::to_string(c.param.myHeight);
}

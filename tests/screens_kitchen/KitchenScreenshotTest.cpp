// Screenshots of the kitchen (picker open, ready to cook, a success with its side product, a
// failure) on both phone shapes in Japanese and traditional Chinese. They are written into the
// folder named by PASTELIA_SCREENSHOT_DIR when it is set (docs/screens/ keeps the reviewed ones),
// else into the test's own folder; either way each must come out as an image of the screen.

#include <cstdlib>
#include <string>

#include "KitchenScreenTest.h"
#include "engine/render/Texture2D.h"

namespace {

struct ShotCase {
    const char* myLanguage;
    const char* myTag;  // file-name part for the language
    int myHeight;
};

class KitchenScreenshotTest : public KitchenScreenTest,
                              public ::testing::WithParamInterface<ShotCase> {
protected:
    void takeShot(const std::string& what) {
        const char* dir = std::getenv("PASTELIA_SCREENSHOT_DIR");
        const std::string folder = dir && *dir ? std::string(dir) : harness().folder();
        const std::string path = folder + "/kitchen_" + what + "_" + GetParam().myTag + "_640x" +
                                 std::to_string(GetParam().myHeight) + ".png";
        ASSERT_TRUE(harness().shot(path)) << path;
        engine::Ptr<engine::Texture2D> image(engine::Texture2D::createWithFile(path));
        ASSERT_TRUE(image) << path;
        EXPECT_EQ(image->getPixelsWide(), 640);
        EXPECT_EQ(image->getPixelsHigh(), GetParam().myHeight);
    }
};

TEST_P(KitchenScreenshotTest, PickerSuccessAndFailure) {
    startGame(GetParam().myLanguage, 640, GetParam().myHeight);
    const Recipe recipe = findRecipe(true);
    for (int id = 1; id <= MatManager::MAX_MATS; id += 3) {
        giveStock(id, 1 + id % 4);
    }
    for (int id : recipe.myMats) {
        giveStock(id, 3);
    }
    openKitchen();

    openPicker();
    pick(recipe.myMats[0]);
    pick(recipe.myMats[1]);
    harness().runSeconds(0.2);
    takeShot("picker");
    for (size_t i = 2; i < recipe.myMats.size(); ++i) {
        pick(recipe.myMats[i]);
    }
    confirmPicker();

    chooseMethod(recipe.myMethodIndex);
    takeShot("ready");
    cook();
    for (int id : recipe.myMats) {
        consumed(id);
    }
    gained(recipe.mySideID);
    harness().runSeconds(1.5);
    ASSERT_TRUE(kitchen().getResultLayer()->isSuccessShown());
    takeShot("success");
    harness().tap(kitchen().getResultLayer()->getOkButton());
    harness().runFrames(2);

    const std::array<int, 2> pair = findUnknownPair(3);
    giveStock(pair[0], 1);
    giveStock(pair[1], 1);
    putInSlots({pair[0], pair[1]});
    chooseMethod(2);
    cook();
    consumed(pair[0]);
    consumed(pair[1]);
    expectUnitsAccounted("the shots");
    harness().runSeconds(1.5);
    ASSERT_TRUE(kitchen().getResultLayer()->isFailureShown());
    takeShot("failure");
}

INSTANTIATE_TEST_SUITE_P(Screens, KitchenScreenshotTest,
                         ::testing::Values(ShotCase{"ja", "ja", 960}, ShotCase{"ja", "ja", 1136},
                                           ShotCase{"zh_TW", "zh_TW", 960},
                                           ShotCase{"zh_TW", "zh_TW", 1136}),
                         [](const ::testing::TestParamInfo<ShotCase>& param) {
                             return std::string(param.param.myTag) + "_" +
                                    std::to_string(param.param.myHeight);
                         });

}  // namespace

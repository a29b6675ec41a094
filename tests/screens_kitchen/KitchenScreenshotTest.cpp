// Screenshots of the kitchen (picker open, ready to cook, a success with its side product, a
// failure) on both phone shapes in Japanese and traditional Chinese; each must come out as an
// image of the screen. With PASTELIA_SCREENSHOT_DIR set the pictures are also copied there (how
// docs/screens/ is made).

#include <string>

#include "KitchenScreenTest.h"
#include "ScreenShots.h"

namespace {

class KitchenScreenshotTest : public KitchenScreenTest,
                              public ::testing::WithParamInterface<ShotCase> {
protected:
    void takeShot(const std::string& what) {
        takeScreenShot(harness(), GetParam(), "kitchen", what);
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

INSTANTIATE_TEST_SUITE_P(Screens, KitchenScreenshotTest, phoneShotCases(), shotCaseName);

}  // namespace

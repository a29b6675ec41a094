// Screenshots of a new player's first steps on both phone shapes in Japanese and traditional
// Chinese: the two opening pages, the first page of each tutorial sequence met on the way
// (shop window, farm, kitchen, first result, sweets list) and the rating question. Written
// into PASTELIA_SCREENSHOT_DIR when it is set (docs/screens/ keeps the reviewed ones), else
// into the test's own folder; each must come out as an image of the screen.

#include <string>

#include "KitchenScreenTest.h"
#include "ScreenShots.h"
#include "platform/AdvertisementManager.h"
#include "shop/RateDialog.h"
#include "support/TutorialSteps.h"

namespace {

using screens::ScreenHarness;

class TutorialShotsTest : public KitchenScreenTest,
                          public ::testing::WithParamInterface<ShotCase> {
protected:
    void takeShot(const std::string& what) {
        takeScreenShot(harness(), GetParam(), "tutorial", what);
    }
    // Shoots the first page of a sequence once it shows, then taps through it.
    void shootSequence(int firstPage, int pages) {
        ASSERT_EQ(screens::shownTutorialPage(), firstPage);
        harness().runSeconds(0.5);
        takeShot(std::string(firstPage < 10 ? "0" : "") + std::to_string(firstPage));
        EXPECT_EQ(screens::tapThroughTutorial(harness()), pages);
    }
};

TEST_P(TutorialShotsTest, ANewPlayersFirstSteps) {
    prepare(GetParam().myLanguage, 640, GetParam().myHeight);
    StringTable::getInstance().clear();
    ScreenHarness::markIntroductionsSeen(false);
    ScreenHarness& game = launchGame();
    game.runSeconds(0.5);
    takeShot("opening_1");
    screens::tapTutorialNext(game);
    takeShot("opening_2");
    screens::tapTutorialNext(game);
    game.runFrames(1);
    shootSequence(1, 2);

    tapFooter("btn_foodstuff");
    shootSequence(8, 2);

    const Recipe recipe = findRecipe(false);
    ASSERT_GT(recipe.mySweetID, 0);
    for (int id : recipe.myMats) {
        giveStock(id, 3);
    }
    tapFooter("btn_recipe");
    shootSequence(10, 4);
    putInSlots(recipe.myMats);
    chooseMethod(recipe.myMethodIndex);
    cook();
    game.runSeconds(1.2);
    shootSequence(14, 2);
    ASSERT_TRUE(game.tap(kitchen().getResultLayer()->getOkButton()));
    game.runFrames(1);
    ASSERT_TRUE(game.tap(kitchen().getCreateTab()));
    game.runFrames(1);
    shootSequence(16, 3);

    scene().myRecipeStatusCount = 3;
    scene().myAdManager->setHasDialogAds(true);
    tapFooter("btn_sweets");
    ASSERT_TRUE(screens::tutorialOverlay().getRateDialog()->isOpen());
    takeShot("rate");
}

INSTANTIATE_TEST_SUITE_P(Phones, TutorialShotsTest,
                         phoneShotCases(), shotCaseName);

}  // namespace

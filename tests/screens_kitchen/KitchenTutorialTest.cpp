// The kitchen's two tutorials through real taps: the kitchen's own (pages 10 to 13) the first
// time the kitchen opens, and the first cooking result's (14 and 15); each locks the kitchen's
// buttons until its last page is tapped and then leaves them answering. And the rating
// question, asked once the third recipe is made and its result dismissed.

#include <gtest/gtest.h>

#include "KitchenScreenTest.h"
#include "platform/AdvertisementManager.h"
#include "shop/RateDialog.h"
#include "support/TutorialSteps.h"

namespace {

using screens::ScreenHarness;

class KitchenTutorialTest : public KitchenScreenTest {
protected:
    // A game whose kitchen tutorials are unseen (the opening and the shop window's are seen).
    ScreenHarness& startUnseen(bool kitchenSeen, bool resultSeen) {
        prepare("ja");
        ScreenHarness::data().saveData("KEY_TUTORIAL_FLAG_10", kitchenSeen ? 1 : 0);
        ScreenHarness::data().saveData("KEY_TUTORIAL_FLAG_14", resultSeen ? 1 : 0);
        return launchGame();
    }
    // The first making of a recipe, its ingredients given.
    void cookFirstMaking(const Recipe& recipe) {
        for (int id : recipe.myMats) {
            giveStock(id, 1);
        }
        putInSlots(recipe.myMats);
        chooseMethod(recipe.myMethodIndex);
        cook();
    }
};

TEST_F(KitchenTutorialTest, TheFirstVisitRunsFourPagesAndThenTheButtonsAnswer) {
    ScreenHarness& game = startUnseen(false, true);
    openKitchen();
    ASSERT_EQ(screens::shownTutorialPage(), 10);
    EXPECT_TRUE(kitchen().myTutorialFlag);
    // A tap on a slot beneath turns the page; no picker opens.
    ASSERT_TRUE(game.tap(kitchen().getSlotButton(0)));
    game.runFrames(1);
    EXPECT_EQ(screens::shownTutorialPage(), 11);
    EXPECT_EQ(picker(), nullptr);
    for (const int page : {12, 13}) {
        screens::tapTutorialNext(game);
        EXPECT_EQ(screens::shownTutorialPage(), page);
        EXPECT_EQ(ScreenHarness::data().loadData("KEY_TUTORIAL_FLAG_10", 0), 0);
    }
    screens::tapTutorialNext(game);
    EXPECT_EQ(screens::shownTutorialPage(), 0);
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_TUTORIAL_FLAG_10", 0), 1);
    EXPECT_FALSE(kitchen().myTutorialFlag);
    openPicker();

    // A second visit shows no page.
    confirmPicker();
    leaveKitchen();
    openKitchen();
    EXPECT_EQ(screens::shownTutorialPage(), 0);
}

TEST_F(KitchenTutorialTest, TheFirstResultRunsItsPagesAndThenItsOkButtonAnswers) {
    ScreenHarness& game = startUnseen(true, false);
    const Recipe recipe = findRecipe(false);
    ASSERT_GT(recipe.mySweetID, 0);
    openKitchen();
    ASSERT_EQ(screens::shownTutorialPage(), 0);
    cookFirstMaking(recipe);
    ASSERT_EQ(screens::shownTutorialPage(), 14);
    EXPECT_TRUE(kitchen().myResultTutorialFlag);
    CookResultLayer* result = kitchen().getResultLayer();
    game.runSeconds(1.2);
    ASSERT_TRUE(game.tap(result->getOkButton()));
    game.runFrames(1);
    EXPECT_EQ(screens::shownTutorialPage(), 15) << "the OK button lies beneath the page";
    EXPECT_TRUE(result->isSuccessShown());
    screens::tapTutorialNext(game);
    EXPECT_EQ(screens::shownTutorialPage(), 0);
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_TUTORIAL_FLAG_14", 0), 1);
    EXPECT_FALSE(kitchen().myResultTutorialFlag);
    ASSERT_TRUE(game.tap(result->getOkButton()));
    game.runFrames(1);
    EXPECT_FALSE(result->isSuccessShown());
}

TEST_F(KitchenTutorialTest, TheThirdRecipeAsksForARatingOnceItsResultIsDismissed) {
    ScreenHarness& game = startUnseen(true, true);
    ScreenHarness::data().saveData("KEY_RECIPE_STATUS_COUNT", 2);
    scene().getRunState().myRecipeStatusCount = 2;
    scene().myAdManager->setHasDialogAds(true);
    const Recipe recipe = findRecipe(false);
    ASSERT_GT(recipe.mySweetID, 0);
    openKitchen();
    cookFirstMaking(recipe);
    EXPECT_EQ(scene().getRunState().myRecipeStatusCount, 3);
    RateDialog& rate = *screens::tutorialOverlay().getRateDialog();
    EXPECT_FALSE(rate.isOpen()) << "not over the result";
    game.runSeconds(1.2);
    ASSERT_TRUE(game.tap(kitchen().getResultLayer()->getOkButton()));
    game.runFrames(1);
    ASSERT_TRUE(rate.isOpen());
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_RECIPE_STATUS_COUNT", 0), 5);
    ASSERT_TRUE(game.tap(rate.getCloseButton()));
    leaveKitchen();
    openKitchen();
    EXPECT_FALSE(rate.isOpen());
}

}  // namespace

// The shop window's tutorial (pages 1 and 2), started by the window's first update while it is
// unseen: it advances page by page, its last tap saves it and unlocks the window; while a page
// shows nothing beneath answers, the footer is ignored and nothing sells. A sequence cut short
// by the background saves nothing, unlocks its screen and runs again.

#include <gtest/gtest.h>

#include <string>

#include "ShopScreenTest.h"
#include "engine/render/MenuItemImage.h"
#include "office/SaleConfirmation.h"
#include "support/TutorialSteps.h"
#include "town/FarmMenu.h"

namespace {

using screens::ScreenHarness;

class ShopTutorialTest : public ShopScreenTest {
protected:
    // The opening seen, the shop window's tutorial (and the farm's) not.
    ScreenHarness& start() {
        prepare("ja");
        ScreenHarness::data().saveData("KEY_TUTORIAL_FLAG_1", 0);
        ScreenHarness::data().saveData("KEY_TUTORIAL_FLAG_8", 0);
        ScreenHarness& game = launchGame();
        game.runFrames(1);
        return game;
    }
    static engine::Node* footer(const char* image) {
        return ScreenHarness::findVisibleByImage(image);
    }
};

TEST_F(ShopTutorialTest, RunsPageByPageAndItsLastTapSavesItAndUnlocksTheWindow) {
    ScreenHarness& game = start();
    ASSERT_EQ(screens::shownTutorialPage(), 1);
    EXPECT_TRUE(scene().myTutorialShowing);
    EXPECT_TRUE(shop().myTutorialLock);
    EXPECT_TRUE(screens::tutorialControlsShown());
    // The next button hangs from the page's bottom edge.
    const engine::Sprite* page = screens::tutorialOverlay().getPage(1);
    EXPECT_FLOAT_EQ(screens::tutorialOverlay().getNextButton()->getPositionY(),
                    page->getPositionY() - page->getContentSize().height / 2);

    screens::tapTutorialNext(game);
    EXPECT_EQ(screens::shownTutorialPage(), 2);
    EXPECT_EQ(scene().myTutorialStep, 2);
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_TUTORIAL_FLAG_1", 0), 0);

    screens::tapDarkLayer(game);
    EXPECT_EQ(screens::shownTutorialPage(), 0);
    EXPECT_FALSE(screens::tutorialControlsShown());
    EXPECT_FALSE(scene().myTutorialShowing);
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_TUTORIAL_FLAG_1", 0), 1);
    EXPECT_FALSE(shop().myTutorialLock);
    EXPECT_EQ(shop().myTutorialDone, 1);
    game.runSeconds(1.0);
    EXPECT_EQ(screens::shownTutorialPage(), 0) << "a seen tutorial starts no more";
    // The window's buttons answer again.
    ASSERT_TRUE(game.tap(shop().mySalesButton));
    EXPECT_NE(shop().mySalesWindow, nullptr);
}

TEST_F(ShopTutorialTest, WhileAPageShowsNothingBeneathAnswersAndTheFooterIsIgnored) {
    ScreenHarness& game = start();
    ASSERT_EQ(screens::shownTutorialPage(), 1);
    const int presses = ScreenHarness::data().loadData("INTERSTITIAL_COUNT", 0);
    // A tap on a footer button lands on the dark layer: it turns the page, nothing else.
    ASSERT_TRUE(game.tap(footer("1_Main/btn_recipe.png")));
    game.runFrames(1);
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_SHOP);
    EXPECT_EQ(screens::shownTutorialPage(), 2);
    EXPECT_EQ(ScreenHarness::data().loadData("INTERSTITIAL_COUNT", 0), presses);
    // The same for the window's own buttons.
    ASSERT_TRUE(game.tap(shop().myVoiceButton));
    EXPECT_EQ(shop().myVoiceWindow, nullptr);
    EXPECT_EQ(screens::shownTutorialPage(), 0);
}

TEST_F(ShopTutorialTest, NothingSellsWhileAPageShows) {
    ScreenHarness& game = start();
    addSweets(SWEET, 1);
    reshowShop();
    const int money = scene().getRunState().getMoney();
    const int sellingTime = sweetAt(0).mySellingTimeFew;
    game.runSeconds(sellingTime + 5.0);
    EXPECT_EQ(onSale(), 1) << "sold under a tutorial page";
    EXPECT_EQ(scene().getRunState().getMoney(), money);
    screens::tapThroughTutorial(game);
    game.runFrames(2);
    EXPECT_EQ(onSale(), 0) << "the sale waits only for the page";
    EXPECT_GT(scene().getRunState().getMoney(), money);
}

TEST_F(ShopTutorialTest, TheBackgroundCutsASequenceShortAndItRunsAgainNextTime) {
    ScreenHarness& game = start();
    screens::tapThroughTutorial(game);
    ASSERT_TRUE(game.tap(footer("1_Main/btn_foodstuff.png")));
    game.runFrames(1);
    FarmMenu* farm = scene().screen<FarmMenu>();
    ASSERT_NE(farm, nullptr);
    ASSERT_EQ(screens::shownTutorialPage(), 8);
    EXPECT_TRUE(farm->myTutorialFlag);
    screens::tapTutorialNext(game);
    ASSERT_EQ(screens::shownTutorialPage(), 9);

    game.background();
    EXPECT_EQ(screens::shownTutorialPage(), 0);
    EXPECT_FALSE(screens::tutorialControlsShown());
    EXPECT_FALSE(scene().myTutorialShowing);
    EXPECT_FALSE(farm->myTutorialFlag) << "the farm stays locked for the rest of the run";
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_TUTORIAL_FLAG_8", 0), 0);
    EXPECT_EQ(scene().getRunState().myFarmTutorialDone, 0);

    game.foreground();
    game.runSeconds(1.0);
    ASSERT_EQ(scene().getCurrentMenu(), GameScene::MENU_SHOP);
    EXPECT_EQ(screens::shownTutorialPage(), 0);
    // The footer answers again, and the farm's sequence runs again from its first page.
    ASSERT_TRUE(game.tap(footer("1_Main/btn_foodstuff.png")));
    game.runFrames(1);
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_FARM);
    EXPECT_EQ(screens::shownTutorialPage(), 8);
    EXPECT_EQ(screens::tapThroughTutorial(game), 2);
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_TUTORIAL_FLAG_8", 0), 1);
    EXPECT_EQ(scene().getRunState().myFarmTutorialDone, 1);
    EXPECT_FALSE(farm->myTutorialFlag);
}

TEST_F(ShopTutorialTest, TheShopWindowsOwnSequenceRestartsOnTheReturn) {
    ScreenHarness& game = start();
    ASSERT_EQ(screens::shownTutorialPage(), 1);
    screens::tapTutorialNext(game);
    game.background();
    EXPECT_FALSE(shop().myTutorialLock);
    EXPECT_EQ(shop().myTutorialDone, 0);
    game.foreground();
    game.runFrames(2);
    EXPECT_EQ(screens::shownTutorialPage(), 1) << "shown again from its first page";
}

TEST_F(ShopTutorialTest, APageNumberThatStartsNoSequenceShowsNothing) {
    start();
    screens::tapThroughTutorial(harness());
    for (const int page : {0, 2, 4, 21}) {
        scene().showTutorial(page);
        EXPECT_FALSE(scene().myTutorialShowing) << page;
        EXPECT_FALSE(screens::tutorialControlsShown()) << page;
    }
}

}  // namespace

// The shop window sells by itself: a sweet sells once its selling time has run, the money and
// its label rise, the picture plays the sold animation and goes, and the sweets that ran out
// while the game was away are sold once on return.

#include <gtest/gtest.h>

#include <numeric>

#include "ShopScreenTest.h"
#include "engine/base/Clock.h"
#include "engine/render/LabelAtlas.h"
#include "frame/DataManager.h"

namespace {

using screens::ScreenHarness;

class ShopSellingTest : public ShopScreenTest {};

TEST_F(ShopSellingTest, ASweetSellsAfterItsTimeAndTheMoneyRises) {
    ScreenHarness& game = launchGame();
    ASSERT_EQ(scene().getCurrentMenu(), GameScene::MENU_SHOP);
    ASSERT_TRUE(shop().isShown());
    const int moneyBefore = scene().getRunState().getMoney();
    addSweets(SWEET, 1);
    reshowShop();
    Dessert& sweet = sweetAt(0);
    engine::Sprite* picture = sweet.mySprite;
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isEffectivelyVisible());
    const int sellingTime = sweet.mySellingTimeFew;  // one sweet: few-sweets time
    ASSERT_GE(sellingTime, 35);

    game.runSeconds(sellingTime - 1.5);
    EXPECT_EQ(onSale(), 1) << "sold before its time";
    EXPECT_EQ(scene().getRunState().getMoney(), moneyBefore);

    game.runSeconds(1.5);
    EXPECT_EQ(onSale(), 0);
    const int price = sweets().getCostByID(SWEET);
    ASSERT_GT(price, 0);
    EXPECT_EQ(scene().getRunState().getMoney(), moneyBefore + price);
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_MONEY", 0), moneyBefore + price);
    EXPECT_EQ(scene().getRunState().mySoldHistory.front(), SWEET);
    EXPECT_EQ(shop().myMoneyLabel->getString(), ShopMenu::formatMoney(moneyBefore + price));
    // The sold animation: the picture fades while it still stands on the shelf.
    game.runFrames(2);
    ASSERT_EQ(picture->getParent(), &shop());
    EXPECT_LT(picture->getOpacity(), 255);
    EXPECT_GT(picture->getNumberOfRunningActions(), 0u);

    game.runSeconds(0.7);
    EXPECT_EQ(ScreenHarness::findNode([&](engine::Node* n) { return n == picture; }), nullptr)
        << "the picture stays after its animation";
    EXPECT_TRUE(sweets().myTrashManager.empty());
}

TEST_F(ShopSellingTest, SellingGoesOnWhileTheWindowIsHidden) {
    ScreenHarness& game = launchGame();
    addSweets(SWEET, 2);
    ASSERT_TRUE(game.tap(ScreenHarness::findVisibleByImage("1_Main/btn_recipe.png")));
    ASSERT_EQ(scene().getCurrentMenu(), GameScene::MENU_KITCHEN);
    ASSERT_FALSE(shop().isShown());
    const int moneyBefore = scene().getRunState().getMoney();
    game.runSeconds(60.0);
    EXPECT_EQ(onSale(), 0);
    EXPECT_EQ(scene().getRunState().getMoney(), moneyBefore + 2 * sweets().getCostByID(SWEET));
}

TEST_F(ShopSellingTest, AnHourInTheBackgroundSellsWhatRanOutOnceOnReturn) {
    ScreenHarness& game = launchGame();
    addSweets(SWEET, 4);
    reshowShop();
    const int moneyBefore = scene().getRunState().getMoney();
    game.background();
    ScreenHarness::jumpClock(3600.0);
    game.runSeconds(1.0);  // no frames run in the background
    EXPECT_EQ(onSale(), 4);
    game.foreground();
    // The return shows the shop window, which sells the marked sweets at once.
    EXPECT_EQ(onSale(), 0);
    const int price = sweets().getCostByID(SWEET);
    EXPECT_EQ(scene().getRunState().getMoney(), moneyBefore + 4 * price);
    EXPECT_EQ(scene().getRunState().mySoldHistory.size(), 4u);
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_SOLD_HISTORY", 0), 4);

    game.runSeconds(2.0);
    EXPECT_EQ(scene().getRunState().getMoney(), moneyBefore + 4 * price) << "a sweet was sold twice";
    EXPECT_EQ(scene().getRunState().mySoldHistory.size(), 4u);
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_HOW_MANY_PRODUCT_IN_STORE", std::string()), "-");
}

// Past January 2038: sweets put in the window in 2037 are sold when the game comes back in
// 2040, and sweets made in 2040 are saved with their time and sell after their selling time
// (a 32-bit clock would read 2040 as 1904 and sell nothing again).
TEST_F(ShopSellingTest, SweetsSellAcrossTheYear2038) {
    constexpr int64_t k2037 = 2114380800;  // 2037-01-01 00:00:00 UTC
    constexpr double kThreeYears = 3 * 365.25 * 86400;
    prepare();
    engine::Clock::useVirtual(k2037);
    ScreenHarness& game = launchGame();
    addSweets(SWEET, 3);
    reshowShop();
    const int price = sweets().getCostByID(SWEET);
    const int moneyBefore = scene().getRunState().getMoney();
    game.background();
    ScreenHarness::jumpClock(kThreeYears);
    game.foreground();
    EXPECT_EQ(onSale(), 0);
    EXPECT_EQ(scene().getRunState().getMoney(), moneyBefore + 3 * price);

    addSweets(SWEET, 1);
    reshowShop();
    const int64_t made = sweetAt(0).myProduceTime;
    EXPECT_GT(made, int64_t{1} << 31);
    EXPECT_EQ(ScreenHarness::data()
                  .loadData("KEY_PRODUCT_PRODUCE_SAVED_TIME_1", std::string())
                  .rfind(std::to_string(made) + ":", 0),
              0u)
        << "saved with its whole time";
    const int sellingTime = sweetAt(0).mySellingTimeFew;
    game.runSeconds(sellingTime - 1.5);
    EXPECT_EQ(onSale(), 1) << "sold before its time";
    game.runSeconds(3.0);  // whole seconds of the clock: the time has passed by now
    EXPECT_EQ(onSale(), 0);
    EXPECT_EQ(scene().getRunState().getMoney(), moneyBefore + 4 * price);
}

TEST_F(ShopSellingTest, SweetsThatRanOutWhileHiddenAreSoldOnceWithoutTheWindow) {
    ScreenHarness& game = launchGame();
    addSweets(SWEET, 3);
    shop().hide();
    const int moneyBefore = scene().getRunState().getMoney();
    game.background();
    ScreenHarness::jumpClock(3600.0);
    // A return right after a footer interstitial keeps the window hidden.
    scene().myInterstitialShown = true;
    game.foreground();
    EXPECT_FALSE(shop().isShown());
    EXPECT_EQ(onSale(), 3);
    game.runFrames(1);
    EXPECT_EQ(onSale(), 0);
    EXPECT_EQ(scene().getRunState().getMoney(), moneyBefore + 3 * sweets().getCostByID(SWEET));
    game.runSeconds(1.0);
    EXPECT_EQ(scene().getRunState().mySoldHistory.size(), 3u);
}

TEST_F(ShopSellingTest, TheReturnInterstitialShowsOnceHalfASecondAfterTheFirstReturn) {
    ScreenHarness& game = launchGame();
    auto interstitials = [&] {
        return game.host().countOf("showNendFullBorad") +
               game.host().countOf("showImobileFullScreen");
    };
    const size_t before = interstitials();
    game.background();
    game.foreground();
    game.runSeconds(0.45);
    EXPECT_EQ(interstitials(), before);
    game.runSeconds(0.1);
    EXPECT_EQ(interstitials(), before + 1);
    game.background();
    game.foreground();
    game.runSeconds(1.0);
    EXPECT_EQ(interstitials(), before + 1);
}

}  // namespace

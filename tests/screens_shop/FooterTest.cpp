// The main scene's footer and frame: screen switching by the footer, the interstitial on
// every twelfth footer press counted across runs, presses of the shown screen's button doing
// nothing, and the back key.

#include <gtest/gtest.h>

#include <string>

#include "ShopScreenTest.h"
#include "engine/render/MenuItemImage.h"
#include "kitchen/MainMenu.h"
#include "town/FarmMenu.h"

namespace {

using screens::ScreenHarness;

// Launches the game, switches screens by tapping the footer or by calling showMenu(), and checks
// the shown screen, the music and the calls that reached the host. Tests that need an earlier
// state call prepare(), save their values and only then launch. Sounds and host calls add up from
// the launch on, so most checks compare a count taken before the action with one taken after it.
// The press count is read from the saved data, which is what carries it from one run to the next.
class FooterTest : public ShopScreenTest {
protected:
    // Null when no visible node has the image, so the test of the five buttons asserts on the
    // result before using it.
    static engine::Node* footerButton(const char* image) {
        return ScreenHarness::findVisibleByImage(image);
    }
    // Adds up the calls to three ad networks, so a test need not know which one was chosen. A rise
    // of 1 also means that only one of them was asked.
    size_t interstitials() {
        return harness().host().countOf("showNendFullBorad") +
               harness().host().countOf("showImobileFullScreen") +
               harness().host().countOf("showChartBoostInterstitial");
    }
    static int pressCount() { return ScreenHarness::data().loadData("INTERSTITIAL_COUNT", 0); }
};

TEST_F(FooterTest, TheFooterShowsItsFiveButtonsOverEveryScreen) {
    launchGame();
    for (const char* image :
         {"1_Main/btn_sweets.png", "1_Main/btn_recipe.png", "1_Main/btn_foodstuff.png",
          "1_Main/btn_town.png", "1_Main/btn_myoffice.png"}) {
        engine::Node* button = footerButton(image);
        ASSERT_NE(button, nullptr) << image;
        // The button's bottom edge plus half its height, which puts its centre at 160 in world
        // coordinates.
        EXPECT_FLOAT_EQ(
            button->getWorldBoundingBox().origin.y + button->getWorldBoundingBox().size.height / 2,
            160.0f);
    }
    EXPECT_FLOAT_EQ(scene().getFooterHeight(), 150.0f);
}

TEST_F(FooterTest, PressingTheShownScreensButtonDoesNothing) {
    ScreenHarness& game = launchGame();
    const size_t clicks = ScreenHarness::countPlayed("playEffect", "S081-1308.mp3");
    ASSERT_TRUE(game.tap(footerButton("1_Main/btn_sweets.png")));
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), clicks);
    // The press is not counted either, so repeated taps on the shown screen's button cannot bring
    // the next interstitial closer.
    EXPECT_EQ(pressCount(), 0);
}

TEST_F(FooterTest, TheTwelfthPressOfTheWholeGameRequestsAnInterstitial) {
    // Ten presses were made in earlier runs.
    prepare();
    // With 10 saved, the three taps below count as 11, 12 and 13, which covers the press before
    // the limit, the limit itself and the one after.
    ScreenHarness::data().saveData("INTERSTITIAL_COUNT", 10);
    ScreenHarness& game = launchGame();
    const size_t before = interstitials();
    // Sweets and recipe alternate, so each press changes the screen and counts.
    ASSERT_TRUE(game.tap(footerButton("1_Main/btn_recipe.png")));
    ASSERT_EQ(pressCount(), 11);
    EXPECT_EQ(interstitials(), before) << "the eleventh press";
    ASSERT_TRUE(game.tap(footerButton("1_Main/btn_sweets.png")));
    ASSERT_EQ(pressCount(), 12);
    EXPECT_EQ(interstitials(), before + 1) << "the twelfth press";
    ASSERT_TRUE(game.tap(footerButton("1_Main/btn_recipe.png")));
    // The count runs on to 13 instead of starting again after the interstitial.
    ASSERT_EQ(pressCount(), 13);
    EXPECT_EQ(interstitials(), before + 1) << "the thirteenth press";
}

TEST_F(FooterTest, AfterAFooterInterstitialOutsideJapanTheReturnShowsNone) {
    prepare("en_US");
    // One short of twelve, so the single tap below brings up the interstitial.
    ScreenHarness::data().saveData("INTERSTITIAL_COUNT", 11);
    ScreenHarness& game = launchGame();
    ASSERT_TRUE(game.tap(footerButton("1_Main/btn_recipe.png")));
    // Taken after the press, so the footer's own interstitial is already included and only one
    // caused by the return would raise it.
    const size_t afterPress = interstitials();
    EXPECT_TRUE(scene().myInterstitialShown);
    game.background();
    game.foreground();
    // The window stays as it was: the interstitial covers the return.
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_KITCHEN);
    game.runSeconds(1.0);
    EXPECT_EQ(interstitials(), afterPress);
    // The flag covers a single return: it is cleared by now, so it cannot suppress anything at a
    // later one.
    EXPECT_FALSE(scene().myInterstitialShown);
}

struct ScreenCase {
    int number;
    int zOrder;
};

class ShowMenuTest : public FooterTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ShowMenuTest, EachScreenIsCreatedOnceAtItsZOrderAndShownAlone) {
    launchGame();
    const int number = GetParam().number;
    scene().showMenu(number);
    EXPECT_EQ(scene().getCurrentMenu(), number);
    MainMenu* shown = nullptr;
    for (engine::Node* child : scene().getChildren()) {
        // The scene has other children besides the screens; the cast passes over them. A second
        // shown screen fails at the null check, since shown is already set by then.
        if (auto* screen = dynamic_cast<MainMenu*>(child); screen && screen->isShown()) {
            EXPECT_EQ(shown, nullptr) << "two screens shown";
            shown = screen;
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getLocalZOrder(), GetParam().zOrder);
    EXPECT_TRUE(shown->isVisible());
    // Counted once the screen exists. Going to the shop and back must reuse both screens, so the
    // number of children stays the same.
    const size_t children = scene().getChildrenCount();
    scene().showMenu(GameScene::MENU_SHOP);
    scene().showMenu(number);
    EXPECT_EQ(scene().getChildrenCount(), children) << "a screen was made twice";
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowMenuTest,
                         ::testing::Values(ScreenCase{GameScene::MENU_SHOP, 1550},
                                           ScreenCase{GameScene::MENU_KITCHEN, 1500},
                                           ScreenCase{GameScene::MENU_FARM, 1600},
                                           ScreenCase{GameScene::MENU_STREET, 1650},
                                           ScreenCase{GameScene::MENU_OFFICE, 1700}));

TEST_F(FooterTest, TheOfficeButtonShowsTheOffice) {
    ScreenHarness& game = launchGame();
    ASSERT_TRUE(game.tap(footerButton("1_Main/btn_myoffice.png")));
    game.runFrames(1);
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_OFFICE);
    EXPECT_FALSE(shop().isShown());
    // Stops the test before the next line would dereference a null screen.
    ASSERT_NE(scene().getScreen(GameScene::MENU_OFFICE), nullptr);
    EXPECT_TRUE(scene().getScreen(GameScene::MENU_OFFICE)->isShown());
}

TEST_F(FooterTest, TheTownButtonShowsTheStreetUnderItsOwnMusic) {
    ScreenHarness& game = launchGame();
    const size_t streetPlays = ScreenHarness::countPlayed("playMusic", "sounds/SC-7405.mp3");
    ASSERT_TRUE(game.tap(footerButton("1_Main/btn_town.png")));
    game.runFrames(1);
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_STREET);
    EXPECT_FALSE(shop().isShown());
    ASSERT_NE(scene().getScreen(GameScene::MENU_STREET), nullptr);
    EXPECT_TRUE(scene().getScreen(GameScene::MENU_STREET)->isShown());
    EXPECT_EQ(ScreenHarness::countPlayed("playMusic", "sounds/SC-7405.mp3"), streetPlays + 1);
    // Shown again from the street itself: the music is not restarted.
    scene().showMenu(GameScene::MENU_STREET);
    // showMenu() is called directly because a footer press for the shown screen does nothing and
    // would never test the music.
    EXPECT_EQ(ScreenHarness::countPlayed("playMusic", "sounds/SC-7405.mp3"), streetPlays + 1);
}

TEST_F(FooterTest, TheMainMusicIsNotRestartedBetweenScreensOutsideTheStreet) {
    ScreenHarness& game = launchGame();
    const size_t plays = ScreenHarness::countPlayed("playMusic", "sounds/450-05.mp3");
    ASSERT_TRUE(game.tap(footerButton("1_Main/btn_foodstuff.png")));
    // Each switch is asserted, as a tap that changed nothing would also leave the music count
    // untouched and let the test pass.
    ASSERT_EQ(scene().getCurrentMenu(), GameScene::MENU_FARM);
    ASSERT_TRUE(game.tap(footerButton("1_Main/btn_recipe.png")));
    ASSERT_EQ(scene().getCurrentMenu(), GameScene::MENU_KITCHEN);
    EXPECT_EQ(ScreenHarness::countPlayed("playMusic", "sounds/450-05.mp3"), plays);
}

TEST_F(FooterTest, LeavingTheStreetBringsTheMainMusicBack) {
    ScreenHarness& game = launchGame();
    (void)game;
    // As if the street were shown (its screen is not in the game yet).
    scene().myCurrentMenu = GameScene::MENU_STREET;
    // The launch has already played the main music, so only a further play counts as bringing it
    // back.
    const size_t plays = ScreenHarness::countPlayed("playMusic", "sounds/450-05.mp3");
    const size_t stops = ScreenHarness::countPlayed("stopAllEffects", "");
    scene().showMenu(GameScene::MENU_FARM);
    EXPECT_EQ(ScreenHarness::countPlayed("playMusic", "sounds/450-05.mp3"), plays + 1);
    // Leaving the street also stops the sound effects, once for the switch.
    EXPECT_EQ(ScreenHarness::countPlayed("stopAllEffects", ""), stops + 1);
    EXPECT_TRUE(ScreenHarness::audio()->isMusicPlaying());
}

TEST_F(FooterTest, TheFarmShowsTheWebViewAdOnlyWithANetwork) {
    ScreenHarness& game = launchGame();
    game.host().myNetworkAvailable = false;
    scene().showMenu(GameScene::MENU_FARM);
    EXPECT_EQ(game.host().countOf("showWebViewAds"), 0u);
    scene().showMenu(GameScene::MENU_SHOP);
    // At least one, because hiding may be requested on other occasions too; what matters is that
    // leaving the farm does not go without it.
    EXPECT_GE(game.host().countOf("hideWebViewAds"), 1u);
    game.host().myNetworkAvailable = true;
    // The farm is shown for the second time here and its screen already exists, so the network has
    // to be asked at each showing and not just when the screen is made.
    scene().showMenu(GameScene::MENU_FARM);
    EXPECT_EQ(game.host().countOf("showWebViewAds"), 1u);
}

TEST_F(FooterTest, TheBackKeyClosesAWebViewOrAsksToQuit) {
    ScreenHarness& game = launchGame();
    // While a web view is open the back key is used up by closing it, and the quit dialog must not
    // appear as well.
    game.host().myWebViewVisible = true;
    game.keyBack();
    EXPECT_EQ(game.host().countOf("hideWebView"), 1u);
    EXPECT_EQ(game.host().countOf("showAidSDKDialog"), 0u);
    game.host().myWebViewVisible = false;
    game.keyBack();
    EXPECT_EQ(game.host().countOf("showAidSDKDialog"), 1u);
}

TEST_F(FooterTest, TheGameStartsOnTheShopWindowWithTheMainMusic) {
    launchGame();
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_SHOP);
    EXPECT_TRUE(scene().myGameLoaded);
    ASSERT_NE(ScreenHarness::audio(), nullptr);
    const std::string music = ScreenHarness::audio()->getMusicPath();
    // Looks for the file name anywhere in the path, so a leading folder makes no difference.
    EXPECT_NE(music.find("sounds/450-05.mp3"), std::string::npos) << music;
    EXPECT_GE(harness().host().countOf("showAdStirAds"), 1u);
}

TEST_F(FooterTest, ASavedDebtAboveTheStartIsResetAndTheMoneyWithIt) {
    prepare();
    // 3,500,000 lies above the starting debt of 3,000,000. The launch must put the debt back to
    // the start and drop the 123,456 of money to 0.
    ScreenHarness::data().saveData("KEY_DEBT_VALUE", 3500000);
    ScreenHarness::data().saveData("KEY_MONEY", 123456);
    launchGame();
    // Read from the saved data, so the corrected debt must have been written back, while the money
    // is read from the running game.
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_DEBT_VALUE", 0), 3000000);
    EXPECT_EQ(scene().getRunState().getMoney(), 0);
}

}  // namespace

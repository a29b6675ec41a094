// The rating question: asked at a screen change once the recipe count is 3, only while the ad
// manager allows dialogs, in the player's language; it owns every touch while open, and
// either of its buttons takes it down for good (the count is saved as 5). With the flag off
// the count stays 3 and the check repeats at every screen change.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShopScreenTest.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "frame/StringTable.h"
#include "platform/AdvertisementManager.h"
#include "shop/RateDialog.h"
#include "support/TutorialSteps.h"

namespace {

using screens::ScreenHarness;

// Puts the game one screen change away from the question, with the ad manager's permission as the
// switch between asking and not asking.
class RateDialogTest : public ShopScreenTest {
protected:
    // The stored values come before the launch and the permission after it, since the ad manager
    // is reached through the running scene.
    ScreenHarness& start(bool dialogsAllowed, const std::string& language = "ja") {
        prepare(language);
        // The string table is a singleton that outlives a test, so texts loaded for an earlier
        // language could otherwise turn up in this one.
        StringTable::getInstance().clear();
        ScreenHarness::data().saveData("KEY_RECIPE_STATUS_COUNT", 3);
        ScreenHarness& game = launchGame();
        scene().myAdManager->setHasDialogAds(dialogsAllowed);
        return game;
    }
    // The dialog can be reached through the tutorial overlay while it is closed too, so isOpen
    // tells whether it is asking, not whether the object exists.
    static RateDialog& dialog() { return *screens::tutorialOverlay().getRateDialog(); }
    // A failed ASSERT leaves this helper but not the calling test. The frame run afterwards lets
    // the tap take effect before the caller checks.
    void tapFooter(const char* image) {
        ASSERT_TRUE(harness().tap(ScreenHarness::findVisibleByImage(image))) << image;
        harness().runFrames(1);
    }
    // Collects the dialog's direct label children in child order, which gives the title first and
    // the body second. Labels nested deeper, such as inside a button, are not included.
    static std::vector<std::string> dialogTexts() {
        std::vector<std::string> texts;
        for (engine::Node* child : dialog().getDialog()->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                texts.push_back(label->getString());
            }
        }
        return texts;
    }
};

TEST_F(RateDialogTest, WithDialogsOffItIsNeverAskedAndTheCountStaysThree) {
    start(false);
    for (const char* image : {"1_Main/btn_recipe.png", "1_Main/btn_foodstuff.png",
                              "1_Main/btn_sweets.png"}) {
        tapFooter(image);
        EXPECT_FALSE(dialog().isOpen()) << image;
        // Still 3 after each of the three changes, so the condition for asking remains met and the
        // permission alone holds the question back.
        EXPECT_EQ(scene().getRunState().myRecipeStatusCount, 3);
    }
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_RECIPE_STATUS_COUNT", 0), 3);
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_SHOP);
}

TEST_F(RateDialogTest, IsAskedOnceAtTheNextScreenChangeAndOwnsEveryTouch) {
    ScreenHarness& game = start(true);
    tapFooter("1_Main/btn_recipe.png");
    ASSERT_TRUE(dialog().isOpen());
    EXPECT_TRUE(dialog().getDialog()->isEffectivelyVisible());
    EXPECT_TRUE(scene().myDialogShowing);
    // The count is already 5, in memory and in the store, while the dialog is open and before a
    // button is pressed. That is what keeps a later screen change from asking again.
    EXPECT_EQ(scene().getRunState().myRecipeStatusCount, 5);
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_RECIPE_STATUS_COUNT", 0), 5);
    // The screen change that triggered the question is still carried out; the dialog lies over the
    // kitchen.
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_KITCHEN);

    // Neither the footer beneath nor a direct screen change moves anything.
    const int presses = ScreenHarness::data().loadData("INTERSTITIAL_COUNT", 0);
    tapFooter("1_Main/btn_foodstuff.png");
    // Called directly, this passes by the touch handling, so showMenu itself has to refuse while
    // the dialog is open.
    scene().showMenu(GameScene::MENU_SHOP);
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_KITCHEN);
    // A footer press swallowed by the dialog must not be counted either.
    EXPECT_EQ(ScreenHarness::data().loadData("INTERSTITIAL_COUNT", 0), presses);
    EXPECT_TRUE(dialog().isOpen());

    ASSERT_TRUE(game.tap(dialog().getCloseButton()));
    EXPECT_FALSE(dialog().isOpen()) << "the close button takes it down at once";
    EXPECT_FALSE(scene().myDialogShowing);
    EXPECT_EQ(ScreenHarness::findByImage("8_Myoffice/dialog_payment.png"), nullptr);
    EXPECT_EQ(game.host().countOf("rateApp"), 0u);
    tapFooter("1_Main/btn_foodstuff.png");
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_FARM);
    EXPECT_FALSE(dialog().isOpen()) << "asked only once";
}

TEST_F(RateDialogTest, TheRateButtonOpensTheStorePageAndTheDialogGoesAtTheNextFrame) {
    ScreenHarness& game = start(true);
    // Other nodes may use the same black picture, so the test compares the number before and after
    // instead of expecting a fixed one.
    const auto covers = [] {
        return ScreenHarness::findAll([](engine::Node* n) {
                   return ScreenHarness::imageOf(n) == "10_Opening/black.png";
               }).size();
    };
    const size_t coversBefore = covers();
    tapFooter("1_Main/btn_recipe.png");
    EXPECT_GT(covers(), coversBefore);
    ASSERT_TRUE(dialog().isOpen());
    game.tap(dialog().getRateButton());
    EXPECT_EQ(game.host().countOf("rateApp"), 1u);
    // Unlike the close button, the rate button leaves the dialog open until the next frame, so
    // code running straight after the tap still finds it there.
    EXPECT_TRUE(dialog().isOpen());
    game.runFrames(1);
    EXPECT_FALSE(dialog().isOpen());
    EXPECT_FALSE(scene().myDialogShowing);
    EXPECT_EQ(covers(), coversBefore) << "the backdrop is gone with the dialog";
}

struct LanguageCase {
    const char* language;
    const char* title;
    const char* body;
};

class RateDialogTexts : public RateDialogTest,
                        public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(RateDialogTexts, AreTheLanguages) {
    start(true, GetParam().language);
    // A direct showMenu raises the question just as a footer tap does.
    scene().showMenu(GameScene::MENU_FARM);
    ASSERT_TRUE(dialog().isOpen());
    EXPECT_EQ(dialogTexts(), (std::vector<std::string>{GetParam().title, GetParam().body}));
}

// Whole strings are compared, so line breaks and the trailing spaces in the Chinese titles count.
// Note that en_US expects the same Japanese texts as ja, while plain en expects the English ones.
INSTANTIATE_TEST_SUITE_P(
    Languages, RateDialogTexts,
    ::testing::Values(
        LanguageCase{"ja", "お菓子作りの調子は\nいかがでしょうか",
                     "アプリを楽しんで頂けていますか？\nもしよければ、このアプリを評価してください！"},
        LanguageCase{"en_US", "お菓子作りの調子は\nいかがでしょうか",
                     "アプリを楽しんで頂けていますか？\nもしよければ、このアプリを評価してください！"},
        LanguageCase{"en", "How is your baking\ngoing?",
                     "Are you enjoying the game?\nIf you like it, please rate it!"},
        LanguageCase{"zh_TW", "甜品製作尚算順利嗎？ ",
                     "遊戲覺得有趣嗎？如果可以的話，請給我們一個評分吧。"},
        LanguageCase{"zh_CN", "甜品制作尚算顺利吗？ ",
                     "游戏觉得有趣吗？如果可以的话，请给我们一个评分吧。"}),
    [](const ::testing::TestParamInfo<LanguageCase>& c) {
        // Test names should not contain underscores, so they are taken out: "zh_TW" becomes
        // "zhTW". The names stay distinct, as "en_US" gives "enUS" beside "en".
        std::string name = c.param.language;
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        return name;
    });

}  // namespace

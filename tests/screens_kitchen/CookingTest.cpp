// Cooking in the kitchen, played through touches: failures, first and later makings, side
// products, the recipe status count, the full window and the no-method message.

#include <deque>
#include <fstream>

#include "KitchenScreenTest.h"
#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "frame/LocalizedString.h"
#include "kitchen/KitchenShare.h"

namespace {

using Harness = screens::ScreenHarness;

// The -1 handed to loadData differs from the flags and statuses compared here (1 and 2), so an
// entry that comes back as -1 fails the check and is not mistaken for a written one.
int savedInt(const std::string& key) {
    return Harness::data().loadData(key, -1);
}

class CookingTest : public KitchenScreenTest {};

// Two units of each ingredient go in and one must be left, which tells a cook that takes one unit
// from one that takes the whole stock. The failed cook also has to empty the slots (0 is an empty
// slot) and drop the chosen method (back to -1), while the result view takes the cook button's
// place until retry is tapped.
TEST_F(CookingTest, AnUnknownCombinationConsumesTheIngredientsAndShowsTheFailure) {
    startGame();
    const std::array<int, 2> pair = findUnknownPair(3);
    giveStock(pair[0], 2);
    giveStock(pair[1], 2);
    openKitchen();
    putInSlots({pair[0], pair[1]});
    EXPECT_EQ(kitchen().mySlotMatID, (std::array<int, 3>{pair[0], pair[1], 0}));
    chooseMethod(2);
    cook();
    consumed(pair[0]);
    consumed(pair[1]);
    expectUnitsAccounted("the failed cook");

    EXPECT_EQ(stock(pair[0]), 1);
    EXPECT_EQ(stock(pair[1]), 1);
    EXPECT_EQ(kitchen().mySlotMatID, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(kitchen().myCookMethodIndex, -1);
    EXPECT_EQ(onSale(), 0);
    EXPECT_EQ(Harness::countPlayed("playEffect", "sounds/S082-26.mp3"), 1u);
    CookResultLayer* result = kitchen().getResultLayer();
    // The failure picture is animated in, so opacity 255 and scale 1 are its end values and hold
    // only once this time has run.
    harness().runSeconds(1.1);
    EXPECT_TRUE(result->getFailure()->isEffectivelyVisible());
    EXPECT_EQ(result->getFailure()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(result->getFailure()->getScale(), 1.0f);
    EXPECT_TRUE(result->getRetryButton()->isEffectivelyVisible());
    EXPECT_FALSE(result->getCircle()->isVisible());
    EXPECT_FALSE(kitchen().getCookButton()->isVisible());

    // Tapping retry is what ends the failed cook: it hides the failure, brings the cook button
    // back enabled and leaves myCookingFlag at 0, so the next cook can start.
    ASSERT_TRUE(harness().tap(result->getRetryButton()));
    harness().runFrames(1);
    EXPECT_FALSE(result->isFailureShown());
    EXPECT_TRUE(kitchen().getCookButton()->isEffectivelyVisible());
    EXPECT_TRUE(kitchen().getCookButton()->isEnabled());
    EXPECT_EQ(kitchen().myCookingFlag, 0);
    expectUnitsAccounted("retry");
}

// The draw that decides the side-product chance of a later making: below 30 wins.
class LaterMakingTest : public CookingTest, public ::testing::WithParamInterface<uint32_t> {};

// Plays the same recipe twice in one game, because the second making depends on what the first one
// saved. The parameter is the random draw used in the second making only; the first making must
// give its side product whatever the draw.
TEST_P(LaterMakingTest, TheFirstMakingLearnsTheRecipeAndALaterOnePlacesTheSweet) {
    startGame();
    const Recipe recipe = findRecipe(true);
    ASSERT_GT(recipe.mySweetID, 0);
    for (int id : recipe.myMats) {
        giveStock(id, 2);
    }
    // Starting the side product from zero makes the later counts exact: 1 after the first making,
    // then 2 if the chance wins or still 1 if it loses.
    giveStock(recipe.mySideID, 0);
    const int countBefore = scene().getRunState().myRecipeStatusCount;
    openKitchen();

    // First making: learned, nothing placed, one side product always.
    putInSlots(recipe.myMats);
    chooseMethod(recipe.myMethodIndex);
    cook();
    for (int id : recipe.myMats) {
        consumed(id);
    }
    gained(recipe.mySideID);
    expectUnitsAccounted("the first making");
    EXPECT_EQ(onSale(), 0);
    EXPECT_EQ(sweets().getDessertByID(recipe.mySweetID)->myMadeFlag, 1);
    EXPECT_EQ(savedInt("KEY_PRODUCT_MADE_FLAG_" + std::to_string(recipe.mySweetID)), 1);
    // Status 2 is the saved mark of a recipe already made. RecipeStatusTest relies on the same
    // value: a sweet that starts at 2 no longer raises the count.
    EXPECT_EQ(savedInt("KEY_RECIPE_STATUS_" + std::to_string(recipe.mySweetID)), 2);
    EXPECT_EQ(scene().getRunState().myRecipeStatusCount, countBefore + 1);
    // The count is kept twice, in the run state and in the save data, and both must move together
    // or the number would change after a restart.
    EXPECT_EQ(savedInt("KEY_RECIPE_STATUS_COUNT"), countBefore + 1);
    EXPECT_EQ(stock(recipe.mySideID), 1);
    EXPECT_EQ(kitchen().myLastResultID, recipe.mySweetID);

    CookResultLayer* result = kitchen().getResultLayer();
    harness().runSeconds(1.2);
    EXPECT_TRUE(result->getCircle()->isEffectivelyVisible());
    EXPECT_EQ(result->getCircle()->getOpacity(), 255);
    EXPECT_EQ(result->getOkButton()->getOpacity(), 255);
    ASSERT_NE(result->getNameLabel(), nullptr);
    EXPECT_EQ(result->getNameLabel()->getString(), sweets().getName(recipe.mySweetID));
    EXPECT_FLOAT_EQ(result->getNameLabel()->getScale(), 1.0f);
    ASSERT_NE(result->getSidePlate(), nullptr);
    EXPECT_TRUE(result->getSidePlate()->isEffectivelyVisible());
    EXPECT_EQ(result->getSideNameLabel()->getString(), mats().getNameByID(recipe.mySideID));

    // The result must be closed before the second making, since the cook button is needed again.
    // OK also resets myLastResultID to 0, so code that still needs the sweet after this tap must
    // have kept it elsewhere.
    ASSERT_TRUE(harness().tap(result->getOkButton()));
    harness().runFrames(1);
    EXPECT_FALSE(result->isSuccessShown());
    EXPECT_EQ(kitchen().myLastResultID, 0);

    // Later making: one sweet in the window; the side product only if its chance wins.
    putInSlots(recipe.myMats);
    chooseMethod(recipe.myMethodIndex);
    // The script feeds the draws of this one press: two zeros, then the parameter, which is the
    // draw that decides the side product. If the cook began to draw more or fewer numbers before
    // that one, the parameter would land on the wrong decision. The script is set just before the
    // tap and cleared after one frame so that later draws do not use it.
    engine::Random::script({0, 0, GetParam()});
    ASSERT_TRUE(harness().tap(kitchen().getCookButton()));
    harness().runFrames(1);
    engine::Random::clearScript();
    for (int id : recipe.myMats) {
        consumed(id);
    }
    // The expectation is worked out from the game's own constant. With a chance of 30, draws 0 and
    // 29 win, 30 and 99 lose. If the constant changes, this line follows, but the parameters 29
    // and 30 no longer sit on either side of the edge.
    const bool sideWon = GetParam() % 100 < DessertManager::SIDE_PRODUCT_CHANCE;
    if (sideWon) {
        gained(recipe.mySideID);
    }
    expectUnitsAccounted("the later making");
    ASSERT_EQ(onSale(), 1);
    EXPECT_EQ(sweets().myDessertInStoreManager[0]->myID, recipe.mySweetID);
    EXPECT_EQ(stock(recipe.mySideID), sideWon ? 2 : 1);
    EXPECT_EQ(scene().getRunState().myRecipeStatusCount, countBefore + 1) << "a known recipe counts once";
    harness().runSeconds(0.5);
    // A losing draw must leave no side plate at all. As the first making did show one, this also
    // proves that the old plate is gone and not merely reused.
    EXPECT_EQ(result->getSidePlate() != nullptr, sideWon);
}

INSTANTIATE_TEST_SUITE_P(SideChance, LaterMakingTest, ::testing::Values(0u, 29u, 30u, 99u));

// Cooking a learned sweet with the window holding that many sweets at level 1.
struct CapacityCase {
    // Sweets in the window before the cook. At level 1 the window holds 20, so 19 leaves room for
    // one more and 20 leaves none.
    int myOnSale;
    bool myPlaced;
};

class CapacityTest : public CookingTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(CapacityTest, AFullWindowShowsTheAlertAndConsumesNothing) {
    startGame();
    const Recipe recipe = findRecipe(false);
    ASSERT_GT(recipe.mySweetID, 0);
    // The sweet is marked as made beforehand because a first making places nothing in the window;
    // only a later one needs a free place there and can meet the full window.
    sweets().getDessertByID(recipe.mySweetID)->saveMadeFlag();
    for (int id : recipe.myMats) {
        giveStock(id, 1);
    }
    // The window is filled directly, without cooking, so the ingredients given above stay
    // untouched for the one cook under test.
    for (int i = 0; i < GetParam().myOnSale; ++i) {
        sweets().addToStore(recipe.mySweetID);
    }
    openKitchen();
    putInSlots(recipe.myMats);
    chooseMethod(recipe.myMethodIndex);
    cook();

    if (GetParam().myPlaced) {
        for (int id : recipe.myMats) {
            consumed(id);
        }
        EXPECT_EQ(onSale(), GetParam().myOnSale + 1);
        EXPECT_FALSE(scene().myDialogShowing);
        EXPECT_EQ(kitchen().myCookingFlag, 1);
    } else {
        EXPECT_EQ(onSale(), GetParam().myOnSale);
        EXPECT_TRUE(scene().myDialogShowing);
        EXPECT_EQ(kitchen().myCookingFlag, 0);
        // Slots and method stay for another try.
        for (int id : recipe.myMats) {
            // Counting each ingredient in the slots checks that it is still there exactly once,
            // whichever slot it was put in.
            EXPECT_EQ(std::count(kitchen().mySlotMatID.begin(), kitchen().mySlotMatID.end(), id),
                      1);
        }
        EXPECT_EQ(kitchen().myCookMethodIndex, recipe.myMethodIndex);
        EXPECT_EQ(Harness::countPlayed("playEffect", "sounds/S391-050.mp3"), 0u);
        // The kitchen's buttons do nothing while the alert shows.
        harness().tap(kitchen().getSlotButton(0));
        harness().runFrames(1);
        // No picker after the tap on the first slot shows that the alert blocked the button.
        EXPECT_EQ(picker(), nullptr);
    }
    expectUnitsAccounted("the cook press");
}

INSTANTIATE_TEST_SUITE_P(WindowLevel1, CapacityTest,
                         ::testing::Values(CapacityCase{19, true}, CapacityCase{20, false}));

// Presses the cook button three times: with empty slots, where the message must not even start;
// with one ingredient and no method, where it must appear; and again while it shows, where it must
// run on undisturbed. None of them may use up the ingredient or set myCookingFlag.
TEST_F(CookingTest, WithoutAMethodTheMessageShowsAndNothingIsCooked) {
    startGame();
    const std::array<int, 2> pair = findUnknownPair(3);
    giveStock(pair[0], 1);
    openKitchen();
    cook();
    EXPECT_EQ(kitchen().getNoMethodMessage()->getNumberOfRunningActions(), 0u)
        << "empty slots: the press does nothing";

    putInSlots({pair[0]});
    cook();
    engine::Sprite* message = kitchen().getNoMethodMessage();
    harness().runSeconds(0.3);
    EXPECT_EQ(message->getOpacity(), 255);
    EXPECT_EQ(kitchen().mySlotMatID[0], pair[0]);
    EXPECT_EQ(kitchen().myCookingFlag, 0);
    // A second press while it shows does not restart it.
    cook();
    // By now about 3.6 seconds have passed since the message started and 3.3 since the second
    // press. It must have faded out with no action left running.
    harness().runSeconds(3.3);
    EXPECT_EQ(message->getOpacity(), 0);
    EXPECT_EQ(message->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Harness::countPlayed("playEffect", "sounds/S391-050.mp3"), 0u);
    expectUnitsAccounted("the presses without a method");
}

class NoMethodMessageLayoutTest : public KitchenScreenTest,
                                  public ::testing::WithParamInterface<int> {};

TEST_P(NoMethodMessageLayoutTest, TheMessageSits60AboveTheCookButtonClearOfTheMethodButton) {
    startGame("ja", 640, GetParam());
    openKitchen();
    const engine::Rect message = kitchen().getNoMethodMessage()->getWorldBoundingBox();
    const engine::Rect cook = kitchen().getCookButton()->getWorldBoundingBox();
    const engine::Rect method = kitchen().getMethodButton()->getWorldBoundingBox();
    // World boxes have y pointing up, so this is the gap from the cook button's top edge to the
    // message's lower edge. With the button's top at 300, the message must begin between 359.5 and
    // 360.5.
    EXPECT_NEAR(message.getMinY() - cook.getMaxY(), 60.0f, 0.5f);
    EXPECT_LE(message.getMaxY(), method.getMinY()) << "the message covers the method button";
    const float footerTop =
        Harness::findVisibleByImage("1_Main/obj_footer.png")->getWorldBoundingBox().getMaxY();
    EXPECT_GE(cook.getMinY(), footerTop) << "the footer covers the cook button";
}

INSTANTIATE_TEST_SUITE_P(Screens, NoMethodMessageLayoutTest, ::testing::Values(1136, 960));

// The recipe-status count with the count at 3 before the cook.
struct StatusCase {
    // 0 and 1 both stand for a sweet not made yet and lift the count from 3 to 4; 2 is already
    // made and leaves it at 3.
    int mySavedStatus;  // of the sweet before the cook
    int myCountAfter;
};

class RecipeStatusTest : public CookingTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(RecipeStatusTest, TheCountRisesOnlyForARecipeNotMadeBefore) {
    prepare();
    Harness::data().saveData("KEY_TUTORIAL_FLAG_10", 1);
    Harness::data().saveData("KEY_TUTORIAL_FLAG_14", 1);
    // The count has to be saved before launchGame, because the run state must already hold 3 when
    // the cook adds to it.
    Harness::data().saveData("KEY_RECIPE_STATUS_COUNT", 3);
    launchGame();
    const Recipe recipe = findRecipe(false);
    // The status is written after the launch, once the recipe is known, so the cook has to look at
    // the saved value when it runs. A status remembered from the launch would miss the 2 and raise
    // the count wrongly.
    Harness::data().saveData("KEY_RECIPE_STATUS_" + std::to_string(recipe.mySweetID),
                             GetParam().mySavedStatus);
    for (int id : recipe.myMats) {
        giveStock(id, 1);
    }
    openKitchen();
    putInSlots(recipe.myMats);
    chooseMethod(recipe.myMethodIndex);
    cook();
    EXPECT_EQ(scene().getRunState().myRecipeStatusCount, GetParam().myCountAfter);
    EXPECT_EQ(savedInt("KEY_RECIPE_STATUS_COUNT"), GetParam().myCountAfter);
    EXPECT_EQ(savedInt("KEY_RECIPE_STATUS_" + std::to_string(recipe.mySweetID)), 2);
}

INSTANTIATE_TEST_SUITE_P(CountAt3, RecipeStatusTest,
                         ::testing::Values(StatusCase{0, 4}, StatusCase{1, 4}, StatusCase{2, 3}));

TEST_F(CookingTest, SharingAResultSavesAHalfSizeScreenshotAndSharesItHalfASecondLater) {
    startGame();
    const Recipe recipe = findRecipe(false);
    for (int id : recipe.myMats) {
        giveStock(id, 1);
    }
    // Set by hand so that the check after the tap means something: pressing share must clear it at
    // once, before the share itself goes out.
    scene().getRunState().myShareForSale = true;
    openKitchen();
    putInSlots(recipe.myMats);
    chooseMethod(recipe.myMethodIndex);
    cook();
    harness().runSeconds(1.2);
    // Forgets the host calls made so far, so the counts below cover this share alone.
    harness().host().clearCalls();
    ASSERT_TRUE(harness().tap(kitchen().getResultLayer()->getShareButton()));
    EXPECT_FALSE(scene().getRunState().myShareForSale);
    const std::string name = kitchen().myScreenshotName;
    EXPECT_EQ(name.rfind("screenshot", 0), 0u);
    EXPECT_EQ(name.substr(name.size() - 4), ".png");
    {
        engine::Ptr<engine::Texture2D> shot(
            engine::Texture2D::createWithFile(harness().folder() + "/" + name));
        ASSERT_TRUE(shot) << "no screenshot " << name;
        // Half of the 640 by 1136 screen in each direction, measured in the picture's real pixels.
        EXPECT_EQ(shot->getPixelsWide(), 320);
        EXPECT_EQ(shot->getPixelsHigh(), 568);
    }
    // OK before the share goes out: the text still names the sweet.
    ASSERT_TRUE(harness().tap(kitchen().getResultLayer()->getOkButton()));
    // The two waits lie on either side of the half second: nothing may be shared at 0.3 seconds,
    // and by 0.7 it must have happened exactly once.
    harness().runSeconds(0.3);
    EXPECT_FALSE(harness().host().wasCalled("showGameShareTwitter"));
    harness().runSeconds(0.4);
    ASSERT_EQ(harness().host().countOf("showGameShareTwitter"), 1u);
    const std::vector<std::string> info = harness().host().callsNamed("setGameShareInfo");
    ASSERT_EQ(info.size(), 1u);
    // OK has already reset myLastResultID to 0, so the sweet's name can be in the text only if it
    // was taken before the delay.
    EXPECT_NE(info[0].find(sweets().getName(recipe.mySweetID)), std::string::npos) << info[0];
    EXPECT_EQ(info[0].find("#nnn#"), std::string::npos) << info[0];
    EXPECT_NE(info[0].find("http://"), std::string::npos) << info[0];
    EXPECT_NE(info[0].find(harness().folder() + "/" + name), std::string::npos) << info[0];
}

// "shotpng" ends in the right letters but lacks the dot, so comparing the letters alone would let
// it through. The node is null, so the name must be refused before the node is used.
TEST(ScreenshotNameTest, OnlyPngAndJpgNamesAreWritten) {
    EXPECT_FALSE(KitchenMenu::saveScreenshot("shot.bmp", nullptr));
    EXPECT_FALSE(KitchenMenu::saveScreenshot("shotpng", nullptr));
}

}  // namespace

namespace {

struct ShareTextCase {
    const char* myLanguage;
    // Proves that the sentence came from the chosen language, which the name and the missing mark
    // alone would not show.
    const char* myFragment;  // of the language's sentence around the sweet's name
};

class ShareTextTest : public KitchenScreenTest,
                      public ::testing::WithParamInterface<ShareTextCase> {};

TEST_P(ShareTextTest, TheSweetsNameTakesThePlaceOfTheMark) {
    startGame(GetParam().myLanguage);
    const std::string name = sweets().getName(1);
    ASSERT_FALSE(name.empty());
    const std::string text = KitchenShare::shareText(name);
    // rfind with position 0 matches only at the very start, so the text must begin with the
    // sweet's name.
    EXPECT_EQ(text.rfind(name, 0), 0u) << text;
    EXPECT_EQ(text.find("#nnn#"), std::string::npos) << text;
    EXPECT_NE(text.find(GetParam().myFragment), std::string::npos) << text;
    EXPECT_NE(text.find(LocalizedString("APP_NAME")), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShareTextTest,
                         ::testing::Values(ShareTextCase{"ja", "ができました"},
                                           ShareTextCase{"zh_TW", "完成！西餅店的重建計劃"},
                                           ShareTextCase{"zh_CN", "完成！西饼店的重建计划"},
                                           ShareTextCase{"en", "is ready"}));

TEST_F(KitchenScreenTest, AJpgNameWritesAJpegScreenshot) {
    startGame();
    openKitchen();
    ASSERT_TRUE(KitchenMenu::saveScreenshot("result.jpg", &kitchen()));
    std::ifstream file(harness().folder() + "/result.jpg", std::ios::binary);
    // Zeroed so that a missing or too short file leaves bytes that cannot match the signature.
    char magic[3] = {};
    file.read(magic, sizeof magic);
    // A JPEG file starts with the bytes FF D8 FF, so this checks that the name's ending chose the
    // real format and not just the file's name. The length 3 is given to compare exactly these
    // bytes.
    EXPECT_EQ(std::string(magic, 3), std::string("\xFF\xD8\xFF", 3));
}

}  // namespace

// The cooking-method picker and the kitchen's hand-over of its choice; recipe lookup with an
// empty slot between two ingredients.

#include "KitchenScreenTest.h"
#include "engine/render/Sprite.h"

namespace {

using Harness = screens::ScreenHarness;

// Bought flags of methods 1, 4 and 5 (the scene's mirror of KEY_COOK_METHOD_FLAG).
struct UnlockCase {
    std::array<int, 3> myBought;
    std::array<bool, 5> myVisible;  // by method index
};

class MethodUnlockTest : public KitchenScreenTest,
                         public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(MethodUnlockTest, OnlyBoughtMethodsBesidesAsIsAndBakeAreOffered) {
    prepare();
    Harness::data().saveData("KEY_TUTORIAL_FLAG_10", 1);
    Harness::data().saveData("KEY_COOK_METHOD_FLAG_1", GetParam().myBought[0]);
    Harness::data().saveData("KEY_COOK_METHOD_FLAG_4", GetParam().myBought[1]);
    Harness::data().saveData("KEY_COOK_METHOD_FLAG_5", GetParam().myBought[2]);
    launchGame();
    openKitchen();
    CookMethodMenu* picker = kitchen().getCookMethodMenu();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(picker->getMethodButton(i)->isVisible(), GetParam().myVisible[i]) << i;
    }
    // Buying the rest later shows them once the scene passes the news on.
    scene().getRunState().myCookMethodFlags = {1, 1, 1};
    scene().checkCookMenuAvailability();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(picker->getMethodButton(i)->isVisible()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, MethodUnlockTest,
                         ::testing::Values(UnlockCase{{0, 0, 0}, {false, true, true, false, false}},
                                           UnlockCase{{1, 0, 0}, {true, true, true, false, false}},
                                           UnlockCase{{0, 1, 1}, {false, true, true, true, true}}));

class MethodPickerTest : public KitchenScreenTest {};

TEST_F(MethodPickerTest, ClosingKeepsTheChosenMethodAndChoosingShowsItsMark) {
    startGame();
    openKitchen();
    chooseMethod(1);
    EXPECT_TRUE(kitchen().getMethodMark(1)->isEffectivelyVisible());
    EXPECT_EQ(kitchen().getMethodButton()->getOpacity(), 0);
    EXPECT_FALSE(kitchen().myPopupFlag);
    EXPECT_TRUE(kitchen().getCookButton()->isEnabled());

    // Open and close without a choice: the method stays.
    ASSERT_TRUE(harness().tap(kitchen().getMethodButton()));
    harness().runFrames(1);
    EXPECT_TRUE(kitchen().myPopupFlag);
    EXPECT_FALSE(kitchen().getCookButton()->isEnabled());
    EXPECT_TRUE(kitchen().getMethodMark(1)->isVisible()) << "shown while the picker is open";
    ASSERT_TRUE(harness().tap(kitchen().getCookMethodMenu()->getCloseButton()));
    harness().runFrames(2);
    EXPECT_FALSE(kitchen().getCookMethodMenu()->isShown());
    EXPECT_EQ(kitchen().myCookMethodIndex, 1);
    EXPECT_FALSE(kitchen().myPopupFlag);

    // Choosing another replaces it; the picker is reset for the next time.
    chooseMethod(2);
    EXPECT_FALSE(kitchen().getMethodMark(1)->isVisible());
    EXPECT_TRUE(kitchen().getMethodMark(2)->isEffectivelyVisible());
    EXPECT_EQ(kitchen().getCookMethodMenu()->mySelectedIndex, -1);
    EXPECT_FALSE(kitchen().getCookMethodMenu()->myConfirmedFlag);
}

TEST_F(MethodPickerTest, IngredientsWithAnEmptySlotBetweenThemStillMakeTheirRecipe) {
    startGame();
    const Recipe recipe = findRecipe(false);
    ASSERT_GE(recipe.myMats.size(), 2u);
    const std::array<int, 2> filler = findUnknownPair(3);
    int spare = filler[0];
    for (int id : recipe.myMats) {
        if (id == spare) {
            spare = filler[1];
        }
    }
    for (int id : recipe.myMats) {
        giveStock(id, 1);
    }
    giveStock(spare, 1);
    openKitchen();
    openPicker();
    pick(recipe.myMats[1]);
    pick(spare);
    pick(recipe.myMats[0]);
    if (recipe.myMats.size() == 2) {
        // (second, spare, first) → (second, 0, first)
        ASSERT_TRUE(harness().tap(picker()->getSlotButton(1)));
        harness().runFrames(1);
    } else {
        // Three ingredients: the spare's slot takes the third.
        ASSERT_TRUE(harness().tap(picker()->getSlotButton(1)));
        harness().runFrames(1);
        pick(recipe.myMats[2]);
    }
    confirmPicker();
    chooseMethod(recipe.myMethodIndex);
    EXPECT_EQ(kitchen().checkCombine(), recipe.mySweetID);
    cook();
    for (int id : recipe.myMats) {
        consumed(id);
    }
    expectUnitsAccounted("cooking with a gap");
    EXPECT_EQ(kitchen().myLastResultID, recipe.mySweetID);
    EXPECT_EQ(stock(spare), 1);
}

}  // namespace

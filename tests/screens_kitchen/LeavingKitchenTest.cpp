// Leaving the kitchen gives every unit that sits in a slot back to stock, exactly once,
// wherever it sits: in the kitchen's slots, in an open picker's (those it was preloaded with
// and those picked since), with or without the method picker open.

#include "KitchenScreenTest.h"

namespace {

enum class OpenWhenLeaving { NOTHING, INGREDIENT_PICKER, METHOD_PICKER };

struct LeavingCase {
    const char* myName;
    int myInKitchenSlots;  // units put into the kitchen's slots (one ingredient each) first
    int myPickedInOpenPicker;
    OpenWhenLeaving myOpen;
};

class LeavingKitchenTest : public KitchenScreenTest,
                           public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingKitchenTest, EveryUnitInASlotComesBackExactlyOnce) {
    const LeavingCase& c = GetParam();
    startGame();
    const Recipe recipe = findRecipe(false);
    ASSERT_EQ(recipe.myMats.size() >= 2, true);
    // Two units of each so that one ingredient can sit in a slot twice.
    std::vector<int> ids = recipe.myMats;
    for (int id : ids) {
        giveStock(id, 2);
    }
    openKitchen();

    std::vector<int> first(ids.begin(), ids.begin() + c.myInKitchenSlots);
    if (!first.empty()) {
        putInSlots(first);
    }
    if (c.myOpen == OpenWhenLeaving::INGREDIENT_PICKER) {
        openPicker();
        for (int i = 0; i < c.myPickedInOpenPicker; ++i) {
            pick(ids[static_cast<size_t>(i) % ids.size()]);
        }
    } else if (c.myOpen == OpenWhenLeaving::METHOD_PICKER) {
        ASSERT_TRUE(harness().tap(kitchen().getMethodButton()));
        harness().runFrames(1);
        ASSERT_TRUE(kitchen().getCookMethodMenu()->isShown());
    }
    expectUnitsAccounted("before leaving");

    leaveKitchen();
    EXPECT_FALSE(kitchen().isShown());
    EXPECT_EQ(picker(), nullptr);
    EXPECT_FALSE(kitchen().myPopupFlag);
    EXPECT_EQ(kitchen().mySlotMatID, (std::array<int, 3>{0, 0, 0}));
    for (int id : ids) {
        EXPECT_EQ(stock(id), 2) << "ingredient " << id;
    }
    expectUnitsAccounted("leaving");

    // Coming back and leaving again gives nothing a second time.
    openKitchen();
    EXPECT_TRUE(kitchen().getCookButton()->isEnabled());
    EXPECT_TRUE(kitchen().getCookButton()->isEffectivelyVisible());
    leaveKitchen();
    for (int id : ids) {
        EXPECT_EQ(stock(id), 2) << "ingredient " << id;
    }
    expectUnitsAccounted("leaving again");
}

INSTANTIATE_TEST_SUITE_P(
    Kitchen, LeavingKitchenTest,
    ::testing::Values(
        LeavingCase{"TwoInTheKitchenSlots", 2, 0, OpenWhenLeaving::NOTHING},
        LeavingCase{"PickerOpenOverTwoSlots", 2, 1, OpenWhenLeaving::INGREDIENT_PICKER},
        LeavingCase{"PickerOpenWithNewPicks", 0, 3, OpenWhenLeaving::INGREDIENT_PICKER},
        LeavingCase{"MethodPickerOpen", 1, 0, OpenWhenLeaving::METHOD_PICKER}),
    [](const ::testing::TestParamInfo<LeavingCase>& param) { return param.param.myName; });

TEST_F(KitchenScreenTest, LeavingDuringAResultKeepsTheCookedUnitsConsumed) {
    startGame();
    const Recipe recipe = findRecipe(false);
    for (int id : recipe.myMats) {
        giveStock(id, 1);
    }
    openKitchen();
    putInSlots(recipe.myMats);
    chooseMethod(recipe.myMethodIndex);
    cook();
    for (int id : recipe.myMats) {
        consumed(id);
    }
    leaveKitchen();
    expectUnitsAccounted("leaving the result");
    EXPECT_EQ(kitchen().myCookingFlag, 0);
    openKitchen();
    EXPECT_FALSE(kitchen().getResultLayer()->isSuccessShown());
    EXPECT_TRUE(kitchen().getCookButton()->isEffectivelyVisible());
    EXPECT_TRUE(kitchen().getLearnTab()->isEffectivelyVisible());
}

}  // namespace

namespace {

TEST_F(KitchenScreenTest, UnitsLeftInTheSlotsWhenTheGameEndsComeBackAtTheNextStart) {
    startGame();
    const Recipe recipe = findRecipe(false);
    for (int id : recipe.myMats) {
        giveStock(id, 1);
    }
    openKitchen();
    putInSlots({recipe.myMats[0]});
    openPicker();
    pick(recipe.myMats[1]);
    ASSERT_EQ(stock(recipe.myMats[0]), 0);
    ASSERT_EQ(stock(recipe.myMats[1]), 0);

    // The game ends here (no leaving); the next start builds the kitchen anew.
    ASSERT_NE(KitchenMenu::create(GameScene::getInstance()->getContext()), nullptr);
    EXPECT_EQ(stock(recipe.myMats[0]), 1);
    EXPECT_EQ(stock(recipe.myMats[1]), 1);
    EXPECT_EQ(savedStock(recipe.myMats[0]), 1);
    EXPECT_EQ(savedStock(recipe.myMats[1]), 1);
    EXPECT_EQ(screens::ScreenHarness::data().loadData(SlotUnitsRecord::KEY, std::string("-")), "");
    EXPECT_EQ(SlotUnitsRecord::restorePending(*GameScene::getInstance()->myMatManager), 0)
        << "given back once";
}

}  // namespace

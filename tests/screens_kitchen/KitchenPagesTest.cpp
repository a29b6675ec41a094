// The kitchen's two pages and its way to the recipe book.

#include "KitchenScreenTest.h"
#include "kitchen/RecipeMenu.h"
#include "kitchen/SweetCreationList.h"

namespace {

class KitchenPagesTest : public KitchenScreenTest {};

TEST_F(KitchenPagesTest, TheCreatePageHostsTheSweetsListUntilTheKitchenIsLeft) {
    startGame();
    openKitchen();
    EXPECT_EQ(kitchen().myPage, 0);
    // The list is not made with the kitchen: it stays null until the create page is first opened.
    EXPECT_EQ(kitchen().getSweetCreationList(), nullptr);
    EXPECT_FALSE(kitchen().getLearnTab()->isEnabled()) << "the selected tab";

    ASSERT_TRUE(harness().tap(kitchen().getCreateTab()));
    harness().runFrames(1);
    EXPECT_EQ(kitchen().myPage, 1);
    ASSERT_NE(kitchen().getSweetCreationList(), nullptr);
    EXPECT_TRUE(kitchen().getSweetCreationList()->isEffectivelyVisible());
    EXPECT_FALSE(kitchen().getCookButton()->isEffectivelyVisible());
    EXPECT_FALSE(kitchen().getCreateTab()->isEnabled());
    EXPECT_TRUE(kitchen().getLearnTab()->isEnabled());

    leaveKitchen();
    // Leaving drops the list but keeps the page number, so the next show comes back on page 1 and
    // has to build a new list. Pointers to the old one must not be kept across this step.
    EXPECT_EQ(kitchen().getSweetCreationList(), nullptr);
    openKitchen();
    EXPECT_EQ(kitchen().myPage, 1);
    ASSERT_NE(kitchen().getSweetCreationList(), nullptr) << "made again on the next show";

    ASSERT_TRUE(harness().tap(kitchen().getLearnTab()));
    harness().runFrames(1);
    EXPECT_EQ(kitchen().myPage, 0);
    EXPECT_TRUE(kitchen().getCookButton()->isEffectivelyVisible());
    // Switching pages only hides the list, unlike leaving the kitchen; it is still there to be
    // asked for its visibility.
    EXPECT_FALSE(kitchen().getSweetCreationList()->isEffectivelyVisible());
}

TEST_F(KitchenPagesTest, ThePageTabsDismissTheFullWindowAlert) {
    startGame();
    openKitchen();
    scene().showCookAlertMsg();
    ASSERT_TRUE(scene().myDialogShowing);
    // One tap must do both things, close the alert and change the page, so the player need not tap
    // twice.
    ASSERT_TRUE(harness().tap(kitchen().getCreateTab()));
    harness().runFrames(1);
    EXPECT_FALSE(scene().myDialogShowing);
    EXPECT_EQ(kitchen().myPage, 1);
}

TEST_F(KitchenPagesTest, TheRecipeBookButtonOpensTheBookOverTheKitchen) {
    startGame();
    openKitchen();
    ASSERT_TRUE(harness().tap(kitchen().getRecipeBookButton()));
    harness().runFrames(1);
    ASSERT_NE(scene().getScreen(GameScene::MENU_RECIPE), nullptr);
    EXPECT_TRUE(scene().getScreen(GameScene::MENU_RECIPE)->isShown());
    EXPECT_TRUE(kitchen().isShown()) << "the kitchen stays beneath";
    // The kitchen stays shown under the book, so its cook button has to be disabled separately.
    EXPECT_FALSE(kitchen().getCookButton()->isEnabled());
    EXPECT_EQ(screens::ScreenHarness::countPlayed("playEffect", "sounds/S121-1108.mp3"), 1u);
}

}  // namespace

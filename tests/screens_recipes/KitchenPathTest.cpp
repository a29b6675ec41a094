// The two recipe screens reached as the player reaches them: the footer's recipe button opens
// the kitchen, its create page holds the sweets-creation list and its recipe-book button
// opens the recipe book over it.

#include <algorithm>
#include <string>

#include "engine/core/ScrollView.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "kitchen/CookMethodMenu.h"
#include "kitchen/KitchenMenu.h"
#include "kitchen/RecipeMenu.h"
#include "screens_recipes/RecipeScreens.h"
#include "support/PanelTouches.h"
#include "support/ScreenHarness.h"
#include "support/TutorialSteps.h"

namespace {

using namespace recipes;
using screens::ScreenHarness;

// The list's method buttons count from zero, while its getCurrentPage() runs one higher: button 2
// leads to page 3. The kitchen's mySweetPage holds the button's number, 2, so compare each with
// the right one.
constexpr int BAKE = 2;
constexpr int BROWNIE = 3;  // bake 6, 17, 41

// Fixture for tests that enter through the footer rather than by building a screen directly, so
// touch order between kitchen, list and book is the running game's own.
class KitchenPathTest : public screens::ScreenTest {
protected:
    // Everything is saved before launchGame(), so the game starts from these values. The brownie
    // is already made, sweet 2 is learned from a book but not made, and the stock covers exactly
    // one brownie. Passing false leaves tutorial flag 16 at 0, and the sweets-creation list then
    // opens under its tutorial.
    KitchenMenu& openKitchen(bool listTutorialSeen = true) {
        prepare("ja");
        DataManager& data = *DataManager::getInstance();
        data.saveData("KEY_TUTORIAL_FLAG_10", 1);
        data.saveData("KEY_TUTORIAL_FLAG_16", listTutorialSeen ? 1 : 0);
        saveMade(BROWNIE);
        saveRecipeStatus(2, 1);
        saveStock(6, 2);
        // The single unit of 17 is the limit: after one brownie it runs out, while 6 and 41 still
        // have some left.
        saveStock(17, 1);
        saveStock(41, 3);
        launchGame();
        EXPECT_TRUE(harness().tap(ScreenHarness::findVisibleByImage("1_Main/btn_recipe.png")));
        harness().runFrames(1);
        auto* kitchen = scene().screen<KitchenMenu>();
        EXPECT_NE(kitchen, nullptr);
        EXPECT_TRUE(kitchen != nullptr && kitchen->isShown());
        return *kitchen;
    }
};

TEST_F(KitchenPathTest, ALearnedSweetIsMadeFromTheCreatePage) {
    KitchenMenu& kitchen = openKitchen();
    ASSERT_TRUE(harness().tap(kitchen.getCreateTab()));
    harness().runFrames(1);
    SweetCreationList* list = kitchen.getSweetCreationList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(harness().tap(list->getMethodButton(BAKE)));
    harness().runFrames(1);
    // Sweet 2 has only its book status, so the brownie is the one row expected here.
    ASSERT_EQ(list->getRows().size(), 1u);
    const SweetCreationRow& row = list->getRows().front();
    EXPECT_EQ(row.mySweetID, BROWNIE);

    ASSERT_TRUE(harness().tap(row.myMakeButton));
    // One unit of each ingredient is spent: 2, 1 and 3 become 1, 0 and 2.
    EXPECT_EQ(stock(6), 1);
    EXPECT_EQ(stock(17), 0);
    EXPECT_EQ(stock(41), 2);
    ASSERT_EQ(sweetsOnSale(), 1);
    EXPECT_EQ(scene().myDessertManager->myDessertInStoreManager.front()->myID, BROWNIE);
    // Checked before another frame runs: the tap itself must swap the make button for the shortage
    // mark, or a second tap could land on a button with no stock behind it.
    EXPECT_FALSE(row.myMakeButton->isEffectivelyVisible()) << "the last chocolate went";
    EXPECT_TRUE(row.myShortageMark->isEffectivelyVisible());

    // The kitchen drives the list: the plate counts the window's room down.
    harness().runFrames(1);
    // One sweet now stands on sale, so a window with room for 20 reads 19. The frame before this
    // is needed because the label follows the kitchen's update, not the tap.
    EXPECT_EQ(list->getCapacityLabel()->getString(), "19");
    // The kitchen reopens the list on the method it was left on.
    EXPECT_EQ(kitchen.mySweetPage, BAKE);

    // The sweet stands in the shop window.
    ASSERT_TRUE(harness().tap(ScreenHarness::findVisibleByImage("1_Main/btn_sweets.png")));
    harness().runFrames(1);
    EXPECT_NE(ScreenHarness::findVisibleByImage("5_Sweets/sweets_003.png"), nullptr);
}

// Follows the first visit to the list: the tutorial takes the taps while myBusyFlag is set, and
// its last page clears the flag and saves that it was seen.
TEST_F(KitchenPathTest, TheListAnswersOnceItsFirstTutorialHasEnded) {
    KitchenMenu& kitchen = openKitchen(false);
    ASSERT_TRUE(harness().tap(kitchen.getCreateTab()));
    harness().runFrames(1);
    SweetCreationList* list = kitchen.getSweetCreationList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(screens::shownTutorialPage(), SweetCreationList::TUTORIAL);
    EXPECT_TRUE(list->myBusyFlag);
    // The list's three pages; a tap on a method button beneath turns a page instead.
    ASSERT_TRUE(harness().tap(list->getMethodButton(BAKE)));
    harness().runFrames(1);
    EXPECT_EQ(screens::shownTutorialPage(), SweetCreationList::TUTORIAL + 1);
    // The tap was aimed at the bake button, so an unchanged page proves that the tutorial
    // swallowed it.
    EXPECT_NE(list->getCurrentPage(), BAKE + 1);
    // One of the three pages has been turned already, so two taps remain: one to the third page
    // and one to end the tutorial.
    EXPECT_EQ(screens::tapThroughTutorial(harness()), 2);
    EXPECT_FALSE(list->myBusyFlag);
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_TUTORIAL_FLAG_16", 0), 1);
    // The same tap as before now reaches the button and opens page 3.
    ASSERT_TRUE(harness().tap(list->getMethodButton(BAKE)));
    harness().runFrames(1);
    EXPECT_EQ(list->getCurrentPage(), BAKE + 1);
    ASSERT_EQ(list->getRows().size(), 1u);
}

TEST_F(KitchenPathTest, TheRecipeBookOpensOverTheKitchenOnItsUnusedListAndReturns) {
    KitchenMenu& kitchen = openKitchen();
    ASSERT_TRUE(harness().tap(kitchen.getRecipeBookButton()));
    harness().runFrames(1);
    auto* book = scene().screen<RecipeMenu>();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->isShown());
    EXPECT_TRUE(kitchen.isShown()) << "the kitchen stays beneath";
    // From the kitchen the book starts on the unused list, without a tab being pressed.
    EXPECT_EQ(book->myListType, RecipeMenu::LIST_UNUSED);
    EXPECT_TRUE(book->myOpenedFromKitchen);
    // The kitchen stays shown under the book, so its cook button has to be disabled for that time;
    // closing the book enables it again.
    EXPECT_FALSE(kitchen.getCookButton()->isEnabled());
    EXPECT_TRUE(book->getScrollView()->isTouchEnabled());

    ASSERT_TRUE(harness().tap(book->getCloseButton()));
    harness().runFrames(1);
    EXPECT_FALSE(book->isShown());
    EXPECT_FALSE(book->myOpenedFromKitchen);
    EXPECT_FALSE(book->getScrollView()->isTouchEnabled());
    // The return has its own menu value, which tells it apart from entering the kitchen by the
    // footer.
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_KITCHEN_AFTER_RECIPE);
    EXPECT_TRUE(kitchen.isShown());
    EXPECT_TRUE(kitchen.getCookButton()->isEnabled());
}

// The book's selected tab once lay over the kitchen's create tab; pressing it switched the
// kitchen beneath to its create page, whose make buttons the next taps on the book pressed.
// Whatever of the book lies over the create tab now, a tap there leaves the kitchen alone.
TEST_F(KitchenPathTest, TheBooksSelectedTabDoesNotReachTheCreateTabBeneath) {
    KitchenMenu& kitchen = openKitchen();
    ASSERT_TRUE(harness().tap(kitchen.getRecipeBookButton()));
    harness().runFrames(1);
    auto* book = scene().screen<RecipeMenu>();
    ASSERT_NE(book, nullptr);
    ASSERT_FALSE(book->getUnusedRecipesButton()->isEnabled()) << "the selected tab";
    const engine::Rect tab = book->getUnusedRecipesButton()->getWorldBoundingBox();
    const engine::Rect create = kitchen.getCreateTab()->getWorldBoundingBox();
    // Centre of the area the two tabs share: on each axis the larger minimum and the smaller
    // maximum, averaged. Spans 10 to 50 and 30 to 90 share 30 to 50, centre 40. If the tabs do not
    // overlap, this is the middle of the gap between them.
    const engine::Vec2 both(
        (std::max(tab.getMinX(), create.getMinX()) + std::min(tab.getMaxX(), create.getMaxX())) / 2,
        (std::max(tab.getMinY(), create.getMinY()) + std::min(tab.getMaxY(), create.getMaxY())) /
            2);
    for (const engine::Vec2& at : {both, ScreenHarness::centreOf(kitchen.getCreateTab()),
                                   ScreenHarness::centreOf(book->getUnusedRecipesButton())}) {
        harness().tapAt(at);
        harness().runFrames(1);
        // Page 0 and a missing list together show that the create page was not opened by the tap.
        EXPECT_EQ(kitchen.myPage, 0) << at.x << "," << at.y;
        EXPECT_EQ(kitchen.getSweetCreationList(), nullptr);
    }
}

TEST_F(KitchenPathTest, NothingBeneathTheRecipeBookReactsToATap) {
    KitchenMenu& kitchen = openKitchen();
    ASSERT_TRUE(harness().tap(kitchen.getRecipeBookButton()));
    harness().runFrames(1);
    auto* book = scene().screen<RecipeMenu>();
    ASSERT_NE(book, nullptr);
    // Taken after the book has opened, so the sound of the opening tap is not counted as a
    // reaction.
    const size_t sounds = ScreenHarness::playedPaths("playEffect").size();
    const int taps = screens::tapAroundPanelInGame(harness(), book);
    // Guards against an empty pass: with few or no taps made, the checks below would hold without
    // proving anything.
    EXPECT_GT(taps, 200);
    EXPECT_TRUE(book->isShown());
    EXPECT_EQ(kitchen.myPage, 0);
    EXPECT_EQ(kitchen.getSweetCreationList(), nullptr);
    EXPECT_EQ(kitchen.getIngredientsList(), nullptr);
    EXPECT_FALSE(kitchen.getCookMethodMenu()->isShown());
    EXPECT_EQ(ScreenHarness::playedPaths("playEffect").size(), sounds) << "a button reacted";
    EXPECT_EQ(sweetsOnSale(), 0);
    // The starting stock, 2 + 1 + 3, is untouched, so nothing was cooked.
    EXPECT_EQ(stock(6) + stock(17) + stock(41), 6);
}

}  // namespace

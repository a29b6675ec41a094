// The farm's inventory list: the grid by category, the marks of the visit, the details, the
// arrows and closing.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "FarmTest.h"
#include "engine/core/ScrollView.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "support/PanelTouches.h"
#include "town/FoodListInFarm.h"

namespace farmtest {
namespace {

// The fixture adds three ways into the open list to the farm's own helpers. The tests start the
// game with openFarm, open the list through the farm's button as a player would, and then read the
// panel's state directly.
class InventoryList : public FarmTest {
protected:
    // The tap's result only says that the button took the touch; the farm may still refuse to
    // open. The pointer is therefore null after a refusal, and callers assert on it before use.
    FoodListInFarm* openList() {
        EXPECT_TRUE(harness().tap(farm()->getInventoryButton()));
        harness().runFrames(1);
        return farm()->getFoodList();
    }
    // Each cell of the grid carries its ingredient's ID as its tag. An ingredient without a cell
    // gives null.
    static engine::MenuItem* itemOf(FoodListInFarm* list, int matID) {
        for (engine::MenuItem* item : list->getItems()) {
            if (item->getTag() == matID) {
                return item;
            }
        }
        return nullptr;
    }
    // The index counts from 0 while getCurrentPage counts from 1, so pressing tab 3 shows page 4.
    // The frame is needed because the list acts on the press in its next update.
    void pressTab(FoodListInFarm* list, int index) {
        EXPECT_TRUE(harness().tap(list->getTabButton(index)));
        harness().runFrames(1);
    }
    // Stock for the given ingredients before launch.
    void stockBeforeLaunch(std::initializer_list<int> ids, int units) {
        // The units go into the save data, not into the running game, so this belongs between
        // prepareGame and openFarm. Called later, it would leave the stock already loaded as it
        // was.
        for (int id : ids) {
            harness().data().saveData("KEY_ITEM_IN_INVENTORY_" + std::to_string(id), units);
        }
    }
};

// The list lies over the farm: taps anywhere beside its own buttons move no picture and
// harvest nothing, even over a ready plot.
TEST_F(InventoryList, NothingOfTheFarmBeneathReactsToATap) {
    openFarm();
    harness().runFrames(1);
    FoodListInFarm* list = openList();
    ASSERT_NE(list, nullptr);
    // Position, stock and sound count are taken with the list already open, so the opening tap and
    // its own sound don't count as a change.
    const engine::Vec2 picture = farm()->getFarmPicture()->getPosition();
    const int before = totalStock();
    const size_t sounds = screens::ScreenHarness::playedPaths("playEffect").size();
    const int taps = screens::tapAroundPanelInGame(harness(), list);
    harness().drag({320, 600}, {100, 500});
    // Guards against an empty pass: if the helper found hardly any free spot to tap, the checks
    // below would hold without proving anything.
    EXPECT_GT(taps, 200);
    EXPECT_EQ(farm()->getFoodList(), list);
    EXPECT_EQ(farm()->getFarmPicture()->getPosition(), picture);
    EXPECT_EQ(totalStock(), before);
    // A plot that took one of the taps would have been harvested and would no longer be ready, so
    // the first plot of each area is looked at.
    for (int area = 0; area < FarmTables::AREA_COUNT; ++area) {
        EXPECT_EQ(status(area, 0), FarmTables::PLOT_READY) << area;
    }
    EXPECT_EQ(screens::ScreenHarness::playedPaths("playEffect").size(), sounds);
}

// The wheel moves the picture by the wheel's step (sideways with a sideways wheel), kept in
// the picture's range, harvesting nothing; while the list is open it moves nothing.
TEST_F(InventoryList, TheWheelMovesTheFarmPictureWithinItsRangeUntilTheListOpens) {
    openFarm();
    harness().runFrames(1);
    engine::Sprite* picture = farm()->getFarmPicture();
    const engine::Vec2 start = picture->getPosition();
    // The x at which the picture's right edge meets the right edge of the 640-wide screen. A
    // picture 1000 wide would stop at 640 - 1000 = -360; the other end of the range is 0.
    const float leftmost = 640.0f - picture->getContentSize().width;
    const int before = totalStock();
    const engine::Vec2 pointer(320.0f, 600.0f);
    const float step = engine::ScrollView::WHEEL_STEP;
    EXPECT_TRUE(harness().session().scroll(pointer, {1.0f, 0.0f}));
    // A positive step moves the picture left, so x falls by one step. The max covers a start
    // closer to the left limit than one step.
    EXPECT_FLOAT_EQ(picture->getPosition().x, std::max(leftmost, start.x - step));
    EXPECT_FLOAT_EQ(picture->getPosition().y, start.y);
    // A hundred steps overshoot the range in either direction, so the position must come out
    // exactly at the limit.
    harness().session().scroll(pointer, {-100.0f, 0.0f});
    EXPECT_FLOAT_EQ(picture->getPosition().x, 0.0f) << "the left end";
    harness().session().scroll(pointer, {100.0f, 0.0f});
    EXPECT_FLOAT_EQ(picture->getPosition().x, leftmost) << "the right end";
    // A frame passes before the stock is compared, so that a harvest started by the scrolling
    // would have shown.
    harness().runFrames(1);
    EXPECT_EQ(totalStock(), before);

    FoodListInFarm* list = openList();
    ASSERT_NE(list, nullptr);
    const engine::Vec2 kept = picture->getPosition();
    // The scroll still reports true because the open list takes it. The unchanged position shows
    // that it wasn't passed on to the farm.
    EXPECT_TRUE(harness().session().scroll(pointer, {-3.0f, 0.0f})) << "the list keeps it";
    EXPECT_EQ(picture->getPosition(), kept);
}

// An ingredient new to stock shows the new-item mark; one already stocked shows its gained
// units in the mark font.
TEST_F(InventoryList, MarksWhatTheVisitBrought) {
    prepareGame();
    // Three eggs are saved before the launch, which makes them an ingredient already in stock;
    // flour is left at none and so counts as new.
    stockBeforeLaunch({41}, 3);
    openFarm();
    harness().runFrames(1);
    tapObject(12);  // 20 flour, none before
    tapObject(0);   // 20 eggs onto 3
    FoodListInFarm* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCurrentPage(), 1) << "flour first";
    engine::MenuItem* flour = itemOf(list, 6);
    ASSERT_NE(flour, nullptr);
    // The two marks exclude each other: a new ingredient has the new-item mark and no count, one
    // already stocked has the count and no new-item mark.
    EXPECT_NE(flour->getChildByTag(FoodListInFarm::NEW_MARK_TAG), nullptr);
    EXPECT_EQ(flour->getChildByTag(FoodListInFarm::ADDED_MARK_TAG), nullptr);

    pressTab(list, 1);
    engine::MenuItem* eggs = itemOf(list, 41);
    ASSERT_NE(eggs, nullptr);
    EXPECT_EQ(eggs->getChildByTag(FoodListInFarm::NEW_MARK_TAG), nullptr);
    auto* gained =
        dynamic_cast<engine::LabelAtlas*>(eggs->getChildByTag(FoodListInFarm::ADDED_MARK_TAG));
    ASSERT_NE(gained, nullptr);
    // Only the units gained in this visit are counted, 20, not the total of 23. The slash is part
    // of the label's string.
    EXPECT_EQ(gained->getString(), "/20");
    // The total is 3 saved and 20 harvested. The search starts at the eggs' cell, so a 23
    // elsewhere on the screen can't satisfy it.
    EXPECT_NE(screens::ScreenHarness::findNode(
                  [](engine::Node* n) {
                      auto* label = dynamic_cast<engine::LabelAtlas*>(n);
                      return label && label->getString() == "23";
                  },
                  eggs),
              nullptr)
        << "the stock label";
}

TEST_F(InventoryList, LeavingAndReturningClearsTheVisitsMarks) {
    openFarm();
    harness().runFrames(1);
    tapObject(12);
    // Checked before leaving, since the cleared flag below would mean nothing if the harvest had
    // never set it.
    ASSERT_TRUE(mats().getMatByID(6)->myNewFlag);
    leaveFarm();
    EXPECT_TRUE(farm()->myInventory.empty());
    EXPECT_FALSE(mats().getMatByID(6)->myNewFlag);
    EXPECT_EQ(mats().getMatByID(6)->myAddedNum, 0);
    showFarm();
    FoodListInFarm* list = openList();
    engine::MenuItem* flour = itemOf(list, 6);
    // Leaving clears the marks but not the stock, so the flour's cell must still be there, now
    // without either mark.
    ASSERT_NE(flour, nullptr) << "still in stock";
    EXPECT_EQ(flour->getChildByTag(FoodListInFarm::NEW_MARK_TAG), nullptr);
    EXPECT_EQ(flour->getChildByTag(FoodListInFarm::ADDED_MARK_TAG), nullptr);
}

// The window is 512 high on the 1136 screen and 336 on the 960 one; the 176 lost by the screen are
// all taken from the window. Rows are 170 high, so ten items make four rows and 680 of content.
// The lower arrow is expected just where the content is higher than the window.
struct GridCase {
    const char* name;
    int height;       // of the screen
    int items;        // flour ingredients in stock
    float view;       // the grid's window
    float content;    // its content height
    bool lowerArrow;  // at the top of the list
};

// Lets GoogleTest print a case by its name in a failure, instead of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const GridCase& c) {
    return out << c.name;
}

class Grid : public InventoryList, public ::testing::WithParamInterface<GridCase> {};

TEST_P(Grid, LaysOutThreeColumnsFromTheTop) {
    const GridCase& c = GetParam();
    prepareGame(true, c.height);
    // The IDs are in rising order, which is also the order expected in the grid. A case uses the
    // first c.items of them, so items may not exceed the array's eleven.
    const int flour[] = {2, 6, 12, 18, 24, 31, 37, 44, 50, 56, 62};
    for (int k = 0; k < c.items; ++k) {
        harness().data().saveData("KEY_ITEM_IN_INVENTORY_" + std::to_string(flour[k]), 4);
    }
    openFarm();
    FoodListInFarm* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(static_cast<int>(list->getItems().size()), c.items);
    EXPECT_FLOAT_EQ(list->getViewHeight(), c.view);
    EXPECT_FLOAT_EQ(list->getContentHeight(), c.content);
    for (int k = 0; k < c.items; ++k) {
        const engine::MenuItem* item = list->getItems()[static_cast<size_t>(k)];
        EXPECT_EQ(item->getTag(), flour[k]);
        // The columns lie at x 140, 320 and 500. Item 4 is in column 1 of row 1: x is 180 + 140 =
        // 320, and its centre is one row, 170, below that of the first row.
        EXPECT_FLOAT_EQ(item->getPositionX(), static_cast<float>(k % 3) * 180.0f + 140.0f) << k;
        EXPECT_FLOAT_EQ(item->getPositionY(), c.view - item->getContentSize().height / 2 -
                                                  static_cast<float>(k / 3) * 170.0f)
            << k;
    }
    EXPECT_EQ(list->getDownArrow()->isVisible(), c.lowerArrow);
    EXPECT_FALSE(list->getUpArrow()->isVisible()) << "the top is shown";
    // The grid's window ends under the details hint, which its first row would cover.
    const engine::Sprite* hint = list->getHintSprite();
    // The hint and the window have different origins, so both edges are turned into world
    // coordinates before they are compared.
    const float hintBottom = hint->convertToWorldSpace(engine::Vec2(0, 0)).y;
    const float windowTop = list->getScrollView()->convertToWorldSpace(engine::Vec2(0, c.view)).y;
    EXPECT_LE(windowTop, hintBottom);
    EXPECT_GT(windowTop, hintBottom - 10.0f) << "the window keeps the room up to the hint";
}

// Seven items make three rows, 510 high: they fit the window of 512 but not the one of 336, so the
// same stock has no arrow on the tall screen and one on the short. Three items on the short screen
// keep a content of 170, less than the window.
INSTANTIATE_TEST_SUITE_P(Sizes, Grid,
                         ::testing::Values(GridCase{"Empty", 1136, 0, 512, 512, false},
                                           GridCase{"SevenItems", 1136, 7, 512, 512, false},
                                           GridCase{"TenItems", 1136, 10, 512, 680, true},
                                           GridCase{"SevenItemsShort", 960, 7, 336, 510, true},
                                           GridCase{"ThreeItemsShort", 960, 3, 336, 170, false}),
                         CaseName());

TEST_F(InventoryList, ScrollingToTheBottomSwapsTheArrows) {
    prepareGame();
    // Ten items fill four rows, 680 high, more than the window, so there is something to scroll.
    stockBeforeLaunch({2, 6, 12, 18, 24, 31, 37, 44, 50, 56}, 4);
    openFarm();
    FoodListInFarm* list = openList();
    ASSERT_TRUE(list->getDownArrow()->isVisible());
    // The finger moves up by 300, which pulls the lower rows into view. The second after it lets
    // the scrolling come to rest before the offset is read; an offset of 0 is the bottom of the
    // content.
    harness().drag({320, 400}, {320, 700}, 10);
    harness().runSeconds(1.0);
    EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y, 0.0f);
    EXPECT_FALSE(list->getDownArrow()->isVisible());
    EXPECT_TRUE(list->getUpArrow()->isVisible());
}

// A detail tap opens the ingredient's details over a hidden grid; pressing a tab meanwhile
// closes them on the next frame and shows the tab's grid.
TEST_F(InventoryList, DetailsOpenAndATabClosesThem) {
    openFarm();
    harness().runFrames(1);
    tapObject(12);
    tapObject(0);
    FoodListInFarm* list = openList();
    ASSERT_TRUE(harness().tap(itemOf(list, 6)));
    harness().runFrames(1);
    EXPECT_TRUE(list->myDetailsFlag);
    EXPECT_TRUE(list->myDetailsLockFlag);
    // The details take the grid's place, so the arrows must go with it, whatever the scroll
    // position would call for.
    EXPECT_FALSE(list->getScrollView()->isVisible());
    EXPECT_FALSE(list->getUpArrow()->isVisible());
    EXPECT_FALSE(list->getDownArrow()->isVisible());
    EXPECT_NE(screens::ScreenHarness::findVisibleByImage("mat_06.png"), nullptr);

    pressTab(list, 1);
    EXPECT_FALSE(list->myDetailsFlag);
    EXPECT_EQ(list->getCurrentPage(), 2);
    // The tab shows another page, so the scroll view is asked for anew and checked for null rather
    // than kept from before the press.
    ASSERT_NE(list->getScrollView(), nullptr);
    EXPECT_TRUE(list->getScrollView()->isVisible());
    EXPECT_NE(itemOf(list, 41), nullptr);
    EXPECT_EQ(screens::ScreenHarness::findVisibleByImage("mat_06.png"), nullptr);
    // The lock is only expected to be gone one frame after the details have closed.
    harness().runFrames(1);
    EXPECT_FALSE(list->myDetailsLockFlag) << "details may open again";
}

TEST_F(InventoryList, TheBackButtonReturnsToTheGrid) {
    openFarm();
    harness().runFrames(1);
    tapObject(12);
    FoodListInFarm* list = openList();
    ASSERT_TRUE(harness().tap(itemOf(list, 6)));
    harness().runFrames(1);
    ASSERT_TRUE(harness().tap(list->getBackButton()));
    harness().runFrames(2);
    EXPECT_FALSE(list->myDetailsFlag);
    EXPECT_TRUE(list->getScrollView()->isVisible());
    // A grid that is visible but still has its touches switched off would look right and not
    // scroll, so both are checked.
    EXPECT_TRUE(list->getScrollView()->isTouchEnabled());
}

// Closing: the farm removes the panel on its next frame, shows the web ad again and opens to
// the category last shown next time.
TEST_F(InventoryList, ClosingRemovesThePanelAndKeepsItsPage) {
    prepareGame();
    // Ingredient 7 belongs to the fourth category, so the page reopened below has a cell to find.
    stockBeforeLaunch({7}, 2);
    openFarm();
    FoodListInFarm* list = openList();
    EXPECT_TRUE(farm()->myListShownFlag);
    EXPECT_TRUE(harness().host().wasCalled("hideWebViewAds"));
    pressTab(list, 3);
    // The calls recorded so far are dropped, so that showWebViewAds can only come from the
    // closing.
    harness().host().clearCalls();
    ASSERT_TRUE(harness().tap(list->getCloseButton()));
    harness().runFrames(1);
    EXPECT_EQ(farm()->getFoodList(), nullptr);
    EXPECT_FALSE(farm()->myListShownFlag);
    EXPECT_TRUE(harness().host().wasCalled("showWebViewAds"));
    // The farm itself keeps the page number, since the panel that showed it is gone by now.
    EXPECT_EQ(farm()->myListPage, 4);
    list = openList();
    EXPECT_EQ(list->getCurrentPage(), 4);
    EXPECT_NE(itemOf(list, 7), nullptr);
}

TEST_F(InventoryList, WhileOpenTheFarmHarvestsNothing) {
    openFarm();
    harness().runFrames(1);
    // The plot is brought into view first; once the list is open, the farm's picture can't be
    // moved any more.
    bringIntoView(12);
    openList();
    // The tap goes to a point on the screen, not to a node, so whatever lies on top there receives
    // it, as with a player's finger.
    harness().tapAt(objectCentre(12));
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_READY);
}

TEST_F(InventoryList, LeavingTheFarmClosesIt) {
    openFarm();
    openList();
    leaveFarm();
    EXPECT_EQ(farm()->getFoodList(), nullptr);
    EXPECT_FALSE(farm()->myListShownFlag);
    // The farm's pointer being null doesn't prove that the panel left the screen, so the whole
    // running scene is searched as well.
    EXPECT_EQ(screens::ScreenHarness::findNode(
                  [](engine::Node* n) { return dynamic_cast<FoodListInFarm*>(n) != nullptr; }),
              nullptr);
}

TEST_F(InventoryList, IsRefusedDuringTheTutorialAndModalMessages) {
    openFarm();
    farm()->myTutorialFlag = true;
    // The button does take the touch, hence true; the refusal shows only in the missing list. Each
    // flag is lowered before the next is raised, so each one is tested alone.
    EXPECT_TRUE(harness().tap(farm()->getInventoryButton()));
    EXPECT_EQ(farm()->getFoodList(), nullptr);
    farm()->myTutorialFlag = false;
    GameScene::getInstance()->myDialogShowing = true;
    EXPECT_TRUE(harness().tap(farm()->getInventoryButton()));
    EXPECT_EQ(farm()->getFoodList(), nullptr);
    GameScene::getInstance()->myDialogShowing = false;
    // With both flags down the same tap opens the list, which shows that the flags caused the
    // refusals.
    EXPECT_NE(openList(), nullptr);
}

}  // namespace
}  // namespace farmtest

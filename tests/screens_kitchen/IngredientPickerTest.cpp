// The kitchen's ingredient picker and the panel it is built on: the grid's geometry, the
// visible-band rule, picking and giving back units, tabs, and the panel's details view.

#include <cmath>

#include "KitchenScreenTest.h"
#include "engine/core/ScrollView.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "kitchen/ScrollMenu.h"

namespace {

using Harness = screens::ScreenHarness;

// The first `count` ingredient IDs of a category, in ID order.
std::vector<int> idsOfCategory(int category, int count) {
    // The scan runs upward from ID 1 and stops once `count` IDs are found. A category with fewer
    // ingredients gives a shorter list, so callers that index into the result check its size first
    // or ask for very few.
    std::vector<int> ids;
    for (int id = 1; id <= MatManager::MAX_MATS && static_cast<int>(ids.size()) < count; ++id) {
        if (GameScene::getInstance()->myMatManager->getMatByID(id)->myFarmCategory == category) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The dynamic_cast gives null both for a missing child and for a child of another type. Either
// case returns "(none)", which matches no two-digit count, so a comparison fails with a readable
// text instead of crashing. The cell itself must not be null.
std::string stockLabelOf(engine::MenuItem* cell) {
    auto* label =
        dynamic_cast<engine::LabelAtlas*>(cell->getChildByTag(IngredientsList::STOCK_LABEL_TAG));
    return label ? label->getString() : std::string("(none)");
}

// Fruit: the category with the most ingredients.
constexpr int FRUIT = 4;

// One screen height with the grid it should produce. Rows are 170 high and hold three cells, and
// the content is never lower than the view: 12 fruits make 4 rows, 680, while 3 fruits make 170,
// which is raised to the view's 339 or 515.
struct GridCase {
    int myScreenHeight;
    int myIngredients;  // in stock, all fruit
    float myViewHeight;
    float myContentHeight;
};

class GridGeometryTest : public KitchenScreenTest,
                         public ::testing::WithParamInterface<GridCase> {};

// Each ingredient gets a single unit before the picker opens, so each has exactly one cell, and
// the order of `ids` is also the expected order of the cells in the grid.
TEST_P(GridGeometryTest, CellsStandInThreeColumnsFromTheTopOfTheContent) {
    const GridCase& c = GetParam();
    startGame("ja", 640, c.myScreenHeight);
    const std::vector<int> ids = idsOfCategory(FRUIT, c.myIngredients);
    ASSERT_EQ(static_cast<int>(ids.size()), c.myIngredients);
    for (int id : ids) {
        giveStock(id, 1);
    }
    openKitchen();
    openPicker();
    showTab(FRUIT);
    IngredientsList* list = picker();
    EXPECT_FLOAT_EQ(list->getViewHeight(), c.myViewHeight);
    EXPECT_FLOAT_EQ(list->getContentHeight(), c.myContentHeight);
    // View minus content is the offset that shows the top of the list. With 12 fruits it is 515 -
    // 680 = -165; when the content just fills the view it is 0.
    EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y,
                    c.myViewHeight - c.myContentHeight);
    EXPECT_FLOAT_EQ(list->getScrollView()->getPositionY(),
                    c.myScreenHeight <= 960 ? 328.0f : 313.0f);
    // The grid's window ends below the three slots, which hang from the frame's top.
    const float gridTop = list->getScrollView()->getPositionY() + c.myViewHeight;
    // Scroll position plus view height gives the window's top edge: 328 + 339 = 667 on the 960
    // screen, 313 + 515 = 828 on the 1136 one. No slot may reach below that edge, or cells and
    // slots would overlap.
    for (int k = 0; k < FoodList::SLOT_COUNT; ++k) {
        EXPECT_LE(gridTop, list->getSlotButton(k)->getWorldBoundingBox().getMinY()) << k;
    }
    for (size_t n = 0; n < ids.size(); ++n) {
        const std::vector<engine::MenuItem*> cells = list->cellsOf(ids[n]);
        ASSERT_EQ(cells.size(), 1u);
        const float cellHeight = cells[0]->getContentSize().height;
        // The remainder picks the column and the quotient the row. For n = 4 that is column 1, x =
        // 320, and row 1, one step of 170 below the first row.
        EXPECT_FLOAT_EQ(cells[0]->getPositionX(), 140.0f + static_cast<float>(n % 3) * 180.0f);
        EXPECT_FLOAT_EQ(cells[0]->getPositionY(),
                        c.myViewHeight - cellHeight / 2 - static_cast<float>(n / 3) * 170.0f);
        EXPECT_EQ(stockLabelOf(cells[0]), "01");
    }
    // More rows than the view shows: only the lower arrow, at the top of the list.
    const bool moreBelow = c.myContentHeight > c.myViewHeight;
    // The 960 screen with 6 fruits is the tight case: 340 against 339 is a single unit of
    // overflow, and that is already enough for the arrow.
    EXPECT_EQ(list->getDownArrow()->isVisible(), moreBelow);
    EXPECT_FALSE(list->getUpArrow()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Screens, GridGeometryTest,
                         ::testing::Values(GridCase{960, 6, 339.0f, 340.0f},
                                           GridCase{960, 3, 339.0f, 339.0f},
                                           GridCase{1136, 3, 515.0f, 515.0f},
                                           GridCase{1136, 12, 515.0f, 680.0f}));

class IngredientPickerTest : public KitchenScreenTest {};

TEST_F(IngredientPickerTest, ACellOutsideTheVisibleBandIsIgnoredUntilScrolledIn) {
    startGame();
    const std::vector<int> ids = idsOfCategory(FRUIT, 12);
    ASSERT_EQ(ids.size(), 12u);
    for (int id : ids) {
        giveStock(id, 1);
    }
    openKitchen();
    openPicker();
    showTab(FRUIT);
    IngredientsList* list = picker();
    // The tenth cell (row 4) lies below the view at first.
    engine::MenuItem* hidden = list->cellsOf(ids[9]).front();
    // The result of this tap is deliberately not asserted, since what counts is that neither the
    // slots nor the stock change. On this 1136 screen the row starts 3 * 170 = 510 below the top
    // of a 515 high view, so its centre is outside.
    harness().tap(hidden);
    harness().runFrames(1);
    EXPECT_EQ(list->mySelectedMatID, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(stock(ids[9]), 1);

    // The drag covers 300, more than the 680 - 515 = 165 that is hidden, so the list must stop at
    // its lower end, offset 0. The half second afterwards gives the scrolling time to settle
    // before the offset is read.
    harness().drag({320.0f, 450.0f}, {320.0f, 750.0f}, 10);
    harness().runSeconds(0.5);
    EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y, 0.0f);
    EXPECT_TRUE(list->getUpArrow()->isVisible());
    EXPECT_FALSE(list->getDownArrow()->isVisible());
    EXPECT_EQ(list->mySelectedMatID, (std::array<int, 3>{0, 0, 0})) << "a drag picks nothing";
    // The fruit tab is already open, so pick() does not switch tabs and the list stays scrolled
    // down; the same cell that ignored the tap above now accepts it.
    pick(ids[9]);
    EXPECT_EQ(list->mySelectedMatID, (std::array<int, 3>{ids[9], 0, 0}));
    EXPECT_EQ(stock(ids[9]), 0);
}

TEST_F(IngredientPickerTest, PickingTakesOneUnitEachUntilTheStockOrTheSlotsRunOut) {
    startGame();
    const std::vector<int> ids = idsOfCategory(1, 2);
    giveStock(ids[0], 1);
    giveStock(ids[1], 5);
    openKitchen();
    openPicker();
    IngredientsList* list = picker();
    // pick() opens the ingredient's tab by itself and checks after each tap that stock plus slots
    // still add up, so picks that should take nothing are checked for lost units too.
    pick(ids[0]);
    EXPECT_EQ(stockLabelOf(list->cellsOf(ids[0]).front()), "00") << "the cell stays";
    pick(ids[0]);
    EXPECT_EQ(list->mySelectedMatID, (std::array<int, 3>{ids[0], 0, 0}));
    // Three taps meet two free slots. The first two bring the stock from 5 to 3, and the third
    // must leave it there.
    pick(ids[1]);
    pick(ids[1]);
    pick(ids[1]);
    EXPECT_EQ(list->mySelectedMatID, (std::array<int, 3>{ids[0], ids[1], ids[1]}));
    EXPECT_EQ(stock(ids[1]), 3) << "full slots take nothing";
    EXPECT_EQ(stockLabelOf(list->cellsOf(ids[1]).front()), "03");

    // Giving the middle slot back empties only it; the next pick fills it again.
    ASSERT_TRUE(harness().tap(list->getSlotButton(1)));
    harness().runFrames(1);
    expectUnitsAccounted("giving a slot back");
    // The slots are not closed up: the unit in the third slot stays where it is, and the returned
    // one raises the stock from 3 to 4.
    EXPECT_EQ(list->mySelectedMatID, (std::array<int, 3>{ids[0], 0, ids[1]}));
    EXPECT_EQ(stockLabelOf(list->cellsOf(ids[1]).front()), "04");
    EXPECT_EQ(Harness::imageOf(list->getSlotPicture(1)), "2_Recipe/foodselect_question.png");
    pick(ids[1]);
    EXPECT_EQ(list->mySelectedMatID, (std::array<int, 3>{ids[0], ids[1], ids[1]}));
    EXPECT_EQ(Harness::imageOf(list->getSlotPicture(1)),
              mats().getMatByID(ids[1])->getObjectFrameName());

    // Confirming closes the picker, so `list` must not be used after this line. The units move on
    // to the kitchen's slots and stay deducted from the stock.
    confirmPicker();
    EXPECT_EQ(kitchen().mySlotMatID, (std::array<int, 3>{ids[0], ids[1], ids[1]}));
    EXPECT_EQ(stock(ids[0]), 0);
    EXPECT_EQ(stock(ids[1]), 3);
}

TEST_F(IngredientPickerTest, AnIngredientWhoseLastUnitSitsInASlotIsListedAgainWhenGivenBack) {
    startGame();
    const int id = idsOfCategory(2, 1).front();
    giveStock(id, 1);
    openKitchen();
    // This opens the picker, picks and confirms, so the only unit ends up in the kitchen's slot
    // and the next picker is built while the stock is 0.
    putInSlots({id});
    ASSERT_EQ(stock(id), 0);

    openPicker();
    IngredientsList* list = picker();
    showTab(2);
    EXPECT_TRUE(list->cellsOf(id).empty());
    EXPECT_EQ(list->mySelectedMatID[0], id) << "preloaded with the kitchen's slots";
    ASSERT_TRUE(harness().tap(list->getSlotButton(0)));
    harness().runFrames(1);
    // The grid had no cell to update here, so giving the unit back has to add one. Exactly one is
    // expected, which also catches a duplicate.
    ASSERT_EQ(list->cellsOf(id).size(), 1u);
    EXPECT_EQ(stockLabelOf(list->cellsOf(id).front()), "01");
    expectUnitsAccounted("giving the last unit back");
    pick(id);
    EXPECT_EQ(list->mySelectedMatID[0], id);
}

// Unlike the test before, the unit is picked and returned within one picker session, so the
// missing cell comes from changing tabs and not from reopening.
TEST_F(IngredientPickerTest, ARunOutIngredientGivenBackOnItsOwnTabIsListedAgain) {
    startGame();
    const int id = idsOfCategory(3, 1).front();
    giveStock(id, 1);
    openKitchen();
    openPicker();
    pick(id);
    IngredientsList* list = picker();
    // Another tab and back: the tab is rebuilt without the ingredient that ran out.
    showTab(1);
    showTab(3);
    EXPECT_TRUE(list->cellsOf(id).empty());
    ASSERT_TRUE(harness().tap(list->getSlotButton(0)));
    harness().runFrames(1);
    ASSERT_EQ(list->cellsOf(id).size(), 1u);
    EXPECT_EQ(stockLabelOf(list->cellsOf(id).front()), "01");
}

// Tab indexes count from 0 and categories from 1, so tab 2 shows category 3.
struct TabCase {
    int myTabIndex;
    int myCategory;
};

class PickerTabTest : public KitchenScreenTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(PickerTabTest, ATabListsOnlyItsCategoryAndIsRememberedByTheKitchen) {
    startGame();
    // Every category gets two stocked ingredients, so a grid that ignored the category would hold
    // ten cells instead of two.
    for (int category = 1; category <= 5; ++category) {
        for (int id : idsOfCategory(category, 2)) {
            giveStock(id, 1);
        }
    }
    openKitchen();
    openPicker();
    IngredientsList* list = picker();
    // A fresh game opens the picker on tab 0, whose button is then disabled as the selected one,
    // so there is nothing to tap in that case.
    if (GetParam().myTabIndex != 0) {
        ASSERT_TRUE(harness().tap(list->getTabButton(GetParam().myTabIndex)));
        harness().runFrames(1);
    }
    EXPECT_EQ(list->getCurrentPage(), GetParam().myCategory);
    EXPECT_FALSE(list->getTabButton(GetParam().myTabIndex)->isEnabled());
    const std::vector<int> listed = idsOfCategory(GetParam().myCategory, 2);
    // The total rules out cells of other categories; the loop below then confirms that each
    // expected ingredient has its own cell.
    EXPECT_EQ(list->getGridMenu()->getChildrenCount(), listed.size());
    for (int id : listed) {
        EXPECT_EQ(list->cellsOf(id).size(), 1u) << id;
    }
    confirmPicker();
    EXPECT_EQ(kitchen().myIngredientPage, GetParam().myCategory);
    openPicker();
    EXPECT_EQ(picker()->getCurrentPage(), GetParam().myCategory) << "opens on the last tab";
}

INSTANTIATE_TEST_SUITE_P(Tabs, PickerTabTest,
                         ::testing::Values(TabCase{0, 1}, TabCase{2, 3}, TabCase{3, 4},
                                           TabCase{4, 5}));

class FoodListTest : public KitchenScreenTest {};

TEST_F(FoodListTest, TheSelectedButtonOfTheShownRowIsTheOnlyDisabledOne) {
    startGame();
    FoodList* panel = FoodList::create(GameScene::getInstance()->getContext());
    scene().addChild(panel);
    for (int type : {FoodList::BUTTON_TYPE_TABS, FoodList::BUTTON_TYPE_METHODS}) {
        panel->showBtnType(type);
        // Index -1 matches no button, so the whole row must be enabled then. The same holds for an
        // index of TAB_COUNT or more.
        for (int index = -1; index <= 5; ++index) {
            panel->changeListButton(index);
            for (int i = 0; i < FoodList::TAB_COUNT; ++i) {
                engine::MenuItemImage* button = type == FoodList::BUTTON_TYPE_TABS
                                                    ? panel->getTabButton(i)
                                                    : panel->getMethodButton(i);
                EXPECT_EQ(button->isEnabled(), i != index)
                    << "type " << type << " index " << index << " button " << i;
                EXPECT_TRUE(button->isVisible());
                EXPECT_FALSE((type == FoodList::BUTTON_TYPE_TABS ? panel->getMethodButton(i)
                                                                 : panel->getTabButton(i))
                                 ->isVisible());
            }
        }
    }
    panel->removeFromParent();
}

TEST_F(FoodListTest, TheDetailsViewShowsTheIngredientAndItsBackButtonRaisesTheFlag) {
    startGame();
    FoodList* panel = FoodList::create(GameScene::getInstance()->getContext());
    panel->setPos(320.0f, 250.0f);
    // The back button is tapped through the harness further down, so the panel needs a place on
    // the screen and a high order among the scene's children.
    scene().addChild(panel, 20000);
    const Mat* mat = mats().getMatByID(7);
    panel->showIngrediantDetails(7);
    EXPECT_TRUE(panel->myDetailsFlag);
    EXPECT_FALSE(panel->myBackFlag);
    EXPECT_NE(Harness::findLabelWithText(mat->myName, panel), nullptr);
    EXPECT_NE(Harness::findLabelWithText(mat->myDesc, panel), nullptr);
    EXPECT_NE(Harness::findByImage("mat_07.png", panel), nullptr);
    ASSERT_TRUE(panel->getBackButton()->isEffectivelyVisible());

    // Plays are counted before the tap and compared as a difference, so earlier plays of the same
    // sound do not matter.
    const size_t taps = Harness::countPlayed("playEffect", "sounds/S081-1308.mp3");
    ASSERT_TRUE(harness().tap(panel->getBackButton()));
    EXPECT_TRUE(panel->myBackFlag);
    EXPECT_EQ(Harness::countPlayed("playEffect", "sounds/S081-1308.mp3"), taps + 1);
    // The tap only raises myBackFlag; closing the view is a separate call, which must lower both
    // flags so that the next details view starts clean.
    panel->hideIngrediantDetails();
    EXPECT_FALSE(panel->myDetailsFlag);
    EXPECT_FALSE(panel->myBackFlag);
    EXPECT_FALSE(panel->getBackButton()->isVisible());
    EXPECT_EQ(Harness::findByImage("mat_07.png", panel), nullptr);
    panel->removeFromParent();
}

}  // namespace

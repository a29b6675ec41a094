// The sweets-creation list played through the running game: taps go through the real touch
// dispatch at the buttons' world centres.

#include <map>
#include <string>
#include <vector>

#include "engine/core/ScrollView.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "screens_recipes/RecipeScreens.h"
#include "support/ScreenHarness.h"
#include "support/TutorialSteps.h"

namespace {

using namespace recipes;
using screens::ScreenHarness;

// Plays the list against a launched game and reads the outcome from the list's rows, the stocks,
// the saved values and the shop window. A test first writes its saved game, then open() launches
// and puts the list into the scene, so whatever the launch has to find must be saved before that
// call. Taps then go through tapMake() or the method buttons, and row(), offers() and
// listedSweets() read the result back through the shared myList. Sounds and scripted random draws
// let the tests tell a made sweet from a press that did nothing.
constexpr int BAKE = 2;             // method index of baking
constexpr int AS_IS = 1;            // method index of as-is
constexpr int FLOUR = 6;            // in every baked sweet below
constexpr int CREAM = 15;           // sweet 1
constexpr int BERRY = 28;           // sweet 1
constexpr int CHOCO = 17;           // sweet 3
constexpr int EGG = 41;             // sweets 3 and 7, twice in sweet 10
constexpr int BUTTER = 7;           // sweet 7
constexpr int STRAWBERRY_TART = 1;  // bake 6, 15, 28; side product 69
constexpr int BROWNIE = 3;          // bake 6, 17, 41
constexpr int COOKIE = 7;           // bake 6, 7, 41
constexpr int EGG_TWICE = 10;       // bake 6, 41, 41

class SweetCreationListTest : public screens::ScreenTest {
protected:
    // Four baked sweets made, one learned from a book only, one as-is sweet made; one egg.
    void prepareKitchen(int windowLevel = 1) {
        prepare("ja");
        // Marks the list's tutorial as seen. With 0 here the tutorial would start on opening and
        // set myBusyFlag, and the method buttons would not react.
        DataManager::getInstance()->saveData("KEY_TUTORIAL_FLAG_16", 1);
        // 87 is the as-is sweet, so a baking list built from these saves has four rows, not five.
        for (int id : {STRAWBERRY_TART, BROWNIE, COOKIE, EGG_TWICE, 87}) {
            saveMade(id);
        }
        // Status 1 without the made flag: sweet 2 is known but never made, and the expected lists
        // leave it out.
        saveRecipeStatus(2, 1);
        // Flour, chocolate and egg differ in number, so a stock label in the wrong place shows up
        // as a wrong text. The single egg is enough for the brownie or the cookie but not for
        // sweet 10, and one brownie uses it up.
        saveStock(FLOUR, 5);
        saveStock(CREAM, 2);
        saveStock(BERRY, 1);
        saveStock(CHOCO, 3);
        saveStock(EGG, 1);
        saveStock(BUTTER, 2);
        // The levels add up: level 3 passes both conditions and saves both flags, level 1 saves
        // neither.
        if (windowLevel >= 2) {
            DataManager::getInstance()->saveData("KEY_SHOW_WINDOW_FLAG", 1);
        }
        if (windowLevel >= 3) {
            DataManager::getInstance()->saveData("KEY_SHOW_WINDOW_FLAG_2", 1);
        }
    }

    // Launches the game itself, so it is called once per test and after the last save. The frame
    // it runs gives the list's scheduled update a turn before the caller reads anything.
    SweetCreationList& open(int methodIndex) {
        launchGame();
        myList = openSweetCreationList(methodIndex);
        harness().runFrames(1);
        return *myList;
    }

    // Gives a pointer into the list's own rows, or null for a sweet that is not listed. Look the
    // row up again after switching the method, because the list then holds other rows.
    const SweetCreationRow* row(int sweetID) const {
        for (const SweetCreationRow& r : myList->getRows()) {
            if (r.mySweetID == sweetID) {
                return &r;
            }
        }
        return nullptr;
    }

    std::vector<int> listedSweets() const {
        std::vector<int> ids;
        for (const SweetCreationRow& r : myList->getRows()) {
            ids.push_back(r.mySweetID);
        }
        return ids;
    }

    // What the player sees of a row: a make button to press, or the shortage mark.
    bool offersMake(int sweetID) const {
        // An ASSERT cannot be used in a function that returns a value, so a missing row is
        // recorded as a failure and answered with false instead of being dereferenced.
        const SweetCreationRow* r = row(sweetID);
        EXPECT_NE(r, nullptr) << "sweet " << sweetID << " is not listed";
        if (r == nullptr) {
            return false;
        }
        const bool button = r->myMakeButton->isEffectivelyVisible();
        // Exactly one of the two may be visible: both shown or both hidden fails here, whatever
        // the caller expects.
        EXPECT_NE(button, r->myShortageMark->isEffectivelyVisible()) << "sweet " << sweetID;
        return button;
    }

    // Comparing the whole map catches missing and extra sweets as well as wrong states. It loses
    // the row order and would merge duplicate IDs; listedSweets() keeps both.
    std::map<int, bool> offers() const {
        std::map<int, bool> result;
        for (const SweetCreationRow& r : myList->getRows()) {
            result[r.mySweetID] = offersMake(r.mySweetID);
        }
        return result;
    }

    // True means that the tap was delivered, not that a sweet was made: with a full window or a
    // row at the top edge it is still true. Tests therefore look at the sale count and the stock
    // afterwards.
    bool tapMake(int sweetID) {
        const SweetCreationRow* r = row(sweetID);
        return r != nullptr && harness().tap(r->myMakeButton);
    }

    // Null until open() sets it, and the helpers above use it unchecked. The scene holds the list
    // as its child.
    SweetCreationList* myList = nullptr;
};

TEST_F(SweetCreationListTest, ListsTheMadeSweetsOfTheChosenMethodInIdOrder) {
    prepareKitchen();
    SweetCreationList& list = open(BAKE);
    EXPECT_EQ(listedSweets(), (std::vector<int>{STRAWBERRY_TART, BROWNIE, COOKIE, EGG_TWICE}));
    // Pages count from 1 and method indices from 0, so baking, index 2, is page 3.
    EXPECT_EQ(list.getCurrentPage(), BAKE + 1);
    EXPECT_FALSE(list.getMethodButton(BAKE)->isEnabled()) << "the open method looks selected";
    EXPECT_FLOAT_EQ(list.getContentHeight(), 4 * SweetCreationRow::HEIGHT + 60.0f);
    // The offset at which the content's top edge meets the top of the view, so the list opens on
    // its first row.
    EXPECT_FLOAT_EQ(list.getScrollView()->getContentOffset().y,
                    list.getViewHeight() - list.getContentHeight());

    ASSERT_TRUE(harness().tap(list.getMethodButton(AS_IS)));
    EXPECT_EQ(listedSweets(), (std::vector<int>{87}));
    EXPECT_EQ(list.getCurrentPage(), AS_IS + 1);
    EXPECT_TRUE(list.getMethodButton(BAKE)->isEnabled());
}

TEST_F(SweetCreationListTest, RowsShowStockAndMarkTheRecipesShortOfAnIngredient) {
    prepareKitchen();
    open(BAKE);
    // Sweet 10 lists the egg twice: one egg is not enough to make it.
    EXPECT_EQ(offers(),
              (std::map<int, bool>{
                  {STRAWBERRY_TART, true}, {BROWNIE, true}, {COOKIE, true}, {EGG_TWICE, false}}));
    const SweetCreationRow* brownie = row(BROWNIE);
    ASSERT_NE(brownie, nullptr);
    ASSERT_EQ(brownie->myStocks.size(), 3u);
    // The labels follow the recipe's order, 6, 17, 41, and pad the number to two digits.
    EXPECT_EQ(brownie->myStocks[0]->getString(), "x05");
    EXPECT_EQ(brownie->myStocks[1]->getString(), "x03");
    EXPECT_EQ(brownie->myStocks[2]->getString(), "x01");
    // The brownie can be made here, yet its shortage mark is already a child of the row; only its
    // visibility changes later.
    EXPECT_EQ(brownie->myRow->getChildByTag(SweetCreationRow::SHORTAGE_TAG),
              brownie->myShortageMark);
}

TEST_F(SweetCreationListTest, MakingConsumesOneUnitOfEachIngredientAndPlacesTheSweet) {
    prepareKitchen();
    SweetCreationList& list = open(BAKE);
    ASSERT_EQ(sweetsOnSale(), 0);
    EXPECT_EQ(list.getCapacityLabel()->getString(), "20");
    // Counted just before the tap, so that earlier sounds do not matter and only the difference is
    // tested.
    const size_t tapsBefore = ScreenHarness::countPlayed("playEffect", "sounds/S081-1308.mp3");

    ASSERT_TRUE(tapMake(BROWNIE));
    EXPECT_EQ(stock(FLOUR), 4);
    EXPECT_EQ(stock(CHOCO), 2);
    EXPECT_EQ(stock(EGG), 0);
    // savedStock() answers -1 when nothing is saved, so the 0 expected for the egg proves that the
    // new stock was really written.
    EXPECT_EQ(savedStock(FLOUR), 4);
    EXPECT_EQ(savedStock(EGG), 0);
    ASSERT_EQ(sweetsOnSale(), 1);
    EXPECT_EQ(scene().myDessertManager->myDessertInStoreManager.back()->myID, BROWNIE);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "sounds/S081-1308.mp3"), tapsBefore + 1);

    // The last egg is gone: every recipe with an egg turns into a shortage mark at once.
    EXPECT_EQ(offers(),
              (std::map<int, bool>{
                  {STRAWBERRY_TART, true}, {BROWNIE, false}, {COOKIE, false}, {EGG_TWICE, false}}));
    for (int id : {BROWNIE, COOKIE}) {
        const SweetCreationRow* r = row(id);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->myStocks.size(), 3u);
        // The egg is the third ingredient of both recipes, hence index 2. The cookie's label must
        // change too, although only the brownie was made.
        EXPECT_EQ(r->myStocks[2]->getString(), "x00") << "sweet " << id;
    }

    // The plate counts free places and gets one more frame to be updated: 20 places less one sweet
    // leaves 19.
    harness().runFrames(1);
    EXPECT_EQ(list.getCapacityLabel()->getString(), "19");
}

TEST_F(SweetCreationListTest, TheMadeSweetRisesFromTheButtonAndGoes) {
    prepareKitchen();
    SweetCreationList& list = open(BAKE);
    const auto risingPictures = [&] {
        return ScreenHarness::findAll(
            [](engine::Node* n) {
                // Both conditions are needed: the z-order singles out the rising picture from
                // other nodes in the list that may use the same image.
                return n->getLocalZOrder() == SweetCreationList::FEEDBACK_Z &&
                       ScreenHarness::imageOf(n) == "sweets_003.png";
            },
            &list);
    };
    const SweetCreationRow* brownie = row(BROWNIE);
    ASSERT_NE(brownie, nullptr);
    const engine::Vec2 button = ScreenHarness::centreOf(brownie->myMakeButton);
    ASSERT_TRUE(tapMake(BROWNIE));
    ASSERT_EQ(risingPictures().size(), 1u);
    engine::Node* picture = risingPictures().front();
    // The checks fall at 0.4, 0.7 and 0.9 seconds after the tap: before the fade begins, at its
    // end, and once the picture has been removed.
    harness().runSeconds(0.4);
    EXPECT_NEAR(ScreenHarness::centreOf(picture).y - button.y, 40.0f, 3.0f);
    EXPECT_EQ(picture->getOpacity(), 255);
    harness().runSeconds(0.3);
    EXPECT_LT(picture->getOpacity(), 128) << "fading from 0.5 s over 0.2 s";
    harness().runSeconds(0.2);
    // Searches afresh instead of using the picture pointer, which may no longer be valid once the
    // node has left the list.
    EXPECT_TRUE(risingPictures().empty());
}

TEST_F(SweetCreationListTest, AWonSideProductShowsBesideTheSweetAndIsInStock) {
    prepareKitchen();
    SweetCreationList& list = open(BAKE);
    constexpr int SIDE = 69;
    ASSERT_EQ(scene().myDessertManager->getSideIDByID(STRAWBERRY_TART), SIDE);
    // The two selling times, then a winning side-product draw.
    engine::Random::script({0, 0, 0});
    ASSERT_TRUE(tapMake(STRAWBERRY_TART));
    EXPECT_EQ(stock(SIDE), 1);
    EXPECT_EQ(savedStock(SIDE), 1);
    EXPECT_NE(ScreenHarness::findVisibleByImage("mat_69.png", &list), nullptr);
    EXPECT_NE(ScreenHarness::findVisibleByImage("2_Recipe/get.png", &list), nullptr);
}

TEST_F(SweetCreationListTest, ALostSideProductShowsNothingAndGivesNothing) {
    prepareKitchen();
    SweetCreationList& list = open(BAKE);
    // Only the third draw differs from the winning script, so the missing side product can come
    // from nothing else. The sweet itself is still placed.
    engine::Random::script({0, 0, 99});
    ASSERT_TRUE(tapMake(STRAWBERRY_TART));
    EXPECT_EQ(stock(69), 0);
    EXPECT_EQ(ScreenHarness::findByImage("2_Recipe/get.png", &list), nullptr);
    EXPECT_EQ(sweetsOnSale(), 1);
}

// A full window at each level: the press only pulses the capacity plate and raises the alert.
class FullWindowTest : public SweetCreationListTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullWindowTest, MakingInAFullWindowOnlyPulsesThePlate) {
    const int level = GetParam();
    prepareKitchen(level);
    SweetCreationList& list = open(BAKE);
    const int capacity = RunState::getWindowCapacity(level);
    // Fills the window through the manager instead of by taps, so no ingredients are used and
    // flour and egg must still be 5 and 1 after the refused press.
    for (int i = 0; i < capacity; ++i) {
        scene().myDessertManager->addToStore(COOKIE);
    }
    harness().runFrames(1);
    EXPECT_EQ(list.getCapacityLabel()->getString(), "0");

    ASSERT_TRUE(tapMake(BROWNIE));
    EXPECT_EQ(sweetsOnSale(), capacity);
    EXPECT_EQ(stock(FLOUR), 5);
    EXPECT_EQ(stock(EGG), 1);
    EXPECT_TRUE(scene().myDialogShowing) << "the window-full alert";
    // The shortage mark speaks of ingredients only; a full window leaves the make button in place.
    EXPECT_TRUE(offersMake(BROWNIE));

    engine::Sprite* plate = list.getCapacityPlate();
    // The plate peaks twice, at 1.7 after 0.3 seconds and at 1.5 after 0.8, and is back at 1.0 in
    // between. At 1.4 seconds it must rest at exactly 1.0 with no action left, not merely pass
    // through that scale.
    harness().runSeconds(0.3);
    EXPECT_NEAR(plate->getScale(), 1.7f, 0.05f);
    harness().runSeconds(0.3);
    EXPECT_NEAR(plate->getScale(), 1.0f, 0.05f);
    harness().runSeconds(0.2);
    EXPECT_NEAR(plate->getScale(), 1.5f, 0.05f);
    harness().runSeconds(0.6);
    EXPECT_FLOAT_EQ(plate->getScale(), 1.0f);
    EXPECT_EQ(plate->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, FullWindowTest, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& paramInfo) {
                             return "Level" + std::to_string(paramInfo.param);
                         });

TEST_F(SweetCreationListTest, ARowNearTheTopEdgeCannotBeMade) {
    prepareKitchen();
    // More made sweets lengthen the content so that it can be scrolled; at least six rows must
    // result.
    for (int id : {4, 6, 8, 9, 11, 12}) {
        saveMade(id);
    }
    SweetCreationList& list = open(BAKE);
    ASSERT_GE(list.getRows().size(), 6u);
    // This reference is used until the end of the test, which relies on scrolling leaving the rows
    // in place.
    const SweetCreationRow& first = list.getRows().front();
    EXPECT_TRUE(first.myMakeButton->isEnabled());

    // Scroll the content up 60 points from a row plate: the first row's centre, 95 below the
    // top edge, comes within 40 of it.
    const engine::Vec2 from = ScreenHarness::centreOf(list.getRows()[2].myRow);
    harness().drag(from, from + engine::Vec2(0.0f, 60.0f));
    harness().runFrames(1);
    const float offset = list.getScrollView()->getContentOffset().y;
    // The starting offset is subtracted, so this is the distance scrolled. The first row's centre
    // is now 95 - 60 = 35 below the edge, inside the limit of 40, while the second row lies a row
    // height further down and stays enabled.
    ASSERT_NEAR(offset - (list.getViewHeight() - list.getContentHeight()), 60.0f, 1.0f);
    EXPECT_FALSE(first.myMakeButton->isEnabled());
    EXPECT_TRUE(list.getRows()[1].myMakeButton->isEnabled());

    ASSERT_TRUE(harness().tap(first.myMakeButton));
    EXPECT_EQ(sweetsOnSale(), 0);
    EXPECT_EQ(stock(FLOUR), 5);
}

TEST_F(SweetCreationListTest, ADragThatStartsOnAMakeButtonScrollsAndMakesNothing) {
    prepareKitchen();
    for (int id : {4, 6, 8, 9, 11, 12}) {
        saveMade(id);
    }
    SweetCreationList& list = open(BAKE);
    const float before = list.getScrollView()->getContentOffset().y;
    const SweetCreationRow* tart = row(STRAWBERRY_TART);
    ASSERT_NE(tart, nullptr);
    const engine::Vec2 from = ScreenHarness::centreOf(tart->myMakeButton);
    // After 30 points the first row's centre is still 65 below the top edge, outside the 40 limit.
    // It is therefore the drag, not the edge rule, that keeps the button from making the sweet.
    harness().drag(from, from + engine::Vec2(0.0f, 30.0f));
    EXPECT_EQ(sweetsOnSale(), 0);
    EXPECT_EQ(stock(FLOUR), 5);
    EXPECT_GT(list.getScrollView()->getContentOffset().y, before + 20.0f);
}

TEST_F(SweetCreationListTest, TheFirstOpeningStartsItsTutorial) {
    // Does without prepareKitchen(), which would mark the tutorial as seen, and without open(), so
    // myList stays null and the row helpers cannot be used here. No frame is run either: the
    // tutorial must start while the list is being opened.
    prepare("ja");
    DataManager::getInstance()->saveData("KEY_TUTORIAL_FLAG_16", 0);
    saveMade(STRAWBERRY_TART);
    saveMade(87);
    launchGame();
    SweetCreationList* list = openSweetCreationList(BAKE);
    EXPECT_EQ(screens::shownTutorialPage(), SweetCreationList::TUTORIAL);
    EXPECT_EQ(list->getRows().size(), 1u) << "the list is built before the tutorial starts";
    EXPECT_TRUE(list->myBusyFlag);
    // The next button stands 20 lower than under the other pages.
    const engine::Sprite* page = screens::tutorialOverlay().getPage(SweetCreationList::TUTORIAL);
    EXPECT_FLOAT_EQ(screens::tutorialOverlay().getNextButton()->getPositionY(),
                    page->getPositionY() - page->getContentSize().height / 2 - 20.0f);
    // Its end clears the lock of the kitchen's own list (KitchenPathTest); this one stands
    // apart from the kitchen.
}

TEST_F(SweetCreationListTest, MethodButtonsDoNothingWhileTheTutorialLocksThem) {
    prepareKitchen();
    SweetCreationList& list = open(BAKE);
    list.myBusyFlag = true;
    const size_t tapsBefore = ScreenHarness::countPlayed("playEffect", "sounds/S081-1308.mp3");
    ASSERT_TRUE(harness().tap(list.getMethodButton(AS_IS)));
    EXPECT_EQ(list.getCurrentPage(), BAKE + 1);
    EXPECT_EQ(listedSweets().size(), 4u);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "sounds/S081-1308.mp3"), tapsBefore);
    // Clearing the flag and repeating the same tap shows that the flag alone held the button back.
    list.myBusyFlag = false;
    ASSERT_TRUE(harness().tap(list.getMethodButton(AS_IS)));
    EXPECT_EQ(list.getCurrentPage(), AS_IS + 1);
    EXPECT_EQ(listedSweets(), (std::vector<int>{87}));
}

}  // namespace

// Harvesting by tap: the first harvest's fixed yields, the random draws by the table, the
// stacks, the drag threshold, the hop and ingredient 70.

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <numeric>
#include <vector>

#include "FarmTest.h"
#include "support/TutorialSteps.h"
#include "town/StoreManager.h"

namespace farmtest {
namespace {

struct FirstCase {
    const char* name;
    int object;
    int area;
    std::map<int, int> gains;  // ingredient ID → units
};

std::ostream& operator<<(std::ostream& out, const FirstCase& c) {
    return out << c.name;
}

class FirstHarvest : public FarmTest, public ::testing::WithParamInterface<FirstCase> {};

TEST_P(FirstHarvest, GivesTheFixedYieldSavesItAndTheFlag) {
    const FirstCase& c = GetParam();
    openFarm();
    harness().runFrames(1);
    const int before = totalStock();
    tapObject(c.object);

    int gained = 0;
    for (const auto& [id, units] : c.gains) {
        EXPECT_EQ(stock(id), units) << "ingredient " << id;
        EXPECT_EQ(savedStock(id), units) << "saved at once, ingredient " << id;
        gained += units;
    }
    EXPECT_EQ(totalStock() - before, gained) << "nothing but the fixed yield";
    EXPECT_EQ(harness().data().loadData(FarmKeys::tutorialFlag(c.area), 0), 1);
    EXPECT_EQ(status(c.area, 0), FarmTables::PLOT_GROWING);
    EXPECT_EQ(savedStatus(c.area, 0), FarmTables::PLOT_GROWING);
    EXPECT_EQ(screens::ScreenHarness::countPlayed("playEffect", FarmTables::harvestSound(c.area)),
              1u);
}

INSTANTIATE_TEST_SUITE_P(Areas, FirstHarvest,
                         ::testing::Values(FirstCase{"Animals", 0, 0, {{41, 20}}},
                                           FirstCase{"Field", 6, 1, {{29, 5}}},
                                           FirstCase{"Orchard", 9, 2, {{33, 10}}},
                                           FirstCase{"Flour", 12, 3, {{6, 20}}},
                                           FirstCase{"Spices", 15, 4, {{5, 10}, {72, 5}}}),
                         CaseName());

struct RandomCase {
    const char* name;
    int object;
    int area;
    uint32_t drawRandom;  // decides the number of draws
    int draws;            // what the table makes of it at level 1
    int matID;            // every draw picks this ingredient
    int unitsPerDraw;     // with the units' random number 4 where the ingredient has one
};

std::ostream& operator<<(std::ostream& out, const RandomCase& c) {
    return out << c.name;
}

class LaterHarvest : public FarmTest, public ::testing::WithParamInterface<RandomCase> {};

// After regrowth the same plot draws by the table: the scripted numbers decide the count,
// the ingredient and its units.
TEST_P(LaterHarvest, DrawsByTheTable) {
    const RandomCase& c = GetParam();
    openFarm();
    harness().runFrames(1);
    tapObject(c.object);
    jumpAndFrame(61);  // every level-1 plot has regrown
    ASSERT_EQ(status(c.area, 0), FarmTables::PLOT_READY);

    const int before = totalStock();
    const int targetBefore = stock(c.matID);
    const uint32_t pick = pickOf(FarmTables::categoryOfArea(c.area), 1, c.matID);
    std::deque<uint32_t> numbers = {c.drawRandom};
    for (int k = 0; k < c.draws; ++k) {
        numbers.push_back(pick);
        if (FarmTables::hasRandomUnits(c.area, c.matID)) {
            numbers.push_back(4);
        }
    }
    // A number the draws must not reach: an extra draw would take it and pick the first
    // candidate instead.
    numbers.push_back(0);
    bringIntoView(c.object);
    script(numbers);
    harness().tapAt(objectCentre(c.object));
    engine::Random::clearScript();

    EXPECT_EQ(stock(c.matID) - targetBefore, c.draws * c.unitsPerDraw);
    EXPECT_EQ(totalStock() - before, c.draws * c.unitsPerDraw);
    EXPECT_EQ(savedStock(c.matID), stock(c.matID));
    EXPECT_EQ(status(c.area, 0), FarmTables::PLOT_GROWING);
}

INSTANTIATE_TEST_SUITE_P(Areas, LaterHarvest,
                         ::testing::Values(RandomCase{"AnimalsEggs", 0, 0, 5, 4, 41, 2},
                                           RandomCase{"AnimalsYogurt", 3, 0, 3, 6, 3, 1},
                                           RandomCase{"FieldAzuki", 6, 1, 5, 6, 1, 2},
                                           RandomCase{"OrchardStrawberry", 9, 2, 7, 6, 28, 2},
                                           RandomCase{"OrchardApple", 9, 2, 4, 3, 33, 1},
                                           RandomCase{"FlourWheat", 12, 3, 4, 4, 6, 5},
                                           RandomCase{"FlourRice", 12, 3, 2, 5, 31, 1},
                                           RandomCase{"SpicesSugar", 15, 4, 2, 5, 5, 2}),
                         CaseName());

class Harvest : public FarmTest {};

// The count of draws is taken before the fixed first yield replaces the draws, so a seeded run
// takes its numbers in the rules' order on a first harvest as on a later one.
TEST_F(Harvest, AFirstHarvestTakesTheCountsNumberThoughItDrawsNothing) {
    openFarm();
    harness().runFrames(1);
    bringIntoView(12);
    script({7, 1234});
    harness().tapAt(objectCentre(12));
    EXPECT_EQ(stock(6), 20) << "the fixed first yield";
    EXPECT_EQ(engine::Random::next32(), 1234u) << "the count's number was taken";
    engine::Random::clearScript();
}

// A cow harvested just before the game went to the background, coming back after its grow
// time: the hop was still running when the plot turned ready.
TEST_F(Harvest, AnAnimalPlotReadyDuringItsHopIsShownAtHomeAndHarvestable) {
    openFarm();
    harness().runFrames(1);
    tapObject(0);
    harness().runFrames(6);
    ASSERT_GT(farm()->getHarvestObject(0)->getNumberOfRunningActions(), 0u);
    harness().background();
    screens::ScreenHarness::jumpClock(60);
    harness().foreground();
    harness().runSeconds(1.0);
    ASSERT_EQ(status(FarmTables::AREA_ANIMALS, 0), FarmTables::PLOT_READY);
    for (int object : {0, 3}) {
        EXPECT_EQ(farm()->getHarvestObject(object)->getOpacity(), 255) << object;
        EXPECT_EQ(farm()->getHarvestObject(object)->getPosition(),
                  farm()->myHomePositions[static_cast<size_t>(object)])
            << object;
    }
    if (!farm()->myShowFlag) {
        showFarm();  // the return to the foreground showed the shop window
    }
    const int before = totalStock();
    tapObject(0);
    EXPECT_EQ(status(FarmTables::AREA_ANIMALS, 0), FarmTables::PLOT_GROWING);
    EXPECT_GT(totalStock(), before);
}

TEST_F(Harvest, TwoTapsInARowHarvestBoth) {
    openFarm();
    harness().runFrames(1);
    tapObject(12);
    tapObject(9);
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_GROWING);
    EXPECT_EQ(status(FarmTables::AREA_ORCHARD, 0), FarmTables::PLOT_GROWING);
    EXPECT_EQ(stock(6), 20);
    EXPECT_EQ(stock(33), 10);
}

TEST_F(Harvest, TapOnGroundOrAGrowingPlotDoesNothing) {
    openFarm();
    harness().runFrames(1);
    tapObject(12);
    const int afterFirst = totalStock();
    harness().tapAt(objectCentre(12));                         // growing now
    harness().tapAt(objectCentre(12) + engine::Vec2(0, 150));  // open ground above the sacks
    EXPECT_EQ(totalStock(), afterFirst);
}

// The cow and its chickens grow, hop and turn ready together.
TEST_F(Harvest, ACowHopsWithItsChickens) {
    openFarm();
    harness().runFrames(1);
    tapObject(0);
    EXPECT_GT(farm()->getHarvestObject(0)->getNumberOfRunningActions(), 0u);
    EXPECT_GT(farm()->getHarvestObject(3)->getNumberOfRunningActions(), 0u);
    harness().runSeconds(1.0);
    EXPECT_EQ(farm()->getHarvestObject(0)->getOpacity(), 0);
    EXPECT_EQ(farm()->getHarvestObject(3)->getOpacity(), 0);
    jumpAndFrame(50);
    for (int object : {0, 3}) {
        EXPECT_EQ(farm()->getHarvestObject(object)->getOpacity(), 255) << object;
        EXPECT_EQ(farm()->getHarvestObject(object)->getPosition(),
                  farm()->myHomePositions[static_cast<size_t>(object)]);
    }
    EXPECT_EQ(status(FarmTables::AREA_ANIMALS, 0), FarmTables::PLOT_READY);
}

TEST_F(Harvest, GotItemPicturesRiseOneByOneAndGo) {
    openFarm();
    harness().runFrames(1);
    tapObject(15);  // sugar and cinnamon: two pictures
    auto pictures = [] {
        return screens::ScreenHarness::findAll(
            [](engine::Node* n) { return n->getLocalZOrder() >= 2000; }, farm()->getFarmPicture());
    };
    EXPECT_TRUE(pictures().empty());
    harness().runSeconds(0.55);
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_EQ(screens::ScreenHarness::imageOf(pictures()[0]), "obj_foodstuff_mat_05.png");
    harness().runSeconds(0.5);
    ASSERT_EQ(pictures().size(), 2u);
    EXPECT_EQ(screens::ScreenHarness::imageOf(pictures()[1]), "obj_foodstuff_mat_72.png");
    harness().runSeconds(1.5);
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(farm()->myGotItemCount, 2);
}

// The third field plot is no stack and has no first harvest of its own.
TEST_F(Harvest, ThirdFieldPlotDrawsAtOnceAndLeavesTheStackAlone) {
    prepareGame();
    DataManager& data = harness().data();
    data.saveData(FarmKeys::FIRST_TIME_START_GAME, 1);
    data.saveData(FarmKeys::level(FarmTables::AREA_FIELD), 3);
    data.saveData(FarmKeys::status(FarmTables::AREA_FIELD, 0), 2);
    data.saveData(FarmKeys::status(FarmTables::AREA_FIELD, 2), 2);
    openFarm();
    harness().runFrames(1);
    ASSERT_EQ(farm()->myFieldStage, 1);
    const int before = totalStock();
    tapObject(FarmTables::FIELD_THIRD);
    EXPECT_GE(totalStock() - before, 6) << "level 3 draws 6 to 10";
    // The tutorial yield would be five sweet potatoes at once; the draws may bring one or two.
    EXPECT_LT(stock(29), 5) << "no tutorial yield";
    EXPECT_EQ(data.loadData(FarmKeys::tutorialFlag(FarmTables::AREA_FIELD), 0), 0);
    EXPECT_EQ(farm()->myFieldStage, 1);
    EXPECT_EQ(status(FarmTables::AREA_FIELD, 2), FarmTables::PLOT_GROWING);
}

TEST_F(Harvest, AFirstVisitRunsTheFarmTutorialAgainUntilItsLastPageIsTapped) {
    prepareGame(false);
    openFarm();
    ASSERT_EQ(screens::shownTutorialPage(), 8);
    EXPECT_TRUE(farm()->myTutorialFlag);
    screens::tapTutorialNext(harness());
    ASSERT_EQ(screens::shownTutorialPage(), 9);
    // Left mid-sequence: the next start shows it again from its first page.
    harness().background();
    restart(0);
    showFarm();
    ASSERT_EQ(screens::shownTutorialPage(), 8);
    EXPECT_EQ(screens::tapThroughTutorial(harness()), 2);
    EXPECT_FALSE(farm()->myTutorialFlag);
    harness().background();
    restart(0);
    showFarm();
    EXPECT_EQ(screens::shownTutorialPage(), 0);
    EXPECT_FALSE(farm()->myTutorialFlag);
}

// While the tutorial or a modal message is over the farm, taps harvest nothing.
TEST_F(Harvest, TouchesWaitForTheTutorialAndModalMessages) {
    openFarm();
    harness().runFrames(1);
    bringIntoView(12);
    farm()->myTutorialFlag = true;
    harness().tapAt(objectCentre(12));
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_READY);
    farm()->myTutorialFlag = false;
    GameScene::getInstance()->myDialogShowing = true;
    harness().tapAt(objectCentre(12));
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_READY);
    GameScene::getInstance()->myDialogShowing = false;
    harness().tapAt(objectCentre(12));
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_GROWING);
}

struct DragCase {
    const char* name;
    float dx;
    float dy;
    bool harvests;
};

std::ostream& operator<<(std::ostream& out, const DragCase& c) {
    return out << c.name;
}

class DragThreshold : public FarmTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThreshold, ShortMovesStillHarvestLongerOnesOnlyDrag) {
    const DragCase& c = GetParam();
    openFarm();
    harness().runFrames(1);
    bringIntoView(12);
    const engine::Vec2 picture = farm()->getFarmPicture()->getPosition();
    const engine::Vec2 at = objectCentre(12);
    harness().press(at);
    harness().move(at + engine::Vec2(c.dx, c.dy));
    harness().release(at + engine::Vec2(c.dx, c.dy));
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0),
              c.harvests ? FarmTables::PLOT_GROWING : FarmTables::PLOT_READY);
    const engine::Vec2 moved = farm()->getFarmPicture()->getPosition() - picture;
    if (c.harvests) {
        EXPECT_EQ(moved, engine::Vec2::ZERO);
    } else {
        EXPECT_EQ(moved, engine::Vec2(c.dx, c.dy)) << "the picture follows the finger";
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, DragThreshold,
                         ::testing::Values(DragCase{"FourByFour", 4, 4, true},
                                           DragCase{"MinusFourByThree", -4, 3, true},
                                           DragCase{"FiveAcross", 5, 0, false},
                                           DragCase{"FiveDown", 0, -5, false},
                                           DragCase{"MinusFiveAcross", -5, 2, false}),
                         CaseName());

TEST_F(Harvest, ThePictureStaysInItsRange) {
    openFarm();
    harness().runFrames(1);
    engine::Sprite* picture = farm()->getFarmPicture();
    const engine::Size size = picture->getContentSize();
    harness().drag({320, 600}, {1200, 100}, 10);
    harness().runFrames(1);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(0, 1136 - size.height));
    harness().drag({320, 300}, {-1200, 1100}, 10);
    harness().runFrames(1);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(640 - size.width, 220));
}

// Ingredient 70 (animals, level 3) the first time: its flag is saved and the book list is
// checked again, which puts its recipe book on sale.
TEST_F(Harvest, IngredientSeventySetsItsFlagAndRefreshesTheBooks) {
    prepareGame();
    DataManager& data = harness().data();
    data.saveData(FarmKeys::level(FarmTables::AREA_ANIMALS), 3);
    data.saveData(FarmKeys::tutorialFlag(FarmTables::AREA_ANIMALS), 1);
    openFarm();
    harness().runFrames(1);
    StoreManager& store = *GameScene::getInstance()->myStoreManager;
    ASSERT_EQ(store.getBookStatusByID(26), 0);
    bringIntoView(0);
    const uint32_t pick = pickOf(2, 3, 70);
    script({0, pick, pick, pick, pick, pick, pick, 0});  // 6 draws at level 3
    harness().tapAt(objectCentre(0));
    engine::Random::clearScript();
    EXPECT_EQ(stock(70), 6);
    EXPECT_EQ(data.loadData("KEY_MAT_70_FLAG", 0), 1);
    EXPECT_EQ(GameScene::getInstance()->getRunState().myMat70Flag, 1);
    EXPECT_EQ(farm()->myMat70Flag, 1);
    EXPECT_EQ(store.getBookStatusByID(26), 1);
}

TEST_F(Harvest, ASideProductOfIngredientSeventyDoesTheSame) {
    openFarm();
    harness().runFrames(1);
    leaveFarm();
    GameScene* scene = GameScene::getInstance();
    scene->addMat(mats().getMatByID(70), 69, 1);
    EXPECT_EQ(stock(70), 1);
    EXPECT_EQ(savedStock(70), 1);
    EXPECT_EQ(harness().data().loadData("KEY_MAT_70_FLAG", 0), 1);
    EXPECT_EQ(scene->myStoreManager->getBookStatusByID(26), 1);
}

}  // namespace
}  // namespace farmtest

// Growth on the host clock, shown or not: the first creation, the strict grow time, new
// levels, the spice stack and the decorations.

#include <gtest/gtest.h>

#include "FarmTest.h"

namespace farmtest {
namespace {

class Growth : public FarmTest {
protected:
    // Runs frames until the wall clock has just entered a new second, so that a following
    // jump of whole seconds and one frame land on a known second.
    void alignToSecond() {
        const int64_t start = engine::Clock::wallSeconds();
        while (engine::Clock::wallSeconds() == start) {
            harness().runFrames(1);
        }
    }
    // One frame on host-clock second `second` (which must not be in the past).
    void frameAtSecond(int second) {
        alignToSecond();
        screens::ScreenHarness::jumpClock(static_cast<double>(second) -
                                          static_cast<double>(engine::Clock::wallSeconds()));
        harness().runFrames(1);
        ASSERT_EQ(engine::Clock::wallSeconds(), second);
    }
    static int opacityOf(int object) { return farm()->getHarvestObject(object)->getOpacity(); }
};

TEST_F(Growth, FirstCreationReadiesPlotZeroOfEveryArea) {
    openFarm();
    harness().runFrames(1);
    for (int area = 0; area < FarmTables::AREA_COUNT; ++area) {
        EXPECT_EQ(status(area, 0), FarmTables::PLOT_READY) << area;
        EXPECT_EQ(savedStatus(area, 0), FarmTables::PLOT_READY) << area;
        EXPECT_EQ(status(area, 1), FarmTables::PLOT_ABSENT) << area;
        EXPECT_EQ(status(area, 2), FarmTables::PLOT_ABSENT) << area;
        EXPECT_EQ(farm()->getFarmLevel(area), 1);
    }
    EXPECT_EQ(farm()->myFieldStage, 1);
    EXPECT_EQ(farm()->mySpiceStage, 1);
    EXPECT_EQ(harness().data().loadData(FarmKeys::FIRST_TIME_START_GAME, 0), 1);
    // Shown: plot 0's objects, the stacks' first pictures; the rest transparent.
    for (int object : {0, 3, 6, 9, 12, 15}) {
        EXPECT_EQ(opacityOf(object), 255) << object;
    }
    for (int object : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17}) {
        EXPECT_EQ(opacityOf(object), 0) << object;
    }
    EXPECT_NE(screens::ScreenHarness::findVisibleByImage("3_Farm/obj_tree_lv1_base.png"), nullptr);
    EXPECT_EQ(screens::ScreenHarness::findVisibleByImage("3_Farm/obj_tree_lv2_base.png"), nullptr);
    EXPECT_EQ(screens::ScreenHarness::findAll([](engine::Node* n) {
                  return n->isEffectivelyVisible() &&
                         screens::ScreenHarness::imageOf(n) == "3_Farm/obj_Track.png";
              }).size(),
              1u);
    EXPECT_EQ(screens::ScreenHarness::findVisibleByImage("3_Farm/bg_farm_lv3_field.png"), nullptr);
    EXPECT_EQ(farm()->getFarmPicture()->getPositionY(), 220.0f) << "brought into range";
}

// 50 s of growth are not enough for a grow time of 50 s; 51 are.
TEST_F(Growth, AGrowTimeMustBeExceeded) {
    openFarm();
    harness().runFrames(1);
    tapObject(0);
    const int start = farm()->myGrowStart[0][0];
    ASSERT_FLOAT_EQ(farm()->myGrowTime[0][0], 50.0f);
    frameAtSecond(start + 50);
    EXPECT_EQ(status(FarmTables::AREA_ANIMALS, 0), FarmTables::PLOT_GROWING);
    EXPECT_EQ(opacityOf(0), 0);
    frameAtSecond(start + 51);
    EXPECT_EQ(status(FarmTables::AREA_ANIMALS, 0), FarmTables::PLOT_READY);
    EXPECT_EQ(savedStatus(FarmTables::AREA_ANIMALS, 0), FarmTables::PLOT_READY);
    EXPECT_EQ(opacityOf(0), 255);
    EXPECT_EQ(opacityOf(3), 255);
}

TEST_F(Growth, GoesOnWhileTheFarmIsHidden) {
    openFarm();
    harness().runFrames(1);
    tapObject(12);
    leaveFarm();
    ASSERT_FALSE(farm()->myShowFlag);
    jumpAndFrame(61);
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_READY);
    EXPECT_EQ(savedStatus(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_READY);
}

// Buying flour level 2: plot 1 is ready on the next frame; plot 0 keeps the timer of level 1
// until its next harvest.
TEST_F(Growth, ABoughtLevelReadiesItsPlotOnTheNextFrame) {
    openFarm();
    harness().runFrames(1);
    tapObject(12);
    ASSERT_FLOAT_EQ(farm()->myGrowTime[3][0], 60.0f);
    GameScene::getInstance()->setFarmLevel(FarmTables::AREA_FLOUR, 2);
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 1), FarmTables::PLOT_GROWING);
    EXPECT_EQ(harness().data().loadData(FarmKeys::level(FarmTables::AREA_FLOUR), 0), 2);
    harness().runFrames(1);
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 1), FarmTables::PLOT_READY);
    EXPECT_EQ(opacityOf(13), 255);
    EXPECT_FLOAT_EQ(farm()->myGrowTime[3][0], 60.0f);
    jumpAndFrame(61);
    tapObject(12);
    EXPECT_FLOAT_EQ(farm()->myGrowTime[3][0], 40.0f) << "the new level from the next harvest";
}

TEST_F(Growth, ALevelBoughtBeforeTheFirstVisitIsThereOnIt) {
    launchGame();
    GameScene::getInstance()->setFarmLevel(FarmTables::AREA_ORCHARD, 2);
    ASSERT_TRUE(farmExists()) << "the farm is created for the purchase";
    harness().runFrames(1);
    showFarm();
    EXPECT_EQ(status(FarmTables::AREA_ORCHARD, 1), FarmTables::PLOT_READY);
    EXPECT_NE(screens::ScreenHarness::findVisibleByImage("3_Farm/obj_tree_lv2_base.png"), nullptr);
}

// All three spice plots ready: only the level-3 picture shows and can be harvested; then the
// level-2 picture takes its place.
TEST_F(Growth, SpicesAtStageThreeShowAndHarvestOnlyTheTopPicture) {
    prepareGame();
    DataManager& data = harness().data();
    data.saveData(FarmKeys::FIRST_TIME_START_GAME, 1);
    data.saveData(FarmKeys::level(FarmTables::AREA_SPICES), 3);
    for (int plot = 0; plot < 3; ++plot) {
        data.saveData(FarmKeys::status(FarmTables::AREA_SPICES, plot), 2);
    }
    data.saveData(FarmKeys::tutorialFlag(FarmTables::AREA_SPICES), 1);
    openFarm();
    harness().runFrames(1);
    ASSERT_EQ(farm()->mySpiceStage, 3);
    EXPECT_EQ(opacityOf(17), 255);
    EXPECT_EQ(opacityOf(16), 0);
    EXPECT_EQ(opacityOf(15), 0);
    EXPECT_EQ(screens::ScreenHarness::findAll([](engine::Node* n) {
                  return n->isEffectivelyVisible() &&
                         screens::ScreenHarness::imageOf(n) == "3_Farm/obj_Track.png";
              }).size(),
              3u);

    tapObject(17);
    EXPECT_EQ(farm()->mySpiceStage, 2);
    EXPECT_EQ(status(FarmTables::AREA_SPICES, 2), FarmTables::PLOT_GROWING);
    EXPECT_EQ(status(FarmTables::AREA_SPICES, 1), FarmTables::PLOT_READY);
    harness().runSeconds(1.0);  // the hop is over
    EXPECT_EQ(opacityOf(16), 255);
    EXPECT_EQ(opacityOf(17), 0);
    EXPECT_EQ(opacityOf(15), 0);

    // The stage decides what regrows: plot 2 waits while plot 1 is harvested and regrows.
    tapObject(16);
    EXPECT_EQ(farm()->mySpiceStage, 1);
    jumpAndFrame(41);  // plot 1 (40 s) is ready, plot 2 (45 s) still growing
    EXPECT_EQ(farm()->mySpiceStage, 2);
    jumpAndFrame(5);
    EXPECT_EQ(farm()->mySpiceStage, 3);
    EXPECT_EQ(status(FarmTables::AREA_SPICES, 2), FarmTables::PLOT_READY);
}

// The field's two stacked plots: the level-2 picture over the level-1 one.
TEST_F(Growth, TheFieldStackHarvestsFromTheTop) {
    prepareGame();
    DataManager& data = harness().data();
    data.saveData(FarmKeys::FIRST_TIME_START_GAME, 1);
    data.saveData(FarmKeys::level(FarmTables::AREA_FIELD), 2);
    data.saveData(FarmKeys::status(FarmTables::AREA_FIELD, 0), 2);
    data.saveData(FarmKeys::status(FarmTables::AREA_FIELD, 1), 2);
    data.saveData(FarmKeys::tutorialFlag(FarmTables::AREA_FIELD), 1);
    openFarm();
    harness().runFrames(1);
    ASSERT_EQ(farm()->myFieldStage, 2);
    EXPECT_EQ(opacityOf(7), 255);
    tapObject(7);
    EXPECT_EQ(status(FarmTables::AREA_FIELD, 1), FarmTables::PLOT_GROWING);
    EXPECT_EQ(farm()->myFieldStage, 1);
    tapObject(6);
    EXPECT_EQ(status(FarmTables::AREA_FIELD, 0), FarmTables::PLOT_GROWING);
    EXPECT_EQ(farm()->myFieldStage, 0);
}

}  // namespace
}  // namespace farmtest

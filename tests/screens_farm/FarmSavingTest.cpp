// The farm's state across the background event, restarts and a kill of the process.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/ChildProcess.h"
#include "FarmTest.h"

namespace farmtest {
namespace {

const char* const KILL_FOLDER_VARIABLE = "PASTELIA_FARM_KILL_FOLDER";

class Saving : public FarmTest {};

// A plot growing when the game went to the background is ready at the right wall-clock time
// after a restart; ready plots, levels and flags come back as they were.
TEST_F(Saving, GrowingPlotsKeepTheirTimeAcrossBackgroundAndRestart) {
    openFarm();
    harness().runFrames(1);
    tapObject(12);  // flour: 60 s
    const int start = farm()->myGrowStart[3][0];
    GameScene::getInstance()->setFarmLevel(FarmTables::AREA_ANIMALS, 2);
    harness().runFrames(1);
    harness().background();
    restart(0);
    showFarm();
    EXPECT_EQ(farm()->myGrowStart[3][0], start);
    EXPECT_FLOAT_EQ(farm()->myGrowTime[3][0], 60.0f);
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_GROWING);
    EXPECT_EQ(status(FarmTables::AREA_ORCHARD, 0), FarmTables::PLOT_READY);
    EXPECT_EQ(status(FarmTables::AREA_ANIMALS, 1), FarmTables::PLOT_READY);
    EXPECT_EQ(farm()->getFarmLevel(FarmTables::AREA_ANIMALS), 2);
    EXPECT_EQ(farm()->myTutorialFarmFlags[FarmTables::AREA_FLOUR], 1);
    EXPECT_EQ(farm()->myTutorialFarmFlags[FarmTables::AREA_ORCHARD], 0);
    EXPECT_EQ(stock(6), 20);
    const int now = static_cast<int>(engine::Clock::wallSeconds());
    jumpAndFrame(start + 59 - now);
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_GROWING);
    jumpAndFrame(2);
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_READY);
}

// The clock ran on while the game was closed.
TEST_F(Saving, PlotsRipenWhileTheGameIsClosed) {
    openFarm();
    harness().runFrames(1);
    tapObject(0);
    harness().background();
    restart(120);
    showFarm();
    EXPECT_EQ(status(FarmTables::AREA_ANIMALS, 0), FarmTables::PLOT_READY);
}

// Without a background event (a crash): the harvest and its plot were saved at once, and
// the start of the next run keeps the saved grow times of the plots still growing.
TEST_F(Saving, AHarvestAndTheTimersSurviveARunThatEndsWithoutSaving) {
    openFarm();
    harness().runFrames(1);
    tapObject(12);
    restart(0);  // no background event
    EXPECT_EQ(stock(6), 20);
    restart(0);  // a second start: the first must not have emptied the saved grow time
    showFarm();
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_GROWING);
    EXPECT_FLOAT_EQ(farm()->myGrowTime[3][0], 60.0f);
    EXPECT_EQ(harness().data().loadData(FarmKeys::tutorialFlag(FarmTables::AREA_FLOUR), 0), 1);
}

// Runs only as the child of the kill test: harvests the flour, reports, and waits.
TEST(FarmKillChild, HarvestsAndWaits) {
    const char* folder = std::getenv(KILL_FOLDER_VARIABLE);
    if (!folder) {
        GTEST_SKIP() << "runs only as the child of the kill test";
    }
    struct Child : FarmTest {
        void TestBody() override {}
        void run(const std::string& shared) {
            prepare();
            useStore(shared);
            saveStartKeys();
            openFarm();
            harness().runFrames(1);
            tapObject(12);
            // The tap was one host event, committed at its end; no frame runs after it.
            // Written aside and renamed, so the parent never reads a marker half-written.
            std::ofstream(shared + "/harvested.part") << stock(6) << "\n";
            std::filesystem::rename(shared + "/harvested.part", shared + "/harvested");
            for (;;) {
                ::pause();
            }
        }
    } child;
    child.run(folder);
}

pid_t startChild(const std::string& folder) {
    return testsupport::startTestChild("FarmKillChild.HarvestsAndWaits", KILL_FOLDER_VARIABLE, folder);
}

// kill -9 right after a harvest: the next start has the harvested units and the plot growing.
TEST_F(Saving, AHarvestSurvivesAKillRightAfterIt) {
    const std::string shared = makeStoreFolder();
    ASSERT_FALSE(shared.empty());
    const pid_t child = startChild(shared);
    ASSERT_GT(child, 0);
    const std::string marker = shared + "/harvested";
    for (int i = 0; i < 600 && !std::filesystem::exists(marker); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const bool harvested = std::filesystem::exists(marker);
    ::kill(child, SIGKILL);
    int waitStatus = 0;
    ASSERT_EQ(::waitpid(child, &waitStatus, 0), child);
    ASSERT_TRUE(harvested) << "the child did not get to its harvest";
    int childStock = 0;
    std::ifstream(marker) >> childStock;
    ASSERT_EQ(childStock, 20);

    prepare();
    useStore(shared);
    screens::ScreenHarness::jumpClock(30);
    openFarm();
    EXPECT_EQ(stock(6), 20);
    EXPECT_EQ(status(FarmTables::AREA_FLOUR, 0), FarmTables::PLOT_GROWING);
    EXPECT_FLOAT_EQ(farm()->myGrowTime[3][0], 60.0f);
    EXPECT_GT(farm()->myGrowStart[3][0], 0);
    EXPECT_EQ(harness().data().loadData(FarmKeys::tutorialFlag(FarmTables::AREA_FLOUR), 0), 1);
}

// Past January 2038: a plot that started growing in 2037 is ready in 2040, and one started in
// 2040 keeps its start across a restart (no 32-bit clock wraps either time).
TEST_F(Saving, PlotsGrowAcrossTheYear2038) {
    constexpr int64_t k2037 = 2114380800;  // 2037-01-01 00:00:00 UTC
    constexpr double kThreeYears = 3 * 365.25 * 86400;
    prepareGame();
    engine::Clock::useVirtual(k2037);
    openFarm();
    harness().runFrames(1);
    tapObject(0);
    ASSERT_EQ(status(FarmTables::AREA_ANIMALS, 0), FarmTables::PLOT_GROWING);
    EXPECT_GE(farm()->myGrowStart[0][0], k2037);
    harness().background();
    restart(kThreeYears);
    ASSERT_GT(engine::Clock::wallSeconds(), int64_t{1} << 31);
    showFarm();
    harness().runFrames(2);
    EXPECT_EQ(status(FarmTables::AREA_ANIMALS, 0), FarmTables::PLOT_READY);

    tapObject(0);
    const int64_t startedIn2040 = farm()->myGrowStart[0][0];
    EXPECT_GT(startedIn2040, int64_t{1} << 31);
    harness().background();
    restart(10);
    showFarm();
    EXPECT_EQ(farm()->myGrowStart[0][0], startedIn2040);
    EXPECT_EQ(status(FarmTables::AREA_ANIMALS, 0), FarmTables::PLOT_GROWING)
        << "10 s are not its grow time";
}

}  // namespace
}  // namespace farmtest

#pragma once
// A game started headless for the farm's tests: past the opening and (unless asked) past the
// farm's tutorial, with helpers that reach the farm through the footer, drag its picture and
// tap its objects through real touch dispatch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"
#include "kitchen/Mat.h"
#include "kitchen/MatManager.h"
#include "shop/GameScene.h"
#include "support/ScreenHarness.h"
#include "town/FarmKeys.h"
#include "town/FarmMenu.h"
#include "town/FarmTables.h"

namespace farmtest {

// Names parameterised cases after their `name` member.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& param) const {
        return param.param.name;
    }
};

class FarmTest : public screens::ScreenTest {
protected:
    void TearDown() override {
        ScreenTest::TearDown();
        for (const std::string& folder : myStoreFolders) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }

    // Keys of a player who has seen the opening; `farmTutorialSeen` skips tutorial 8.
    screens::ScreenHarness& prepareGame(bool farmTutorialSeen = true, int height = 1136) {
        screens::ScreenHarness& h = prepare("ja", 640, height);
        saveStartKeys(farmTutorialSeen);
        return h;
    }
    static void saveStartKeys(bool farmTutorialSeen = true) {
        DataManager& data = *DataManager::getInstance();
        data.saveData("KEY_OPENING_FLAG", 2);
        for (int tutorial : {1, 3, 5, 10, 14, 16, 20}) {
            data.saveData("KEY_TUTORIAL_FLAG_" + std::to_string(tutorial), 1);
        }
        data.saveData("KEY_TUTORIAL_FLAG_8", farmTutorialSeen ? 1 : 0);
    }

    // A folder of its own for a settings store, removed after the test.
    std::string makeStoreFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "farm-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder";
            return {};
        }
        myStoreFolders.push_back(pattern);
        return pattern;
    }

    // Ends this run and starts the game again on a copy of its saved store, `laterSeconds`
    // of wall clock after this run's present (a new harness's clock starts at the epoch).
    // The store is copied as it is on disk, so call background() first to save what the
    // background event saves, or not, to model a crash.
    void restart(double laterSeconds) {
        const double elapsed =
            static_cast<double>(engine::Clock::wallSeconds() - screens::ScreenHarness::EPOCH);
        const std::string kept = makeStoreFolder();
        copyStore(myStoreFolder.empty() ? harness().folder() : myStoreFolder, kept);
        myHarness.reset();
        myStoreFolder.clear();
        prepare("ja", 640, 1136);
        useStore(kept);
        screens::ScreenHarness::jumpClock(elapsed + laterSeconds);
        launchGame();
    }
    // Moves the settings store to `folder` (the harness's own folder stays the writable one).
    void useStore(const std::string& folder) {
        engine::UserDefault::reopen(folder);
        myStoreFolder = folder;
    }
    // Copies the store's files (the database and its journal) of a store not written
    // meanwhile; the target folder must hold no open store.
    static void copyStore(const std::string& from, const std::string& to) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("settings.sqlite", 0) == 0) {
                std::filesystem::copy_file(entry.path(), std::filesystem::path(to) / name,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }

    // Launches (preparing first when nothing is prepared) and opens the farm with the footer.
    FarmMenu* openFarm() {
        if (!myHarness) {
            prepareGame();
        }
        launchGame();
        return showFarm();
    }
    // Taps the footer's farm button and runs a frame.
    FarmMenu* showFarm() {
        EXPECT_TRUE(
            harness().tap(screens::ScreenHarness::findVisibleByImage("1_Main/btn_foodstuff.png")));
        harness().runFrames(1);
        FarmMenu* shown = farm();
        EXPECT_TRUE(shown->myShowFlag);
        return shown;
    }
    // Leaves the farm for the shop window with the footer.
    void leaveFarm() {
        EXPECT_TRUE(
            harness().tap(screens::ScreenHarness::findVisibleByImage("1_Main/btn_sweets.png")));
        harness().runFrames(1);
    }
    // The farm screen; a test that reaches for it before the farm exists cannot go on.
    static FarmMenu* farm() {
        GameScene* scene = GameScene::getInstance();
        FarmMenu* found = scene ? scene->screen<FarmMenu>() : nullptr;
        if (found == nullptr) {
            std::fprintf(stderr, "no farm screen\n");
            std::abort();
        }
        return found;
    }
    static bool farmExists() {
        GameScene* scene = GameScene::getInstance();
        return scene && scene->screen<FarmMenu>() != nullptr;
    }
    static int totalStock() {
        int total = 0;
        for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
            total += stock(id);
        }
        return total;
    }
    static MatManager& mats() { return *GameScene::getInstance()->myMatManager; }
    static int stock(int id) { return mats().getMatInStocks(id); }
    static int savedStock(int id) {
        return DataManager::getInstance()->loadData("KEY_ITEM_IN_INVENTORY_" + std::to_string(id),
                                                    -1);
    }
    static int savedStatus(int area, int plot) {
        return DataManager::getInstance()->loadData(FarmKeys::status(area, plot), -1);
    }
    static int status(int area, int plot) {
        return farm()->myPlotStatus[static_cast<size_t>(area)][static_cast<size_t>(plot)];
    }

    // Drags the farm picture (through real touches, from the middle of the screen) so that
    // object `index` sits as near the screen's centre as the picture's range allows.
    void bringIntoView(int index) {
        engine::Sprite* picture = farm()->getFarmPicture();
        const engine::Vec2 home = farm()->myHomePositions[static_cast<size_t>(index)];
        const engine::Vec2 want(320.0f - home.x, 560.0f - home.y);
        const engine::Vec2 delta = want - picture->getPosition();
        if (std::abs(delta.x) < 5 && std::abs(delta.y) < 5) {
            return;  // too short to count as a drag: the release would harvest
        }
        const engine::Vec2 from(320.0f, 600.0f);
        harness().press(from);
        for (int i = 1; i <= 10; ++i) {
            harness().move(from + delta * (static_cast<float>(i) / 10.0f));
        }
        harness().release(from + delta);
        harness().runFrames(1);  // the upkeep brings the picture back into range
    }
    // Taps the centre of object `index` where it rests (its home on the picture).
    void tapObject(int index) {
        bringIntoView(index);
        harness().tapAt(objectCentre(index));
    }
    static engine::Vec2 objectCentre(int index) {
        return farm()->getFarmPicture()->getPosition() +
               farm()->myHomePositions[static_cast<size_t>(index)];
    }

    // Runs frames until `seconds` of wall clock have passed.
    void waitSeconds(double seconds) { harness().runSeconds(seconds); }
    // Jumps the clock and runs one frame.
    void jumpAndFrame(double seconds) {
        screens::ScreenHarness::jumpClock(seconds);
        harness().runFrames(1);
    }

    std::vector<std::string> myStoreFolders;
    std::string myStoreFolder;  // where the store lives when not in the harness's folder

    static void script(const std::deque<uint32_t>& numbers) { engine::Random::script(numbers); }
    // The random number that makes the catalog's weighted draw of `category` at `level` yield
    // ingredient `id` (its running total of rates before it).
    static uint32_t pickOf(int category, int level, int id) {
        uint32_t total = 0;
        for (int other = 1; other <= MatManager::MAX_MATS; ++other) {
            const Mat* mat = mats().getMatByID(other);
            if (mat->myFarmCategory != category || mat->myLevel > level) {
                continue;
            }
            if (other == id) {
                return total;
            }
            total += static_cast<uint32_t>(std::max(mat->myRate, 0));
        }
        ADD_FAILURE() << "ingredient " << id << " is no candidate";
        return 0;
    }
};

}  // namespace farmtest

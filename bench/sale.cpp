// What one sale costs in the settings store, against one plain committed write measured in the
// same run, and what the per-frame selling check costs with a full window and nothing due.
// A sale touches about fifteen signed keys (history, money, records, list); inside a frame
// they must land in one commit.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/services/UserDefault.h"
#include "frame/Language.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"

namespace {

class World {
public:
    World() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bench-sale-XXXXXX").string();
        myFolder = ::mkdtemp(pattern.data());
        engine::FileUtils::getInstance().setSearchPaths({std::string(PASTELIA_HD_DIR) + "/"});
        engine::FileUtils::getInstance().setWritablePath(myFolder + "/");
        engine::UserDefault::reopen(myFolder);
        engine::Clock::useVirtual(1700000000);
        engine::Random::seed(7);
        Language::setDeviceLocale("ja", "JP");
        myScene.init();
        engine::AutoreleasePool::getInstance().drain();
    }
    ~World() {
        engine::AutoreleasePool::getInstance().drain();
        std::error_code ignored;
        std::filesystem::remove_all(myFolder, ignored);
    }
    GameScene& scene() { return myScene; }

private:
    std::string myFolder;
    GameScene myScene;
};

void BM_BaselineOneCommittedWrite(benchmark::State& state) {
    World world;
    engine::UserDefault& store = engine::UserDefault::getInstance();
    int value = 0;
    for (auto _ : state) {
        store.beginBatch();
        store.setIntegerForKey("BENCH_KEY", ++value);
        store.flush();
        store.commit();
    }
}
BENCHMARK(BM_BaselineOneCommittedWrite);

void BM_SaleInOneFrame(benchmark::State& state) {
    World world;
    DessertManager& sweets = *world.scene().myDessertManager;
    engine::UserDefault& store = engine::UserDefault::getInstance();
    for (int i = 0; i < 10; ++i) {
        sweets.addToStore(1 + i);
    }
    for (auto _ : state) {
        store.beginBatch();
        sweets.addToStore(5);
        sweets.sellDessert(sweets.myDessertInStoreManager.back().get(),
                           static_cast<int>(sweets.myDessertInStoreManager.size()) - 1);
        store.commit();
        state.PauseTiming();
        sweets.myTrashManager.clear();
        engine::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaleInOneFrame);

void BM_SellingCheckFullWindowNothingDue(benchmark::State& state) {
    World world;
    world.scene().myShowWindowLevel = 3;
    DessertManager& sweets = *world.scene().myDessertManager;
    for (int i = 0; i < 60; ++i) {
        sweets.addToStore(1 + i % 50);
    }
    // Push every produce time far ahead so nothing sells.
    for (auto& dessert : sweets.myDessertInStoreManager) {
        dessert->myProduceTime += 100000;
    }
    engine::AutoreleasePool::getInstance().drain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(sweets.checkSelling(true, nullptr));
    }
}
BENCHMARK(BM_SellingCheckFullWindowNothingDue);

}  // namespace

BENCHMARK_MAIN();

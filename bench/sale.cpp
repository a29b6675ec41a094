// What one sale costs in the settings store, each figure next to a baseline of the same run:
//   bare_same_rows   the rows one sale writes (values and signatures, captured from a real
//                    sale before the run) written straight to the store in one commit, the
//                    baseline of the sale;
//   sale_in_frame    a sweet added and sold inside one frame's batch: the game's logic, its
//                    signed saves and the one commit;
//   signing          the SHA-1 signatures of those same rows alone (goal: at most 3 % of
//                    sale_in_frame);
//   selling_check    the per-frame selling check with a full window and nothing due.
// A sale touches about fifteen signed keys (history, money, records, list); inside a frame
// they must land in one commit.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "RatioReporter.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"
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

constexpr const char* kSignatureSuffix = "_SHA1";

// One row of the store as a sale leaves it.
struct Row {
    std::string key;
    std::string type;
    std::string value;
};

// The sale every benchmark here measures: a sweet added, then sold, in one frame's batch.
void sellOne(DessertManager& sweets) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.beginBatch();
    sweets.addToStore(5);
    sweets.sellDessert(sweets.myDessertInStoreManager.back().get(),
                       static_cast<int>(sweets.myDessertInStoreManager.size()) - 1);
    store.commit();
}

// Sold sweets wait in the trash list for their animation, which no frame plays here.
void clearSold(DessertManager& sweets) {
    sweets.myTrashManager.clear();
    engine::AutoreleasePool::getInstance().drain();
}

void fillWindow(DessertManager& sweets) {
    for (int i = 0; i < 10; ++i) {
        sweets.addToStore(1 + i);
    }
}

// The rows one sale writes, found by comparing the whole store before and after one.
std::vector<Row> rowsOfOneSale() {
    World world;
    DessertManager& sweets = *world.scene().myDessertManager;
    fillWindow(sweets);
    sellOne(sweets);  // the first sale creates keys that later ones only rewrite
    clearSold(sweets);
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const auto before = store.entries();
    sellOne(sweets);
    std::vector<Row> rows;
    for (const auto& [key, typed] : store.entries()) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != typed) {
            rows.push_back({key, typed.first, typed.second});
        }
    }
    return rows;
}

void writeRow(engine::UserDefault& store, const Row& row) {
    if (row.type == "int") {
        store.setIntegerForKey(row.key, std::atoi(row.value.c_str()));
    } else if (row.type == "float") {
        store.setFloatForKey(row.key, std::strtof(row.value.c_str(), nullptr));
    } else if (row.type == "double") {
        store.setDoubleForKey(row.key, std::strtod(row.value.c_str(), nullptr));
    } else if (row.type == "bool") {
        store.setBoolForKey(row.key, row.value == "1" || row.value == "true");
    } else {
        store.setStringForKey(row.key, row.value);
    }
}

void BM_bare_same_rows(benchmark::State& state) {
    const std::vector<Row> rows = rowsOfOneSale();
    World world;
    engine::UserDefault& store = engine::UserDefault::getInstance();
    for (auto _ : state) {
        store.beginBatch();
        for (const Row& row : rows) {
            writeRow(store, row);
            store.flush();  // the game flushes after every save, too
        }
        store.commit();
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_bare_same_rows)->Unit(benchmark::kMicrosecond);

void BM_sale_in_frame(benchmark::State& state) {
    World world;
    DessertManager& sweets = *world.scene().myDessertManager;
    fillWindow(sweets);
    for (auto _ : state) {
        sellOne(sweets);
        state.PauseTiming();
        clearSold(sweets);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_sale_in_frame)->Unit(benchmark::kMicrosecond);

void BM_signing(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> signedValues;
    for (const Row& row : rowsOfOneSale()) {
        const std::string& key = row.key;
        const size_t suffix = std::string(kSignatureSuffix).size();
        if (key.size() > suffix && key.compare(key.size() - suffix, suffix, kSignatureSuffix) == 0) {
            continue;
        }
        signedValues.emplace_back(key, row.value);
    }
    for (auto _ : state) {
        for (const auto& [key, value] : signedValues) {
            benchmark::DoNotOptimize(DataManager::signatureOf(key, value));
        }
    }
    state.counters["signatures"] = static_cast<double>(signedValues.size());
}
BENCHMARK(BM_signing)->Unit(benchmark::kMicrosecond);

void BM_SellingCheckFullWindowNothingDue(benchmark::State& state) {
    World world;
    world.scene().getRunState().myShowWindowLevel = 3;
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
BENCHMARK(BM_SellingCheckFullWindowNothingDue)->Name("BM_selling_check");

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addRatio("BM_sale_in_frame", "BM_bare_same_rows", "the game's sale next to its rows");
    reporter.addRatio("BM_signing", "BM_sale_in_frame", "at most 0.03x");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

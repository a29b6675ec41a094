// What one sale costs in the settings store, each figure next to a baseline of the same run:
//   bare_same_rows   a bare SQLite program (no engine, no game) writing the very rows one
//                    sale writes into a settings table of the same shape, in one transaction
//                    and one commit, each time with new values (the rows' values before and
//                    after a real sale, in turn, so that no write is a no-op); the baseline;
//   sale_in_frame    the sweet at the front of a full window (level 3, 60 sweets) sold
//                    inside one frame's batch: the game's logic, its signed saves (every
//                    sweet behind it moves up one place) and the one commit;
//   signing          the SHA-1 signatures of those same rows alone (goal: at most 3 % of
//                    sale_in_frame);
//   selling_check    the per-frame selling check with a full window and nothing due.
// The rows are captured from a real sale before the run, by comparing the whole store
// before and after it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>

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

constexpr int kWindowLevel = 3;
constexpr int kFullWindow = 60;

void fillWindow(GameScene& scene) {
    scene.getRunState().myShowWindowLevel = kWindowLevel;
    DessertManager& sweets = *scene.myDessertManager;
    while (static_cast<int>(sweets.myDessertInStoreManager.size()) < kFullWindow) {
        sweets.addToStore(1 + static_cast<int>(sweets.myDessertInStoreManager.size()) % 50);
    }
}

// The sale every benchmark here measures: the sweet at the front sold in one frame's batch.
void sellFront(DessertManager& sweets) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.beginBatch();
    sweets.sellDessert(sweets.myDessertInStoreManager.front().get(), 0);
    store.commit();
}

// Sold sweets wait in the trash list for their animation, which no frame plays here; the
// window is filled again (outside the timing) so that every sale sells from a full one.
void refill(GameScene& scene) {
    scene.myDessertManager->myTrashManager.clear();
    engine::UserDefault::getInstance().beginBatch();
    fillWindow(scene);
    engine::UserDefault::getInstance().commit();
    engine::AutoreleasePool::getInstance().drain();
}

struct SaleRows {
    std::vector<Row> before;  // the same keys as they were before the sale
    std::vector<Row> after;
};

// The rows one sale writes, found by comparing the whole store before and after one.
SaleRows rowsOfOneSale() {
    World world;
    fillWindow(world.scene());
    sellFront(*world.scene().myDessertManager);  // the first sale makes keys later ones rewrite
    refill(world.scene());
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const auto before = store.entries();
    sellFront(*world.scene().myDessertManager);
    SaleRows rows;
    for (const auto& [key, typed] : store.entries()) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != typed) {
            rows.after.push_back({key, typed.first, typed.second});
            rows.before.push_back(old == before.end() ? Row{key, typed.first, ""}
                                                      : Row{key, old->second.first,
                                                            old->second.second});
        }
    }
    return rows;
}

// A settings table of the store's shape in a database of its own, written with plain SQLite
// as the store opens it (WAL, synchronous NORMAL).
class BareStore {
public:
    BareStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bench-sale-bare-XXXXXX").string();
        myFolder = ::mkdtemp(pattern.data());
        sqlite3_open((myFolder + "/bare.sqlite").c_str(), &myDatabase);
        sqlite3_exec(myDatabase,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT, value TEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(myDatabase,
                           "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                           "value = excluded.value",
                           -1, &myUpsert, nullptr);
    }
    ~BareStore() {
        sqlite3_finalize(myUpsert);
        sqlite3_close(myDatabase);
        std::error_code ignored;
        std::filesystem::remove_all(myFolder, ignored);
    }
    BareStore(const BareStore&) = delete;
    BareStore& operator=(const BareStore&) = delete;

    void commit(const std::vector<Row>& rows) {
        sqlite3_exec(myDatabase, "BEGIN", nullptr, nullptr, nullptr);
        for (const Row& row : rows) {
            sqlite3_bind_text(myUpsert, 1, row.key.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(myUpsert, 2, row.type.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(myUpsert, 3, row.value.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(myUpsert);
            sqlite3_reset(myUpsert);
        }
        sqlite3_exec(myDatabase, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    std::string myFolder;
    sqlite3* myDatabase = nullptr;
    sqlite3_stmt* myUpsert = nullptr;
};

void BM_bare_same_rows(benchmark::State& state) {
    const SaleRows rows = rowsOfOneSale();
    BareStore bare;
    bare.commit(rows.before);
    bool after = true;
    for (auto _ : state) {
        bare.commit(after ? rows.after : rows.before);
        after = !after;
    }
    state.counters["rows"] = static_cast<double>(rows.after.size());
}
BENCHMARK(BM_bare_same_rows)->Unit(benchmark::kMicrosecond);

void BM_sale_in_frame(benchmark::State& state) {
    World world;
    fillWindow(world.scene());
    for (auto _ : state) {
        sellFront(*world.scene().myDessertManager);
        state.PauseTiming();
        refill(world.scene());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_sale_in_frame)->Unit(benchmark::kMicrosecond);

void BM_signing(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> signedValues;
    for (const Row& row : rowsOfOneSale().after) {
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

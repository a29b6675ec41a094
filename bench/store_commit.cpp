// Cost of one frame that writes and flushes 70 settings (a large sale) through the settings
// store, next to the floor: one bare SQLite WAL transaction of 70 upserts on the same kind of
// file, measured in the same run. Goal: the store's frame costs at most 2× the bare commit.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/base/Log.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr int kKeys = 70;

// mkdtemp writes the chosen name over the X's in place, so the pattern must be a mutable string,
// and that same string is then the path returned. An empty string means no folder was made.
std::string makeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pastelia-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// Called before the timed loops, so building KEY_STOCK_0 to KEY_STOCK_69 is not measured.
std::vector<std::string> keyNames() {
    std::vector<std::string> keys;
    for (int k = 0; k < kKeys; ++k) keys.push_back("KEY_STOCK_" + std::to_string(k));
    return keys;
}

// Every key gets the pass number as its value, so no pass repeats the values of the one before it.
// A pass makes 70 flush calls inside one batch and ends in a single commit.
void storeFrame(benchmark::State& state) {
    const std::string folder = makeFolder();
    engine::UserDefault::reopen(folder);
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const std::vector<std::string> keys = keyNames();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        store.beginBatch();
        for (const std::string& key : keys) {
            store.setIntegerForKey(key, frame);
            store.flush();
        }
        if (!store.commit())
            state.SkipWithError("commit failed");
    }
    // After the loop, so neither the reopening nor the deletion is timed.
    engine::UserDefault::reopen(folder + "/closed");
    std::filesystem::remove_all(folder);
}

void bareCommit(benchmark::State& state) {
    const std::string folder = makeFolder();
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/bare.sqlite").c_str(), &db);
    // In WAL mode with synchronous=NORMAL a commit appends to the log without an fsync of its own;
    // syncing is left to checkpoints.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT, value TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    // Prepared once, so SQL parsing stays out of the measured floor. The first pass inserts the 70
    // rows and later passes update them.
    sqlite3_prepare_v2(db,
                       "INSERT INTO settings(key, type, value) VALUES(?1, 'int', ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    const std::vector<std::string> keys = keyNames();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const std::string value = std::to_string(frame);
        // Takes the write lock at once, and makes the 70 upserts share one commit.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const std::string& key : keys) {
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so key and value
            // must outlive the step.
            sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert, 2, value.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(upsert);
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(upsert);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            state.SkipWithError("commit failed");
        }
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
}

BENCHMARK(bareCommit)->Name("BareSqliteWalCommitOf70Rows")->Unit(benchmark::kMicrosecond);
BENCHMARK(storeFrame)->Name("StoreFrameWriting70Keys")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Keeps log lines off stderr while passes are timed.
    engine::Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("StoreFrameWriting70Keys at most 2.00x BareSqliteWalCommitOf70Rows");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

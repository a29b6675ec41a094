#pragma once
// A settings store opened in a fresh folder, plus a second, raw SQLite view of its file so that
// tests can see what has really been committed, independently of the store's memory.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/services/UserDefault.h"
#include "services/TempFolder.h"

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clearRecent();
        engine::UserDefault::reopen(myFolder.path());
    }
    void TearDown() override {
        engine::UserDefault::reopen(myFolder.path());  // releases the file before removal
        engine::Log::setEchoToStderr(true);
    }
    static engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
    std::string storePath() const { return myFolder.file("settings.sqlite"); }
    void reopen() { engine::UserDefault::reopen(myFolder.path()); }

    // The committed value of `key` as another process would read it.
    std::optional<std::string> committedValue(const std::string& key) const {
        sqlite3* db = nullptr;
        std::optional<std::string> result;
        if (sqlite3_open_v2(storePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &select,
                                   nullptr) == SQLITE_OK) {
                sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(select) == SQLITE_ROW) {
                    result = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                }
            }
            sqlite3_finalize(select);
        }
        sqlite3_close_v2(db);
        return result;
    }

    TempFolder myFolder;
};

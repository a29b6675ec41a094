#pragma once
// Reads the settings store's file as another process would after this one: a second SQLite
// connection onto the database and its journal, seeing only what has been committed. A value
// counts only when its signature matches, as the game's loading would have it.

#include <sqlite3.h>

#include <optional>
#include <string>

#include "frame/DataManager.h"

namespace towntest {

class SavedStore {
public:
    explicit SavedStore(const std::string& folder) {
        const std::string path = folder + "/settings.sqlite";
        if (sqlite3_open_v2(path.c_str(), &myDatabase, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(myDatabase);
            myDatabase = nullptr;
        }
    }
    ~SavedStore() { sqlite3_close(myDatabase); }
    SavedStore(const SavedStore&) = delete;
    SavedStore& operator=(const SavedStore&) = delete;

    bool isOpen() const { return myDatabase != nullptr; }

    // The committed value's text, when it is there under a matching signature.
    std::optional<std::string> signedText(const std::string& key) const {
        const std::optional<std::string> value = raw(key);
        const std::optional<std::string> signature = raw(DataManager::signatureKeyOf(key));
        if (!value || !signature || *signature != DataManager::signatureOf(key, *value)) {
            return std::nullopt;
        }
        return value;
    }
    // The committed signed integer, or `fallback` (absent or unsigned), as the game loads it.
    int signedInt(const std::string& key, int fallback) const {
        const std::optional<std::string> text = signedText(key);
        return text ? std::stoi(*text) : fallback;
    }

private:
    std::optional<std::string> raw(const std::string& key) const {
        if (!myDatabase) {
            return std::nullopt;
        }
        sqlite3_stmt* statement = nullptr;
        std::optional<std::string> found;
        if (sqlite3_prepare_v2(myDatabase, "SELECT value FROM settings WHERE key = ?1", -1,
                               &statement, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            found = std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        sqlite3_finalize(statement);
        return found;
    }

    sqlite3* myDatabase = nullptr;
};

}  // namespace towntest

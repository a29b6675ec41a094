#pragma once
// The SQLite file behind the settings store: table settings(key TEXT PRIMARY KEY, type TEXT,
// value TEXT), WAL journal, synchronous=NORMAL. One write() is one transaction: a killed
// process leaves either all of it or none of it. A file that SQLite cannot read as a database,
// or whose settings table is not of this store's shape (a view, other columns, triggers), or a
// folder in its place, is moved aside to "<file>.broken-YYYYMMDD-HHMMSS" (with its -wal and
// -shm) and replaced by an empty one. Main thread only.

#include <chrono>
#include <map>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsDatabase {
public:
    struct Entry {
        std::string type;
        std::string value;
        bool operator==(const Entry& o) const { return type == o.type && value == o.value; }
    };

    SettingsDatabase() = default;
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;
    ~SettingsDatabase();

    // Opens (creating when absent) the file. False when it stays closed (logged); write()
    // tries to open it again, backing off from one second to a minute between tries, so a
    // folder that becomes writable later is picked up without checking the file every frame.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return myDatabase != nullptr; }
    const std::string& getPath() const { return myPath; }
    // Why the last open or write failed ("" after a success).
    const std::string& getLastError() const { return myLastError; }

    std::map<std::string, Entry> readAll();
    // What the file at `path` holds, read without writing anything: no file is created,
    // moved or changed (a read-only folder, an export). Empty when it cannot be read.
    static std::map<std::string, Entry> readWithoutWriting(const std::string& path);
    // Applies every change (nullopt deletes the key) in one transaction; on failure rolls back
    // and fills `error`.
    bool write(const std::map<std::string, std::optional<Entry>>& changes, std::string* error);
    // Deletes every row and inserts `entries`, in one transaction.
    bool replaceAll(const std::map<std::string, Entry>& entries, std::string* error);
    // Copies the WAL into the file with fsyncs and truncates the WAL (background and quit).
    bool checkpoint();

private:
    enum class OpenResult { Ok, NotADatabase, Failed };
    OpenResult tryOpen(std::string* error);
    bool moveAside();
    bool ensureOpen(std::string* error);
    bool execute(const char* sql, std::string* error);
    bool prepareStatements(std::string* error);
    void finalizeStatements();

    std::string myPath;
    std::string myLastError;
    sqlite3* myDatabase = nullptr;
    sqlite3_stmt* myUpsert = nullptr;
    sqlite3_stmt* myDelete = nullptr;
    bool myMoveAsideFailed = false;
    // Backing off after a failed open (0: the next write tries at once).
    std::chrono::milliseconds myRetryDelay{0};
    std::chrono::steady_clock::time_point myNextTry{};
};

}  // namespace engine

#pragma once
// The settings store: typed key/value pairs persisted in SQLite (`settings.sqlite` in the
// writable directory, table settings(key TEXT PRIMARY KEY, type TEXT, value TEXT), WAL,
// synchronous=NORMAL). Reads come from an in-memory map loaded at open.
//
// Durability: `flush()` asks for the writes made since the last commit to be made durable.
// Inside a frame or a host event (between `beginBatch()` and `commit()`, which the director
// and the host call) they are committed together at the end of it, in one transaction; outside
// them `flush()` commits at once. So one game action is written atomically however many keys
// it touches. `syncFully()` checkpoints with a full sync (background and quit).
// A read of a key stored under another type yields the default.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault& getInstance();
    // Closes the store (committing what is pending) and opens the one in `directory` (or the
    // writable directory when empty). Tests use this to reopen a store.
    static void reopen(const std::string& directory = "");
    // Opens the store in `directory` for reading only: nothing in the folder is created,
    // moved or changed, and writes are kept in memory, never committed (an export, which may
    // read a read-only backup).
    static void reopenForReading(const std::string& directory);
    // Commits what is pending, checkpoints and closes the store. The host calls it before it
    // returns from main, so the store never closes during static destruction; a later
    // getInstance() opens it again.
    static void shutdown();
    ~UserDefault();

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    // The same "int" entries, 64 bits wide (times in seconds): a value saved by
    // setIntegerForKey reads back here, and one that fits 32 bits reads back there.
    int64_t getInteger64ForKey(const std::string& key, int64_t defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setInteger64ForKey(const std::string& key, int64_t value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setBoolForKey(const std::string& key, bool value);
    void deleteValueForKey(const std::string& key);

    void flush();
    void beginBatch();   // start of a frame or host event
    bool commit();       // end of it: commits what was flushed (or written) since; false on failure
    void syncFully();    // full checkpoint and fsync
    bool hasPendingWrites() const;

    // Whether the store has its file open for writing. False when it could not be opened or
    // created (a read-only folder, a symlink to nowhere): writes then stay in memory.
    bool isPersistent() const;
    // Why progress is not being saved now: the reason the last commit (or the open) failed,
    // "" while commits succeed. Writes kept pending are committed by the next success.
    std::string getSaveProblem() const;
    // The store's file.
    std::string getPath() const;

    // Every stored entry as key → (type, text value), for export.
    std::map<std::string, std::pair<std::string, std::string>> entries() const;
    // Replaces the whole store in one transaction (import). False on failure, store unchanged.
    bool replaceAll(const std::map<std::string, std::pair<std::string, std::string>>& entries);

    struct Impl;

private:
    UserDefault(const std::string& directory, bool readOnly);
    std::unique_ptr<Impl> myImpl;
};

}  // namespace engine

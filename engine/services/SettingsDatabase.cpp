/*
 * Keeps a string-keyed settings table in an SQLite file and survives files that are broken,
 * foreign or temporarily unwritable. Opening runs in layers: a single attempt classifies its
 * failure, and the layer above it moves an unusable file aside and tries once more, or makes later
 * attempts wait. Writes go through that same path, so a store that could not be opened recovers on
 * a later write without a new call to open. Reads never trigger an open; with no connection they
 * look at the file without changing it. The connection and its two prepared statements are shared
 * by the methods and live and die together.
 */
#include "engine/services/SettingsDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder part of a path: "a/b.db" gives "a", "/b.db" gives "/" and a bare "b.db" gives ".".
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// An SQL NULL becomes "". The length comes from SQLite rather than from a terminator, so text
// holding zero bytes is kept whole; it is asked for after the text, so that it counts the bytes of
// the UTF-8 form just fetched.
std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text)
        return "";
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Extended result codes carry the primary code in their low byte, for example 267
// (SQLITE_CORRUPT_VTAB) & 0xFF = 11 (SQLITE_CORRUPT). Without the mask such variants would count
// as failures that may pass, and the file would not be moved aside.
bool isBrokenFileCode(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// False when the table cannot be read at all.
bool readRows(sqlite3* database, std::map<std::string, SettingsDatabase::Entry>* rows) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key, type, value FROM settings", -1, &select,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(select);
        return false;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        (*rows)[columnText(select, 0)] = {columnText(select, 1), columnText(select, 2)};
    }
    sqlite3_finalize(select);
    // The loop also ends on an error in the middle of the table. The result is then false, but the
    // rows read so far stay in the map.
    return code == SQLITE_DONE;
}

bool readRowsFrom(const std::string& uri, int flags,
                  std::map<std::string, SettingsDatabase::Entry>* rows) {
    sqlite3* reader = nullptr;
    bool ok = sqlite3_open_v2(uri.c_str(), &reader, flags, nullptr) == SQLITE_OK &&
              readRows(reader, rows);
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths; closing a null one does nothing.
    sqlite3_close_v2(reader);
    return ok;
}

// Whether the file's settings table is the one this store writes: a table (not a view) of
// exactly key TEXT PRIMARY KEY, type TEXT, value TEXT, with no trigger or index of its own
// that could refuse or change a write. Anything else is a file of another program's making.
bool hasOwnShape(sqlite3* database) {
    sqlite3_stmt* info = nullptr;
    int columns = 0;
    bool matches = true;
    if (sqlite3_prepare_v2(database, "PRAGMA table_info(settings)", -1, &info, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(info);
        return false;
    }
    static const char* const kColumns[] = {"key", "type", "value"};
    while (sqlite3_step(info) == SQLITE_ROW) {
        const int at = columns++;
        // In the rows of table_info, column 1 is the name, 2 the declared type and 5 the position
        // in the primary key (0 when not part of it). Only "key" may have 1 there. A missing table
        // yields no rows and is caught by the count below.
        if (at >= 3 || columnText(info, 1) != kColumns[at] || columnText(info, 2) != "TEXT" ||
            sqlite3_column_int(info, 5) != (at == 0 ? 1 : 0)) {
            matches = false;
        }
    }
    sqlite3_finalize(info);
    if (!matches || columns != 3)
        return false;
    // Counts the objects that must not exist: a trigger on any table, an extra index on settings,
    // or something other than a table under that name. The automatic index is exempt because
    // SQLite makes it itself for the TEXT primary key.
    sqlite3_stmt* objects = nullptr;
    if (sqlite3_prepare_v2(database,
                           "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' OR "
                           "(tbl_name = 'settings' AND type <> 'table' AND "
                           "name <> 'sqlite_autoindex_settings_1') OR "
                           "(name = 'settings' AND type <> 'table')",
                           -1, &objects, nullptr) != SQLITE_OK) {
        sqlite3_finalize(objects);
        return false;
    }
    const bool alone = sqlite3_step(objects) == SQLITE_ROW && sqlite3_column_int(objects, 0) == 0;
    sqlite3_finalize(objects);
    return alone;
}

// After an open fails for a reason that may pass (a folder not writable yet), the next try
// waits this long, doubling up to the last value: an open checks the whole file, which must
// not happen every frame.
constexpr std::chrono::milliseconds kFirstRetryDelay{1000};
// The waits run 1, 2, 4, 8, 16 and 32 seconds, then stay at 60, since 64 is cut to this value.
constexpr std::chrono::milliseconds kLongestRetryDelay{60000};

}  // namespace

SettingsDatabase::~SettingsDatabase() {
    close();
}

bool SettingsDatabase::open(const std::string& path) {
    close();
    myPath = path;
    // A zero delay makes ensureOpen() try at once, so an explicit open is not held back by
    // failures of an earlier path.
    myRetryDelay = std::chrono::milliseconds{0};
    std::string error;
    if (!ensureOpen(&error)) {
        myLastError = error;
        Log::info(
            "UserDefault: cannot open %s (%s); settings stay in memory until it can be "
            "written",
            myPath.c_str(), error.c_str());
        close();
        return false;
    }
    myLastError.clear();
    return true;
}

// May be called repeatedly and when nothing is open. The statements go first: sqlite3_close_v2
// keeps a connection alive in the background while any statement on it remains.
void SettingsDatabase::close() {
    finalizeStatements();
    if (myDatabase) {
        sqlite3_close_v2(myDatabase);
        myDatabase = nullptr;
    }
}

// One attempt, without retry or backoff. Ok leaves the connection open with both statements
// prepared; the other results leave it closed. NotADatabase lets ensureOpen() move the file aside,
// while Failed means the file must stay where it is.
SettingsDatabase::OpenResult SettingsDatabase::tryOpen(std::string* error) {
    close();
    // Tested before SQLite sees the path, because SQLite reports a folder as a plain "cannot
    // open", which would end as Failed and never be moved aside.
    if (isFolder(myPath)) {
        *error = "a folder stands in its place";
        return OpenResult::NotADatabase;
    }
    int code =
        sqlite3_open_v2(myPath.c_str(), &myDatabase,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        *error = myDatabase ? sqlite3_errmsg(myDatabase) : sqlite3_errstr(code);
        close();
        return isBrokenFileCode(code) ? OpenResult::NotADatabase : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(myDatabase, 1);
    const char* const setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=NORMAL",
    };
    for (const char* sql : setup) {
        if (!execute(sql, error)) {
            // The code has to be fetched before close() drops the connection. SQLite reads a file
            // lazily, so one that is no database often passes the open above and is first noticed
            // by these statements.
            int failure = sqlite3_errcode(myDatabase);
            close();
            return isBrokenFileCode(failure) ? OpenResult::NotADatabase : OpenResult::Failed;
        }
    }
    // A truncated file can pass the header check and only fail on the pages it lost, so the
    // whole (small) file is checked once here rather than failing a commit later.
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(myDatabase, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_step(check);
    // A sound file gives a single row "ok". A row with other text describes damage and condemns
    // the file; a step that fails with, say, SQLITE_BUSY says nothing about the content, so the
    // file is kept.
    bool healthy = code == SQLITE_ROW && columnText(check, 0) == "ok";
    if (code != SQLITE_ROW)
        *error = sqlite3_errmsg(myDatabase);
    sqlite3_finalize(check);
    if (!healthy) {
        if (code == SQLITE_ROW || isBrokenFileCode(code)) {
            if (error->empty())
                *error = "integrity check failed";
            close();
            return OpenResult::NotADatabase;
        }
        close();
        return OpenResult::Failed;
    }
    if (!execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type TEXT, value "
                 "TEXT)",
                 error) ||
        !prepareStatements(error)) {
        // Read before hasOwnShape(), whose own statements would replace the connection's last
        // error code.
        int failure = sqlite3_errcode(myDatabase);
        bool foreign = !isBrokenFileCode(failure) && !hasOwnShape(myDatabase);
        close();
        return isBrokenFileCode(failure) || foreign ? OpenResult::NotADatabase
                                                    : OpenResult::Failed;
    }
    // Statements that prepare are not proof enough: a table with an additional column or a trigger
    // accepts both of them.
    if (!hasOwnShape(myDatabase)) {
        *error = "its settings table is not of this store's making";
        close();
        return OpenResult::NotADatabase;
    }
    return OpenResult::Ok;
}

bool SettingsDatabase::moveAside() {
    const std::string backup = FileUtils::moveAside(myPath);
    if (backup.empty()) {
        // Said once: commits retry every frame and would repeat it.
        if (!myMoveAsideFailed) {
            Log::info("UserDefault: %s is not a store of ours and cannot be moved aside",
                      myPath.c_str());
        }
        myMoveAsideFailed = true;
        return false;
    }
    myMoveAsideFailed = false;
    // The journal files belong to the broken file; a fresh database must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        // The suffix is kept, so the journals still match the backup's name, which is how SQLite
        // finds them.
        std::string journal = myPath + suffix;
        if (exists(journal))
            std::rename(journal.c_str(), (backup + suffix).c_str());
    }
    FileUtils::syncFolder(folderOf(myPath));
    Log::info("UserDefault: %s is not a store of ours; moved aside to %s, starting with an "
              "empty store",
              myPath.c_str(), backup.c_str());
    return true;
}

bool SettingsDatabase::execute(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(myDatabase, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        *error = message ? message : sqlite3_errmsg(myDatabase);
        sqlite3_free(message);
        return false;
    }
    return true;
}

// The ON CONFLICT clause needs a unique key column, so preparing fails on a table without one. If
// only the second statement fails, the first stays in its field until the caller's close()
// finalizes it.
bool SettingsDatabase::prepareStatements(std::string* error) {
    const char* upsert =
        "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    if (sqlite3_prepare_v3(myDatabase, upsert, -1, SQLITE_PREPARE_PERSISTENT, &myUpsert, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(myDatabase, "DELETE FROM settings WHERE key = ?1", -1,
                           SQLITE_PREPARE_PERSISTENT, &myDelete, nullptr) != SQLITE_OK) {
        *error = sqlite3_errmsg(myDatabase);
        return false;
    }
    return true;
}

void SettingsDatabase::finalizeStatements() {
    sqlite3_finalize(myUpsert);
    sqlite3_finalize(myDelete);
    // Cleared because close() runs again on each attempt and in the destructor; finalizing null is
    // harmless, finalizing twice is not.
    myUpsert = nullptr;
    myDelete = nullptr;
}

std::map<std::string, SettingsDatabase::Entry> SettingsDatabase::readAll() {
    std::map<std::string, Entry> rows;
    if (myDatabase) {
        readRows(myDatabase, &rows);
        return rows;
    }
    // The file could not be opened for writing (a read-only folder): show what it holds anyway.
    return readWithoutWriting(myPath);
}

std::map<std::string, SettingsDatabase::Entry> SettingsDatabase::readWithoutWriting(
    const std::string& path) {
    std::map<std::string, Entry> rows;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return rows;
    // A WAL database needs its shared-memory file, which a read-only folder cannot hold.
    // Without a WAL the main file is the whole state and can be read as immutable; with one,
    // a plain read-only open is the best there is.
    if (!exists(path + "-wal") || !readRowsFrom(path, SQLITE_OPEN_READONLY, &rows)) {
        // Reached without a WAL, or when the read-only open failed, possibly after some rows.
        // Those are dropped so that two partial reads do not mix. An immutable read ignores a WAL,
        // so commits still waiting in one are not seen.
        rows.clear();
        readRowsFrom("file:" + path + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                     &rows);
    }
    return rows;
}

// Does nothing when already open. Otherwise it makes at most two attempts, the second only after
// the file was moved aside, so that it starts on an empty path. During a wait it returns the
// earlier error without touching the file.
bool SettingsDatabase::ensureOpen(std::string* error) {
    if (myDatabase)
        return true;
    const auto now = std::chrono::steady_clock::now();
    if (myRetryDelay.count() > 0 && now < myNextTry) {
        *error = myLastError.empty() ? "still unusable since the last try" : myLastError;
        return false;
    }
    OpenResult result = tryOpen(error);
    if (result == OpenResult::NotADatabase && moveAside())
        result = tryOpen(error);
    if (result == OpenResult::Ok) {
        myRetryDelay = std::chrono::milliseconds{0};
        return true;
    }
    myRetryDelay = myRetryDelay.count() == 0 ? kFirstRetryDelay
                                              : std::min(myRetryDelay * 2, kLongestRetryDelay);
    myNextTry = now + myRetryDelay;
    return false;
}

bool SettingsDatabase::write(const std::map<std::string, std::optional<Entry>>& changes,
                             std::string* error) {
    // IMMEDIATE takes the write lock at the start, so another writer makes the call fail here
    // rather than halfway through the changes.
    if (!ensureOpen(error) || !execute("BEGIN IMMEDIATE", error)) {
        myLastError = *error;
        return false;
    }
    bool ok = true;
    for (const auto& [key, change] : changes) {
        sqlite3_stmt* statement = change ? myUpsert : myDelete;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (change) {
            sqlite3_bind_text(statement, 2, change->type.data(),
                              static_cast<int>(change->type.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 3, change->value.data(),
                              static_cast<int>(change->value.size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(statement) == SQLITE_DONE;
        if (!ok)
            *error = sqlite3_errmsg(myDatabase);
        // A statement that has been stepped refuses new bindings until it is reset, and both are
        // reused for the next key.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (!ok)
            break;
    }
    if (ok)
        ok = execute("COMMIT", error);
    // Some errors, such as a full disk, make SQLite roll back by itself; autocommit is then on
    // again and a ROLLBACK would fail. Its message goes to a separate string so that the caller
    // sees the original cause.
    if (!ok && !sqlite3_get_autocommit(myDatabase)) {
        std::string ignored;
        execute("ROLLBACK", &ignored);
    }
    if (ok)
        myLastError.clear();
    else
        myLastError = *error;
    return ok;
}

bool SettingsDatabase::replaceAll(const std::map<std::string, Entry>& entries, std::string* error) {
    std::map<std::string, std::optional<Entry>> changes;
    std::map<std::string, Entry> current;
    if (!ensureOpen(error))
        return false;
    if (!readRows(myDatabase, &current)) {
        *error = sqlite3_errmsg(myDatabase);
        return false;
    }
    // Marks every stored key for deletion, then lets the new entries overwrite their marks. With a
    // and b stored and b and c given, a is deleted while b and c are upserted.
    for (const auto& [key, entry] : current) {
        (void)entry;
        changes[key] = std::nullopt;
    }
    for (const auto& [key, entry] : entries) changes[key] = entry;
    return write(changes, error);
}

// Unlike write(), this does not try to open a closed store. No busy timeout is set here, so a
// connection still using the WAL makes it fail at once; the commits then remain in the WAL.
bool SettingsDatabase::checkpoint() {
    if (!myDatabase)
        return false;
    int code = sqlite3_wal_checkpoint_v2(myDatabase, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                         nullptr);
    if (code != SQLITE_OK) {
        Log::info("UserDefault: checkpoint of %s failed (%s)", myPath.c_str(),
                  sqlite3_errmsg(myDatabase));
        return false;
    }
    FileUtils::syncFolder(folderOf(myPath));
    return true;
}

}  // namespace engine

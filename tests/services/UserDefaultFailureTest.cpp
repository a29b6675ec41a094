/*
 * Checks how the settings store behaves when its file is unusable or its writes cannot reach the
 * disk. A table of damage functions drives one parameterized test, which fills a store, spoils its
 * file and opens it again. The other tests provoke failures through a size limit, permissions, a
 * dangling symlink or a read-only opening, then compare the store's memory and log with the file.
 * Two of them use a child process that gives up root first, since root ignores permission bits.
 * Before a test changes the file's bytes or permissions, it points the store at another folder,
 * because the singleton keeps its file open.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include <sqlite3.h>

#include "services/FileSizeLimit.h"
#include "services/StoreChild.h"
#include "services/StoreFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs `sql` on the file with a connection of its own.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    // The connection must be closed before returning, because the caller reads the file's raw
    // bytes next, and closing the last connection folds any WAL into the main file.
    sqlite3_close(db);
}

void overwrite(const std::string& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A settings table of another shape, keeping the rows so that only the shape is foreign.
void reshape(const std::string& path, const char* replacement) {
    // The replacement runs between the rename and the drop, so it can copy rows out of `old`. It
    // must end with its own semicolon, since the next statement is appended directly.
    std::string sql = "ALTER TABLE settings RENAME TO old; ";
    sql += replacement;
    sql += " DROP TABLE old;";
    runSql(path, sql.c_str());
}

// One way a store file can be unusable: what it is given, and how the store must cope (moved
// aside with its date, an empty store that works, said once).
struct DamageCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*damage)(const std::string& path);
};

const DamageCase kDamages[] = {
    {"Truncated",
     [](const std::string& path) {
         std::string bytes = readBytes(path);
         // A third of the file still begins with the SQLite header, so it looks like a database
         // whose later pages are gone.
         bytes.resize(bytes.size() / 3);
         overwrite(path, bytes);
     }},
    {"Zeroed", [](const std::string& path) { overwrite(path, std::string(readBytes(path).size(), '\0')); }},
    {"RandomBytes",
     [](const std::string& path) {
         std::string bytes = readBytes(path);
         // The fixed seed gives the same garbage on every run, so a failure can be repeated.
         std::mt19937 generator(99);
         for (char& c : bytes) c = static_cast<char>(generator());
         overwrite(path, bytes);
     }},
    {"TextFile", [](const std::string& path) { overwrite(path, "{\"this\": \"is not a database\"}\n"); }},
    {"TableWithoutPrimaryKey",
     [](const std::string& path) {
         // Columns and rows stay the same; only the uniqueness of `key` is lost.
         reshape(path,
                 "CREATE TABLE settings(key TEXT, type TEXT, value TEXT); "
                 "INSERT INTO settings SELECT * FROM old;");
     }},
    {"TableWithOtherColumns",
     [](const std::string& path) {
         // The key survives, but a query that names `type` or `value` fails on this table.
         reshape(path,
                 "CREATE TABLE settings(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, data BLOB); "
                 "INSERT INTO settings SELECT key, 1, value FROM old;");
     }},
    {"ViewInPlaceOfTheTable",
     [](const std::string& path) {
         // Selecting from the view works as before, but SQLite refuses writes to a view without
         // INSTEAD OF triggers, so reading alone does not reveal this damage.
         reshape(path,
                 "CREATE TABLE rows AS SELECT * FROM old; "
                 "CREATE VIEW settings AS SELECT * FROM rows;");
     }},
    {"TriggerThatAbortsWrites",
     [](const std::string& path) {
         // The table keeps its shape and stays readable. Both triggers are needed, because a write
         // may arrive as an update of an existing key or as an insert of a new one.
         runSql(path,
                "CREATE TRIGGER refuse BEFORE UPDATE ON settings BEGIN "
                "SELECT RAISE(ABORT, 'read only'); END; "
                "CREATE TRIGGER refuse_new BEFORE INSERT ON settings BEGIN "
                "SELECT RAISE(ABORT, 'read only'); END;");
     }},
    {"FolderInPlaceOfTheFile",
     [](const std::string& path) {
         // The file has to go before a folder can take its name. The file inside later shows that
         // the folder was moved with its contents.
         fs::remove(path);
         fs::create_directory(path);
         overwrite(path + "/inside", "kept");
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamageCase; without it a failure would print the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedStoreTest : public StoreFixture, public ::testing::WithParamInterface<DamageCase> {};

}  // namespace

TEST_P(DamagedStoreTest, IsMovedAsideOnceAndTheStoreStartsEmpty) {
    // At 100 characters each, 300 values take more than 30,000 bytes, so the rows spread over
    // several pages and cutting the file loses some of them.
    for (int i = 0; i < 300; ++i) {
        store().setStringForKey("KEY_" + std::to_string(i), std::string(100, 'v'));
    }
    store().flush();
    store().syncFully();
    reopen();  // closes cleanly: the file holds everything, no WAL left
    // The existence check comes first because file_size throws for a missing file. An empty WAL is
    // accepted; one with content could hold pages that the damage below does not touch.
    ASSERT_FALSE(fs::exists(storePath() + "-wal") && fs::file_size(storePath() + "-wal") > 0);
    // Reopening must not see the old store through the still-open connection.
    engine::UserDefault::reopen(myFolder.file("elsewhere"));
    GetParam().damage(storePath());
    const bool folder = fs::is_directory(storePath());
    // Taken before the store sees the file, as the reference for the backup. A folder has no bytes
    // of its own and is checked through its inner file.
    const std::string damagedBytes = folder ? "" : readBytes(storePath());
    // Messages from the setup are dropped, so the count at the end covers only what happens from
    // the damaged opening on.
    engine::Log::clearRecent();

    reopen();

    EXPECT_TRUE(store().entries().empty());
    int backups = 0;
    for (const auto& entry : fs::directory_iterator(myFolder.path())) {
        const std::string name = entry.path().filename().string();
        // With position 0, rfind tests only the start of the name. Side files moved along with the
        // database are not counted as further backups.
        if (name.rfind("settings.sqlite.broken-", 0) == 0 &&
            name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos) {
            ++backups;
            if (folder) {
                EXPECT_EQ(readBytes(entry.path().string() + "/inside"), "kept");
            } else {
                EXPECT_EQ(readBytes(entry.path().string()), damagedBytes)
                    << "the backup must be the damaged file untouched";
            }
        }
    }
    EXPECT_EQ(backups, 1);
    // The fresh store works, and the player was told once.
    for (int frame = 0; frame < 3; ++frame) {
        // Several commits follow the recovery so that a message repeated on each frame would push
        // the count below past one.
        store().beginBatch();
        store().setIntegerForKey("AFTER", frame);
        ASSERT_TRUE(store().commit());
    }
    int told = 0;
    for (const std::string& line : engine::Log::recent()) {
        told += line.find("moved aside") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(told, 1);
    reopen();
    // The last of the frames 0, 1 and 2 wins, and the single entry shows that the second opening
    // kept the new store and brought back none of the 300 old keys.
    EXPECT_EQ(store().getIntegerForKey("AFTER"), 2);
    EXPECT_EQ(store().entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<DamageCase>& param) {
                             return std::string(param.param.name);
                         });

namespace {

class FailingCommitTest : public StoreFixture {};

}  // namespace

TEST_F(FailingCommitTest, FullDiskKeepsTheOldFileAndRetriesTheSameWrites) {
    store().setIntegerForKey("MONEY", 100);
    store().setStringForKey("NAME", "old");
    store().flush();
    store().syncFully();

    {
        // The limit equals the file's size after a full sync. The enclosing block ends it before
        // the commit that has to succeed.
        FileSizeLimit full(static_cast<rlim_t>(fs::file_size(storePath())));
        store().beginBatch();
        store().setIntegerForKey("MONEY", 50);
        store().setStringForKey("NAME", std::string(200000, 'n'));  // needs new pages
        store().flush();
        EXPECT_FALSE(store().commit());
        // The message counts pending keys: MONEY and NAME make 2.
        EXPECT_TRUE(engine::Log::recentContains("commit of 2 settings failed"));
        EXPECT_TRUE(store().hasPendingWrites());
        EXPECT_NE(store().getSaveProblem(), "");  // what the game's banner says
        EXPECT_EQ(store().getIntegerForKey("MONEY"), 50);  // the game goes on with its state
        // The file as any reader sees it is the previous one, whole.
        EXPECT_EQ(committedValue("MONEY"), "100");
        EXPECT_EQ(committedValue("NAME"), "old");
        // Starting a new frame must not discard what the failed one left; this commit has nothing
        // new and fails on the same two writes.
        store().beginBatch();
        EXPECT_FALSE(store().commit());  // still full: still pending
    }

    store().beginBatch();
    // One commit now carries the two retained writes and this new one, so all three values appear
    // in the file below.
    store().setIntegerForKey("OTHER", 1);
    EXPECT_TRUE(store().commit());
    EXPECT_FALSE(store().hasPendingWrites());
    EXPECT_EQ(store().getSaveProblem(), "");
    EXPECT_TRUE(engine::Log::recentContains("succeeded again"));
    EXPECT_EQ(committedValue("MONEY"), "50");
    EXPECT_EQ(committedValue("NAME")->size(), 200000u);
    EXPECT_EQ(committedValue("OTHER"), "1");
}

TEST_F(FailingCommitTest, ReadOnlyFolderKeepsTheFileAndTheStateReadable) {
    store().setIntegerForKey("KEPT", 1);
    store().flush();
    store().syncFully();
    engine::UserDefault::reopen(myFolder.file("elsewhere"));
    // The folder becomes readable and enterable for everyone but writable for nobody. A folder
    // from mkdtemp is open to its owner only, so a child running as another user could not reach
    // the file otherwise.
    fs::permissions(myFolder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(storePath(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // fs::remove returns false for a missing file instead of throwing, so the side files need not
    // exist. Once gone, the child cannot create them in this folder.
    fs::remove(storePath() + "-wal");
    fs::remove(storePath() + "-shm");

    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    pid_t child = spawnSelf({"--store-without-permission", myFolder.path()}, output[1]);
    ::close(output[1]);
    ASSERT_GT(child, 0);
    std::string report;
    char buffer[256];
    // Reads until end of file, which comes only once every write end is closed, hence the parent
    // closes its own copy first. Draining before waitpid keeps the child from blocking on a full
    // pipe.
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<size_t>(n));
    }
    ::close(output[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The child exits with 10 when it cannot give up root.
    ASSERT_EQ(WEXITSTATUS(status), 0) << report;
    // The child read the old value, its commit of 2 failed, the write stayed pending and the
    // failure was logged.
    EXPECT_EQ(report, "read 1\ncommit 0 pending 1 logged 1\n");

    fs::permissions(myFolder.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(storePath(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(committedValue("KEPT"), "1");
}

TEST_F(FailingCommitTest, AReadOnlyFileInAWritableFolderClosesCleanlyAtExit) {
    store().setIntegerForKey("KEPT", 1);
    store().flush();
    store().syncFully();
    engine::UserDefault::reopen(myFolder.file("elsewhere"));
    // Here the child may create files in the folder; only the database file itself refuses
    // writing.
    fs::permissions(myFolder.path(), fs::perms::all);
    fs::permissions(storePath(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    // Standard error goes to the pipe because this child mode leaves the log's echo on; standard
    // output is kept as it is.
    pid_t child = spawnSelf({"--store-read-only-at-exit", myFolder.path()}, -1, output[1]);
    ::close(output[1]);
    ASSERT_GT(child, 0);
    std::string errors;
    char buffer[256];
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        errors.append(buffer, static_cast<size_t>(n));
    }
    ::close(output[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A crash during static destruction would end the child by a signal and fail here.
    ASSERT_TRUE(WIFEXITED(status)) << errors;
    EXPECT_EQ(WEXITSTATUS(status), 0) << errors;
    // The failed last commit is still reported: the log outlives the store.
    EXPECT_NE(errors.find("UserDefault: commit of 1 settings failed"), std::string::npos) << errors;
    fs::permissions(storePath(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(committedValue("KEPT"), "1");
}

// A store that cannot be opened or created at all (its name a symlink to a folder that does
// not exist) is not a damaged file: nothing is moved or made, and the store says why it cannot
// save, so that the host can refuse to start the game.
TEST_F(FailingCommitTest, AStoreThatCannotBeCreatedSaysSoAndTouchesNothing) {
    fs::remove(storePath());
    fs::remove(storePath() + "-wal");
    fs::remove(storePath() + "-shm");
    fs::create_directory(myFolder.file("other"));
    engine::UserDefault::reopen(myFolder.file("other"));
    // The link's target lies in a folder that does not exist, so opening can neither find nor
    // create the file.
    fs::create_symlink(myFolder.file("missing/settings.sqlite"), storePath());
    reopen();
    EXPECT_FALSE(store().isPersistent());
    EXPECT_NE(store().getSaveProblem(), "");
    store().setIntegerForKey("MONEY", 5);
    EXPECT_FALSE(store().commit());
    // is_symlink looks at the link itself, while exists would follow it and report false.
    EXPECT_TRUE(fs::is_symlink(storePath()));
    EXPECT_FALSE(fs::exists(myFolder.file("missing")));
    size_t names = 0;
    for (const auto& entry : fs::directory_iterator(myFolder.path())) {
        (void)entry;
        ++names;
    }
    EXPECT_EQ(names, 2u) << "only the symlink and the folder the test made";
    // The store leaves and the link goes, so that the reopen in TearDown finds an ordinary folder
    // again.
    engine::UserDefault::reopen(myFolder.file("other"));
    fs::remove(storePath());
}

// An export reads a backup that may be read-only: what is there is read, and nothing is
// made, moved or written in the folder, whatever the game does meanwhile.
TEST_F(FailingCommitTest, ReadingOnlyShowsTheStoreAndWritesNothing) {
    store().setIntegerForKey("KEPT", 7);
    store().flush();
    engine::UserDefault::reopen(myFolder.file("elsewhere"));
    // Read after the store has moved away, so closing it can no longer change the file.
    const std::string before = readBytes(storePath());
    ASSERT_FALSE(fs::exists(storePath() + "-wal"));
    engine::UserDefault::reopenForReading(myFolder.path());
    EXPECT_EQ(store().getIntegerForKey("KEPT"), 7);
    store().setIntegerForKey("KEPT", 8);
    store().flush();
    store().syncFully();
    engine::UserDefault::reopen(myFolder.file("elsewhere"));
    EXPECT_EQ(readBytes(storePath()), before);
    EXPECT_FALSE(fs::exists(storePath() + "-wal"));
    EXPECT_FALSE(fs::exists(storePath() + "-shm"));
    // Checked last, because this opens an SQLite connection of its own, which may create side
    // files.
    EXPECT_EQ(committedValue("KEPT"), "7");
}

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "services/StoreChild.h"
#include "services/StoreFixture.h"

namespace fs = std::filesystem;

namespace {

enum class Damage { Truncated, Zeroed, RandomBytes, TextFile };

// Fills a store with enough rows to span several pages, closes it cleanly, then damages it.
void damage(const std::string& path, Damage how) {
    const uintmax_t size = fs::file_size(path);
    std::string bytes = readBytes(path);
    std::mt19937 generator(99);
    switch (how) {
        case Damage::Truncated:
            bytes.resize(static_cast<size_t>(size / 3));
            break;
        case Damage::Zeroed:
            bytes.assign(bytes.size(), '\0');
            break;
        case Damage::RandomBytes:
            for (char& c : bytes) c = static_cast<char>(generator());
            break;
        case Damage::TextFile:
            bytes = "{\"this\": \"is not a database\"}\n";
            break;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class BrokenFileTest : public StoreFixture, public ::testing::WithParamInterface<Damage> {};

}  // namespace

TEST_P(BrokenFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
    for (int i = 0; i < 300; ++i) {
        store().setStringForKey("KEY_" + std::to_string(i), std::string(100, 'v'));
    }
    store().flush();
    store().syncFully();
    reopen();  // closes cleanly: the file holds everything, no WAL left
    ASSERT_FALSE(fs::exists(storePath() + "-wal") && fs::file_size(storePath() + "-wal") > 0);
    // Reopening must not see the old store through the still-open connection.
    engine::UserDefault::reopen(myFolder.file("elsewhere"));
    damage(storePath(), GetParam());
    const std::string damagedBytes = readBytes(storePath());
    engine::Log::clearRecent();

    reopen();

    EXPECT_TRUE(store().entries().empty());
    EXPECT_TRUE(engine::Log::recentContains("moved aside"));
    int backups = 0;
    for (const auto& entry : fs::directory_iterator(myFolder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("settings.sqlite.broken-", 0) == 0 &&
            name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos) {
            ++backups;
            EXPECT_EQ(readBytes(entry.path().string()), damagedBytes)
                << "the backup must be the damaged file untouched";
        }
    }
    EXPECT_EQ(backups, 1);
    // The fresh store works.
    store().setIntegerForKey("AFTER", 1);
    ASSERT_TRUE(store().commit());
    reopen();
    EXPECT_EQ(store().getIntegerForKey("AFTER"), 1);
    EXPECT_EQ(store().entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, BrokenFileTest,
                         ::testing::Values(Damage::Truncated, Damage::Zeroed, Damage::RandomBytes,
                                           Damage::TextFile),
                         [](const ::testing::TestParamInfo<Damage>& param) {
                             switch (param.param) {
                                 case Damage::Truncated:
                                     return std::string("Truncated");
                                 case Damage::Zeroed:
                                     return std::string("Zeroed");
                                 case Damage::RandomBytes:
                                     return std::string("RandomBytes");
                                 case Damage::TextFile:
                                     return std::string("TextFile");
                             }
                             return std::string("Unknown");
                         });

namespace {

// Makes every file of this process unable to grow past its current end (EFBIG), as a full disk
// does, for the life of the object. Works for root too, unlike a read-only folder.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &mySaved);
        myOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mySaved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &mySaved);
        std::signal(SIGXFSZ, myOldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit mySaved{};
    void (*myOldHandler)(int) = nullptr;
};

class FailingCommitTest : public StoreFixture {};

}  // namespace

TEST_F(FailingCommitTest, FullDiskKeepsTheOldFileAndRetriesTheSameWrites) {
    store().setIntegerForKey("MONEY", 100);
    store().setStringForKey("NAME", "old");
    store().flush();
    store().syncFully();

    {
        FileSizeLimit full(static_cast<rlim_t>(fs::file_size(storePath())));
        store().beginBatch();
        store().setIntegerForKey("MONEY", 50);
        store().setStringForKey("NAME", std::string(200000, 'n'));  // needs new pages
        store().flush();
        EXPECT_FALSE(store().commit());
        EXPECT_TRUE(engine::Log::recentContains("commit of 2 settings failed"));
        EXPECT_TRUE(store().hasPendingWrites());
        EXPECT_EQ(store().getIntegerForKey("MONEY"), 50);  // the game goes on with its state
        // The file as any reader sees it is the previous one, whole.
        EXPECT_EQ(committedValue("MONEY"), "100");
        EXPECT_EQ(committedValue("NAME"), "old");
        store().beginBatch();
        EXPECT_FALSE(store().commit());  // still full: still pending
    }

    store().beginBatch();
    store().setIntegerForKey("OTHER", 1);
    EXPECT_TRUE(store().commit());
    EXPECT_FALSE(store().hasPendingWrites());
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
    fs::permissions(myFolder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(storePath(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::remove(storePath() + "-wal");
    fs::remove(storePath() + "-shm");

    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    pid_t child = spawnSelf({"--store-without-permission", myFolder.path()}, output[1]);
    ::close(output[1]);
    ASSERT_GT(child, 0);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<size_t>(n));
    }
    ::close(output[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << report;
    EXPECT_EQ(report, "read 1\ncommit 0 pending 1 logged 1\n");

    fs::permissions(myFolder.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(storePath(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(committedValue("KEPT"), "1");
}

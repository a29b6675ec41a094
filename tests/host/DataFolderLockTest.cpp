/*
 * Checks a lock that gives a data folder to one exclusive holder or to several shared readers. The
 * plain tests call acquire on temporary folders and tell three results apart: ACQUIRED, HELD while
 * another object has the folder, and FAILED with a reason in the error string. One parameterised
 * suite puts something other than a plain file at the lock path before acquiring and then looks at
 * what is left in the folder. Another reads heldMessage under several device locales. The locale
 * is static state shared between tests, so that suite puts it back after each case.
 */
#include "host/DataFolderLock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "frame/Language.h"
#include "services/TempFolder.h"

namespace {

using host::DataFolderLock;

// The lock belongs to an open file: a second lock object, even in the same process, finds the
// folder held until the first one is gone.
TEST(DataFolderLockTest, OneHolderAtATimeUntilItGoes) {
    TempFolder folder;
    std::string error;
    // Held by pointer so that reset() can destroy the first lock in mid-test while the second
    // object lives on.
    auto first = std::make_unique<DataFolderLock>();
    ASSERT_EQ(first->acquire(folder.path(), error), DataFolderLock::Result::ACQUIRED) << error;
    DataFolderLock second;
    // The trailing slash spells the same folder another way, and it must still be found held.
    EXPECT_EQ(second.acquire(folder.path() + "/", error), DataFolderLock::Result::HELD);
    EXPECT_FALSE(second.isAcquired());
    first.reset();
    EXPECT_EQ(second.acquire(folder.path(), error), DataFolderLock::Result::ACQUIRED) << error;
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileIsAFailureWithItsReason) {
    TempFolder folder;
    std::string error;
    DataFolderLock lock;
    // The folder "missing" does not exist, so no lock file can be made beneath it. That has to
    // come back as FAILED, not as HELD, which would blame another holder.
    EXPECT_EQ(lock.acquire(folder.file("missing/deeper"), error), DataFolderLock::Result::FAILED);
    EXPECT_NE(error.find("pastelia.lock"), std::string::npos) << error;
}

// A reader (an export) shares the folder with other readers but never with a running game.
TEST(DataFolderLockTest, ReadersShareTheFolderButNotWithAGame) {
    TempFolder folder;
    std::string error;
    auto game = std::make_unique<DataFolderLock>();
    ASSERT_EQ(game->acquire(folder.path(), error), DataFolderLock::Result::ACQUIRED) << error;
    DataFolderLock reader;
    EXPECT_EQ(reader.acquire(folder.path(), error, DataFolderLock::Mode::SHARED),
              DataFolderLock::Result::HELD);
    // The new object is built before the assignment destroys the old one, and that destruction
    // drops the exclusive lock. The new object holds nothing until its own acquire below.
    game = std::make_unique<DataFolderLock>();
    ASSERT_EQ(reader.acquire(folder.path(), error, DataFolderLock::Mode::SHARED),
              DataFolderLock::Result::ACQUIRED)
        << error;
    DataFolderLock secondReader;
    EXPECT_EQ(secondReader.acquire(folder.path(), error, DataFolderLock::Mode::SHARED),
              DataFolderLock::Result::ACQUIRED)
        << error;
    // Without a mode argument acquire asks for the folder exclusively, so the two shared holders
    // above are enough to refuse it.
    EXPECT_EQ(game->acquire(folder.path(), error), DataFolderLock::Result::HELD);
}

// Whatever stands at the lock path that is not a plain file is moved aside, untouched, and the
// game starts; nothing a link points at is opened or changed.
struct StrangeLockCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    // Runs before acquire, while nothing stands at lockPath yet. A plain function pointer is
    // enough because the lambdas capture nothing.
    void (*make)(const TempFolder& folder, const std::string& lockPath);
};

const StrangeLockCase kStrangeLocks[] = {
    {"Folder", [](const TempFolder&, const std::string& lock) {
         std::filesystem::create_directory(lock);
     }},
    {"DanglingSymlink", [](const TempFolder& folder, const std::string& lock) {
         // Even the parent of the target does not exist, so creating a file through this link
         // would fail.
         std::filesystem::create_symlink(folder.file("nowhere/else"), lock);
     }},
    {"SymlinkToAFile", [](const TempFolder& folder, const std::string& lock) {
         // The temporary stream is destroyed at the end of the statement, so the text is written
         // and closed before the link is made.
         std::ofstream(folder.file("precious.txt")) << "precious";
         std::filesystem::create_symlink(folder.file("precious.txt"), lock);
     }},
    {"Fifo", [](const TempFolder&, const std::string& lock) {
         // Opening a FIFO at one end can block until the other end is opened, so a lock that
         // simply opened this path could hang. A failed ASSERT here leaves only the lambda, not
         // the test.
         ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0);
     }},
};

class StrangeLockTest : public ::testing::TestWithParam<StrangeLockCase> {};

TEST_P(StrangeLockTest, IsMovedAsideAndTheLockTaken) {
    TempFolder folder;
    const std::string lockPath = folder.file(DataFolderLock::FILE_NAME);
    GetParam().make(folder, lockPath);
    std::string error;
    DataFolderLock lock;
    ASSERT_EQ(lock.acquire(folder.path(), error), DataFolderLock::Result::ACQUIRED) << error;
    // symlink_status does not follow links. With a plain status call, a link still standing in
    // front of a regular file would pass.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lockPath)));
    int movedAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // rfind with position 0 can match only at the start of the name, so this adds 1 for each
        // name with the prefix and 0 for the others.
        movedAside += entry.path().filename().string().rfind("pastelia.lock.broken-", 0) == 0;
    }
    EXPECT_EQ(movedAside, 1);
    // Only the SymlinkToAFile case creates this file; it must keep its content after the link to
    // it is moved.
    if (std::filesystem::exists(folder.file("precious.txt"))) {
        EXPECT_EQ(readBytes(folder.file("precious.txt")), "precious");
    }
    DataFolderLock second;
    // The lock must also work on the file that replaced the strange entry, so a second object is
    // refused as usual.
    EXPECT_EQ(second.acquire(folder.path(), error), DataFolderLock::Result::HELD);
}

INSTANTIATE_TEST_SUITE_P(LockPaths, StrangeLockTest, ::testing::ValuesIn(kStrangeLocks),
                         [](const ::testing::TestParamInfo<StrangeLockCase>& param) {
                             return std::string(param.param.name);
                         });

struct MessageCase {
    const char* locale;
    const char* part;  // a piece of the message in its language
};

class HeldMessageTest : public ::testing::TestWithParam<MessageCase> {
protected:
    // The locale would otherwise stay at the last case's language for whatever test runs next in
    // this process.
    void TearDown() override { Language::setDeviceLocale("ja", "JP"); }
};

TEST_P(HeldMessageTest, SpeaksThePlayersLanguage) {
    Language::setDeviceLocaleFromText(GetParam().locale);
    EXPECT_NE(DataFolderLock::heldMessage().find(GetParam().part), std::string::npos)
        << DataFolderLock::heldMessage();
}

// The French case expects English words: a locale outside the Japanese and Chinese ones listed
// here gets the English message.
INSTANTIATE_TEST_SUITE_P(Languages, HeldMessageTest,
                         ::testing::Values(MessageCase{"ja_JP", "セーブデータ"},
                                           MessageCase{"zh_TW", "存檔"},
                                           MessageCase{"zh_CN", "存档"},
                                           MessageCase{"fr_FR", "in use"}));

}  // namespace

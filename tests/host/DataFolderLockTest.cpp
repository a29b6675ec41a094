/*
 * Takes the lock on a temporary data folder and checks the three results: acquired, held by
 * another lock object, and failed with a reason. A last table checks that the message for a held
 * folder follows the device's locale.
 */
#include "host/DataFolderLock.h"

#include <gtest/gtest.h>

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
    auto first = std::make_unique<DataFolderLock>();
    ASSERT_EQ(first->acquire(folder.path(), error), DataFolderLock::Result::ACQUIRED) << error;
    DataFolderLock second;
    // The trailing slash spells the same folder differently, and it still has to count as held.
    EXPECT_EQ(second.acquire(folder.path() + "/", error), DataFolderLock::Result::HELD);
    EXPECT_FALSE(second.isAcquired());
    // Destroying the holder frees the folder, and the object that was turned away can simply try
    // again.
    first.reset();
    EXPECT_EQ(second.acquire(folder.path(), error), DataFolderLock::Result::ACQUIRED) << error;
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileIsAFailureWithItsReason) {
    TempFolder folder;
    std::string error;
    DataFolderLock lock;
    // The parent folder "missing" does not exist, so the lock file cannot be created. That is told
    // apart from HELD, and the reason names the file.
    EXPECT_EQ(lock.acquire(folder.file("missing/deeper"), error), DataFolderLock::Result::FAILED);
    EXPECT_NE(error.find("pastelia.lock"), std::string::npos) << error;
}

struct MessageCase {
    const char* locale;
    const char* part;  // a piece of the message in its language
};

class HeldMessageTest : public ::testing::TestWithParam<MessageCase> {
protected:
    // The locale is global, so it is set back to Japanese for the tests that follow.
    void TearDown() override { Language::setDeviceLocale("ja", "JP"); }
};

TEST_P(HeldMessageTest, SpeaksThePlayersLanguage) {
    Language::setDeviceLocaleFromText(GetParam().locale);
    EXPECT_NE(DataFolderLock::heldMessage().find(GetParam().part), std::string::npos)
        << DataFolderLock::heldMessage();
}

// French has no text of its own here and gets the English one.
INSTANTIATE_TEST_SUITE_P(Languages, HeldMessageTest,
                         ::testing::Values(MessageCase{"ja_JP", "セーブデータ"},
                                           MessageCase{"zh_TW", "存檔"},
                                           MessageCase{"zh_CN", "存档"},
                                           MessageCase{"fr_FR", "in use"}));

}  // namespace

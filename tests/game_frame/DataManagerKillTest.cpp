// A save must never leave a value under a stale signature, even when the process dies at any
// moment. A child process saves keys as fast as it can and is killed at a random moment; the
// store it leaves must hold, for every key, a value whose signature verifies.
//
// The child is this test program started afresh (not a fork of it: the test process may run
// HTTP worker threads by then, and a forked child of a threaded process must not allocate).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <random>

#include "support/ChildProcess.h"
#include "FrameTestSupport.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"

namespace {

const char* const CHILD_FOLDER_VARIABLE = "PASTELIA_KILL_TEST_FOLDER";

// Runs only inside the child: saves until killed.
TEST(DataManagerKillChild, SavesUntilKilled) {
    const char* folder = std::getenv(CHILD_FOLDER_VARIABLE);
    if (!folder) {
        GTEST_SKIP() << "runs only as the child of the kill test";
    }
    engine::UserDefault::reopen(folder);
    DataManager& data = *DataManager::getInstance();
    for (int i = 1;; ++i) {
        data.saveData("KEY_MONEY", i);
        data.saveData("KEY_STOCK", DataManager::formatString("%d,%d,%d", i, i + 1, i + 2));
        data.saveData("KEY_RATE", static_cast<float>(i) / 7.0f);
    }
}

pid_t startSavingChild(const std::string& folder) {
    return testsupport::startTestChild("DataManagerKillChild.SavesUntilKilled", CHILD_FOLDER_VARIABLE, folder);
}

TEST(DataManagerKillTest, AKilledProcessLeavesEveryValueWithAMatchingSignature) {
    std::mt19937 generator(4);
    int killsWithData = 0;
    for (int round = 0; round < 10; ++round) {
        const std::string folder = makeTemporaryFolder();
        ASSERT_FALSE(folder.empty());
        const pid_t child = startSavingChild(folder);
        ASSERT_GT(child, 0);
        ::usleep(150000 + generator() % 150000);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::UserDefault::reopen(folder);
        engine::UserDefault& store = engine::UserDefault::getInstance();
        DataManager& data = *DataManager::getInstance();
        const int money = store.getIntegerForKey("KEY_MONEY", INT_MIN);
        if (money != INT_MIN) {
            ++killsWithData;
            EXPECT_TRUE(data.checkSHA1("KEY_MONEY", DataManager::textOf(money))) << money;
            EXPECT_EQ(data.loadData("KEY_MONEY", INT_MIN), money);
        }
        const std::string stock = store.getStringForKey("KEY_STOCK", "<absent>");
        if (stock != "<absent>") {
            EXPECT_TRUE(data.checkSHA1("KEY_STOCK", stock)) << stock;
        }
        const float rate = store.getFloatForKey("KEY_RATE", -1.0f);
        if (rate != -1.0f) {
            EXPECT_TRUE(data.checkSHA1("KEY_RATE", DataManager::textOf(rate))) << rate;
        }
        removeFolder(folder);
    }
    EXPECT_GT(killsWithData, 0) << "no child got as far as one save";
    const std::string parking = makeTemporaryFolder();
    engine::UserDefault::reopen(parking);
    removeFolder(parking);
}

}  // namespace

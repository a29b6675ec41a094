// A save must never leave a value under a stale signature, even when the process dies at any
// moment. A child process saves keys as fast as it can and is killed at a random moment; the
// store it leaves must hold, for every key, a value whose signature verifies.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <random>

#include "FrameTestSupport.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"

namespace {

[[noreturn]] void saveForever(const std::string& folder) {
    engine::UserDefault::reopen(folder);
    DataManager& data = *DataManager::getInstance();
    for (int i = 1;; ++i) {
        data.saveData("KEY_MONEY", i);
        data.saveData("KEY_STOCK", DataManager::formatString("%d,%d,%d", i, i + 1, i + 2));
        data.saveData("KEY_RATE", static_cast<float>(i) / 7.0f);
    }
}

TEST(DataManagerKillTest, AKilledProcessLeavesEveryValueWithAMatchingSignature) {
    // The parent's own store lives elsewhere, so the child's inherited connection never
    // touches the folder under test.
    const std::string parentFolder = makeTemporaryFolder();
    engine::UserDefault::reopen(parentFolder);
    std::mt19937 generator(4);
    int killsWithData = 0;
    for (int round = 0; round < 12; ++round) {
        const std::string folder = makeTemporaryFolder();
        ASSERT_FALSE(folder.empty());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            saveForever(folder);
        }
        ::usleep(20000 + generator() % 60000);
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
        engine::UserDefault::reopen(parentFolder);
        removeFolder(folder);
    }
    EXPECT_GT(killsWithData, 0) << "no child got as far as one save";
    removeFolder(parentFolder);
}

}  // namespace

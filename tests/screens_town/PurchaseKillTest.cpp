// A purchase is one store commit: the money, the item with its effect (a book's recipes, the
// first-book key) and what it puts on sale, or a food store's stock. A child process buys
// through real taps as fast as it can and is killed at a random moment; the store it leaves
// must always add up: the money spent is exactly the price of what was recorded bought.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/services/UserDefault.h"
#include "support/ChildProcess.h"
#include "TownTest.h"

namespace towntest {
namespace {

const char* const KILL_FOLDER_VARIABLE = "PASTELIA_TOWN_KILL_FOLDER";
constexpr int START_MONEY = 5000000;
constexpr int BULK_MAT = 6;

// Runs only as the child of the kill test: buys every book it can, then ingredient 6 for ever.
TEST(TownKillChild, BuysUntilKilled) {
    const char* folder = std::getenv(KILL_FOLDER_VARIABLE);
    if (!folder) {
        GTEST_SKIP() << "runs only as the child of the kill test";
    }
    struct Child : TownTest {
        void TestBody() override {}
        void run(const std::string& shared) {
            prepare();
            engine::UserDefault::reopen(shared);
            saveStartKeys(true, false);
            DataManager::getInstance()->saveData("KEY_MONEY", START_MONEY);
            DataManager::getInstance()->saveData("KEY_MAT_HARVEST_FLAG_6", 1);
            openStreet();
            ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
            bool reported = false;
            while (!store->getItems().empty()) {
                buyItem(store, store->getItems().front()->getTag());
                if (!reported) {
                    std::ofstream(shared + "/started") << "1\n";
                    reported = true;
                }
            }
            closeStore(store->getFrame());
            tapStreetButton(StoreSale::FOOD_STORE);
            for (;;) {
                harness().tap(rowOf(foodList()->getItems(), BULK_MAT));
                harness().runFrames(1);
            }
        }
    } child;
    child.run(folder);
}

class PurchaseKill : public TownTest {
protected:
    void TearDown() override {
        TownTest::TearDown();
        for (const std::string& folder : myFolders) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
    std::string makeFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "town-kill-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return {};
        }
        myFolders.push_back(pattern);
        return pattern;
    }
    std::vector<std::string> myFolders;
};

TEST_F(PurchaseKill, TheSavedStoreAddsUpWhereverTheProcessDies) {
    // The catalog's prices and recipes, read once in this process.
    launchGame();
    StoreManager& books = catalog();
    const int bulkPrice = mats().getPriceByID(BULK_MAT);
    std::vector<int> prices;
    std::vector<std::vector<std::string>> recipes;
    for (int id = 1; id <= StoreManager::MAX_BOOKS; ++id) {
        prices.push_back(books.getBookPriceByID(id));
        recipes.push_back(books.getBookByID(id)->myRecipes);
    }
    myHarness.reset();

    std::mt19937 generator(13);
    int roundsWithPurchases = 0;
    for (int round = 0; round < 6; ++round) {
        const std::string shared = makeFolder();
        ASSERT_FALSE(shared.empty());
        const pid_t child = testsupport::startTestChild("TownKillChild.BuysUntilKilled",
                                                        KILL_FOLDER_VARIABLE, shared);
        ASSERT_GT(child, 0);
        for (int i = 0; i < 600 && !std::filesystem::exists(shared + "/started"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(generator() % 400));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(std::filesystem::exists(shared + "/started")) << "the child never bought";

        const SavedStore disk(shared);
        ASSERT_TRUE(disk.isOpen());
        const int money = disk.signedInt("KEY_MONEY", -1);
        int spent = 0;
        int recipesLearned = 0;
        for (int id = 1; id <= StoreManager::MAX_BOOKS; ++id) {
            if (disk.signedInt(Book::statusKey(id), 0) != 2) {
                continue;
            }
            spent += prices[static_cast<size_t>(id - 1)];
            for (const std::string& sweet : recipes[static_cast<size_t>(id - 1)]) {
                EXPECT_EQ(disk.signedInt("KEY_RECIPE_STATUS_" + sweet, 0), 1)
                    << "book " << id << " bought without its recipe " << sweet;
                ++recipesLearned;
            }
        }
        const int stock = disk.signedInt("KEY_ITEM_IN_INVENTORY_6", 0);
        EXPECT_EQ(stock % 10, 0);
        spent += stock / 10 * bulkPrice;
        EXPECT_EQ(money + spent, START_MONEY) << "round " << round << ": money " << money;
        EXPECT_EQ(disk.signedInt("KEY_BOOKRECIPE_GOT", 0), recipesLearned);
        EXPECT_EQ(disk.signedInt(TownKeys::BUY_FIRST_BOOK, 0),
                  disk.signedInt(Book::statusKey(1), 0) == 2 ? 1 : 0);
        if (money < START_MONEY) {
            ++roundsWithPurchases;
        }
    }
    EXPECT_GT(roundsWithPurchases, 0);
}

}  // namespace
}  // namespace towntest

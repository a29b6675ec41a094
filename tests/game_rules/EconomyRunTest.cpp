// The shop running for a while, frame by frame: what is in memory always matches what a restart
// rebuilds from the store, and the money grows by exactly the prices of the sweets that left.

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "RulesTest.h"
#include "shop/DessertManager.h"

namespace {

using Snapshot = std::vector<std::tuple<int, int, int, int>>;

// The parameter is the show window level at which the whole run takes place.
class EconomyRun : public RulesTest, public ::testing::WithParamInterface<int> {
protected:
    DessertManager& sweets() { return *scene().myDessertManager; }
    // Keeps the order of the sweets as well as their times, so a restart that rebuilt them in
    // another order would fail the comparison.
    Snapshot snapshot() {
        Snapshot result;
        for (const auto& d : sweets().myDessertInStoreManager) {
            result.emplace_back(d->myID, d->myProduceTime, d->mySellingTimeFew,
                                d->mySellingTimeMany);
        }
        return result;
    }
    std::map<int, int> countByID() {
        std::map<int, int> counts;
        for (const auto& d : sweets().myDessertInStoreManager) {
            ++counts[d->myID];
        }
        return counts;
    }
};

TEST_P(EconomyRun, StoreAndMoneyStayConsistentFrameByFrame) {
    scene().getRunState().myShowWindowLevel = GetParam();
    int earned = 0;
    int sold = 0;
    const int startMoney = scene().getRunState().getMoney();
    for (int frame = 0; frame < 1800; ++frame) {
        // Cooking stops at frame 1200, which leaves 600 frames for the remaining sweets to sell.
        if (frame % 4 == 0 && scene().availableToCook() && frame < 1200) {
            sweets().addToStore(1 + (frame * 7) % DessertManager::MAX_DESSERTS);
        }
        // 97 leaves a remainder of 1 when divided by 4, so successive restarts fall on different
        // steps of the cooking and selling rhythm. The level is carried over by hand to keep the
        // run at its setting.
        if (frame % 97 == 0) {
            const Snapshot before = snapshot();
            const int level = scene().getRunState().myShowWindowLevel;
            restartScene();
            scene().getRunState().myShowWindowLevel = level;
            ASSERT_EQ(snapshot(), before) << "frame " << frame;
        }
        const std::map<int, int> before = countByID();
        sold += sweets().checkSelling(frame % 2 == 0, nullptr);
        // Not const, because operator[] below adds a count of 0 for an ID whose last sweet has
        // just left. Going from 3 to 1 at a price of 50 would add 100 to the expected earnings.
        std::map<int, int> after = countByID();
        for (const auto& [id, count] : before) {
            earned += (count - after[id]) * sweets().getCostByID(id);
        }
        ASSERT_EQ(scene().getRunState().getMoney(), startMoney + earned) << "frame " << frame;
        advance(1);
    }
    EXPECT_GT(sold, 100);
    EXPECT_TRUE(sweets().myDessertInStoreManager.empty()) << "everything sells in the end";
    EXPECT_EQ(sweets().myStoreList, "");
}

INSTANTIATE_TEST_SUITE_P(Levels, EconomyRun, ::testing::Values(1, 2, 3));

}  // namespace

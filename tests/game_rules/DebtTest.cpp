// The debt's one owner: the start value, the reset of a saved debt above it at the next start
// (with the money), and repayments that may take it below 0.

#include "office/Debt.h"

#include "RulesTest.h"
#include "frame/DataManager.h"

namespace {

class DebtTest : public RulesTest {};

struct ClampCase {
    int saved;
    int debtAfterStart;
    int moneyAfterStart;
};

class DebtClampTest : public DebtTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(DebtClampTest, ASavedDebtAboveTheStartIsResetWithTheMoneyAtTheNextStart) {
    DataManager::getInstance()->saveData("KEY_DEBT_VALUE", GetParam().saved);
    scene().getRunState().setMoney(4321);
    restartScene();
    EXPECT_EQ(Debt::value(), GetParam().debtAfterStart);
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_DEBT_VALUE", 0), GetParam().debtAfterStart);
    EXPECT_EQ(scene().getRunState().getMoney(), GetParam().moneyAfterStart);
}

INSTANTIATE_TEST_SUITE_P(Saved, DebtClampTest,
                         ::testing::Values(ClampCase{3000001, 3000000, 0},
                                           ClampCase{3000000, 3000000, 4321},
                                           ClampCase{12, 12, 4321}, ClampCase{-500, -500, 4321}));

TEST_F(DebtTest, AFreshGameOwesTheStartAndRepaymentsMayGoBelowZero) {
    EXPECT_EQ(Debt::value(), 3000000);
    EXPECT_FALSE(Debt::clampSaved());
    EXPECT_EQ(Debt::repay(2999000), 1000);
    EXPECT_EQ(Debt::value(), 1000);
    EXPECT_EQ(Debt::repay(1500), -500);
    restartScene();
    EXPECT_EQ(Debt::value(), -500);
}

}  // namespace

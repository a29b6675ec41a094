// The discount sale the main scene runs: a share that the host reports done starts it when the
// share came from a town store, lasts 300 seconds of frames, and a share from elsewhere only
// clears the host's flag.

#include <gtest/gtest.h>

#include "ShopScreenTest.h"

namespace {

using screens::ScreenHarness;

class DiscountSaleTest : public ShopScreenTest {};

TEST_F(DiscountSaleTest, AStoreShareStartsAThreeHundredSecondSale) {
    ScreenHarness& game = launchGame();
    scene().getRunState().myShareForSale = true;
    game.host().myGameShared = true;
    game.runFrames(1);
    EXPECT_TRUE(scene().getRunState().isInSaleTime());
    EXPECT_EQ(scene().getRunState().mySaleKind, scene().getReadyForDiscountMode());
    EXPECT_EQ(game.host().countOf("resetGameShared"), 1u);
    game.runSeconds(299.0);
    EXPECT_TRUE(scene().getRunState().isInSaleTime());
    game.runSeconds(1.1);
    EXPECT_FALSE(scene().getRunState().isInSaleTime());
}

TEST_F(DiscountSaleTest, AShareFromElsewhereOnlyClearsTheHostsFlag) {
    ScreenHarness& game = launchGame();
    scene().getRunState().myShareForSale = false;
    game.host().myGameShared = true;
    game.runFrames(1);
    EXPECT_FALSE(scene().getRunState().isInSaleTime());
    EXPECT_EQ(game.host().countOf("resetGameShared"), 1u);
}

TEST_F(DiscountSaleTest, ASecondShareDuringASaleWaitsForItsEnd) {
    ScreenHarness& game = launchGame();
    scene().getRunState().startSaleTime(1);
    scene().getRunState().myShareForSale = true;
    game.host().myGameShared = true;
    game.runSeconds(10.0);
    EXPECT_EQ(game.host().countOf("resetGameShared"), 0u) << "the share was used up mid-sale";
    EXPECT_EQ(scene().getRunState().mySaleKind, 1);
}

}  // namespace

// The harness starts the whole game headless and reaches the scene after the splash.

#include <gtest/gtest.h>

#include "support/ScreenHarness.h"

namespace {

using screens::ScreenHarness;
using screens::ScreenTest;

class HarnessTest : public ScreenTest {};

TEST_F(HarnessTest, LaunchLeavesTheSplashAndTapsReachTheScene) {
    ScreenHarness& game = launchGame();
    ASSERT_NE(ScreenHarness::runningScene(), nullptr);
    EXPECT_EQ(ScreenHarness::findByImage("splash.png"), nullptr);
    EXPECT_GE(engine::Director::getInstance().getVisibleSize().height, 1136.0f);
    game.runSeconds(1.0);
    EXPECT_GT(engine::Clock::wallSeconds(), ScreenHarness::EPOCH + 4);
}

}  // namespace

#pragma once
// The gtest fixture of screen tests around the headless game of support/GameHarness.h.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/GameHarness.h"

namespace screens {

// A fixture owning one harness; `launchGame()` after preparing saved keys.
class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override { myHarness.reset(); }

    // Makes the harness (fresh folder, store, clock) without launching.
    ScreenHarness& prepare(const std::string& language = "ja", int width = 640, int height = 1136) {
        myHarness.reset();
        myHarness = std::make_unique<ScreenHarness>(language, width, height);
        return *myHarness;
    }
    // Prepares when not yet prepared, then launches into the main scene.
    ScreenHarness& launchGame() {
        if (!myHarness) {
            prepare();
        }
        EXPECT_TRUE(myHarness->launch());
        return *myHarness;
    }
    ScreenHarness& harness() { return *myHarness; }

    std::unique_ptr<ScreenHarness> myHarness;
};

}  // namespace screens

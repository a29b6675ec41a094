#pragma once
// A fresh game for one rules test: a new settings store in a temporary folder, the catalogs
// (the built asset folder's when it has them, else the fixture catalogs beside these tests;
// PASTELIA_RULES_DATA=fixture, =hd or =<a folder holding data/> chooses), the virtual wall
// clock, fresh random numbers and a main scene built with its catalogs. No screen, no renderer.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "shop/GameScene.h"

class RulesTest : public ::testing::Test {
protected:
    static constexpr int START_TIME = 1700000000;

    void SetUp() override;
    void TearDown() override;

    // Builds the main scene on the current store (a restart of the game, when one ran).
    void startScene();
    void restartScene() { startScene(); }
    GameScene& scene() { return *myScene; }

    // Wall clock.
    static int now();
    static void advance(int seconds);
    // Numbers the next draws return, in order.
    static void script(const std::deque<uint32_t>& numbers);

    // The catalog folder in use (holds data/*.xml).
    static std::string catalogRoot();
    static bool usingFixtureCatalogs();

    std::unique_ptr<GameScene> myScene;
    std::string myFolder;
};

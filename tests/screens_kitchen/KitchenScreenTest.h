#pragma once
// The fixture of the kitchen tests: the game launched headless into the main scene with the
// kitchen tutorials already seen, and helpers that play the kitchen through real touches
// (footer, slots, grid cells, method picker, cook, OK) and check the stock accounting: every
// unit of a tracked ingredient is in stock or in exactly one slot, and the saved stock is the
// stock in memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/render/MenuItemImage.h"
#include "frame/Language.h"
#include "frame/StringTable.h"
#include "kitchen/CookMethodMenu.h"
#include "kitchen/CookResultLayer.h"
#include "kitchen/IngredientsList.h"
#include "kitchen/KitchenMenu.h"
#include "kitchen/MatManager.h"
#include "kitchen/SlotUnitsRecord.h"
#include "shop/Combination.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"
#include "shop/ListText.h"
#include "support/ScreenHarness.h"

class KitchenScreenTest : public screens::ScreenTest {
protected:
    // A catalog recipe the kitchen can cook with the always-available methods.
    struct Recipe {
        int mySweetID = 0;
        std::vector<int> myMats;
        int myMethodIndex = -1;
        int mySideID = 0;
    };

    // A fresh game, the kitchen's two tutorials seen, launched into the shop window.
    screens::ScreenHarness& startGame(const std::string& language = "ja", int width = 640,
                                      int height = 1136) {
        prepare(language, width, height);
        // The string table is process-wide and read once; a test in another language than
        // the one before must read its own.
        StringTable::getInstance().clear();
        screens::ScreenHarness::data().saveData("KEY_TUTORIAL_FLAG_10", 1);
        screens::ScreenHarness::data().saveData("KEY_TUTORIAL_FLAG_14", 1);
        return launchGame();
    }

    static GameScene& scene() { return *GameScene::getInstance(); }
    static MatManager& mats() { return *scene().myMatManager; }
    static DessertManager& sweets() { return *scene().myDessertManager; }
    static KitchenMenu& kitchen() {
        auto* menu = scene().screen<KitchenMenu>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    static IngredientsList* picker() { return kitchen().getIngredientsList(); }
    static int onSale() { return static_cast<int>(sweets().myDessertInStoreManager.size()); }
    static int stock(int matID) { return mats().getMatInStocks(matID); }
    static int savedStock(int matID) {
        return screens::ScreenHarness::data().loadData(
            "KEY_ITEM_IN_INVENTORY_" + std::to_string(matID), -1);
    }

    // Sets a stock (saved) and tracks the ingredient's units from now on.
    void giveStock(int matID, int units) {
        mats().getMatByID(matID)->setStock(units);
        myTotals[matID] = units;
    }
    // Units that left the game (cooked) or joined it (side products).
    void consumed(int matID, int units = 1) { myTotals[matID] -= units; }
    void gained(int matID, int units = 1) { myTotals[matID] += units; }

    // The slots that hold units now: the open picker's, else the kitchen's.
    static std::array<int, 3> heldSlots() {
        if (IngredientsList* list = picker()) {
            return list->mySelectedMatID;
        }
        return kitchen().mySlotMatID;
    }
    // Also checks the saved record of the units in the slots (what a restart gives back).
    void expectUnitsAccounted(const std::string& step) const {
        const std::array<int, 3> slots = heldSlots();
        std::vector<int> held;
        for (int id : slots) {
            if (id > 0) {
                held.push_back(id);
            }
        }
        std::vector<int> recorded;
        for (const std::string& piece : ListText::split(
                 screens::ScreenHarness::data().loadData(SlotUnitsRecord::KEY, std::string("")))) {
            recorded.push_back(std::stoi(piece));
        }
        std::sort(held.begin(), held.end());
        std::sort(recorded.begin(), recorded.end());
        EXPECT_EQ(recorded, held) << "saved slot units after " << step;
        for (const auto& [id, total] : myTotals) {
            const int inSlots = static_cast<int>(std::count(slots.begin(), slots.end(), id));
            EXPECT_EQ(stock(id) + inSlots, total) << "ingredient " << id << " after " << step;
            EXPECT_EQ(savedStock(id), stock(id)) << "saved stock of " << id << " after " << step;
            EXPECT_GE(stock(id), 0) << "ingredient " << id << " after " << step;
        }
    }

    std::string footerImage(const std::string& base) const {
        return "1_Main/" + base + Language::getImageSuffix() + ".png";
    }
    void tapFooter(const std::string& base) {
        ASSERT_TRUE(harness().tap(screens::ScreenHarness::findByImage(footerImage(base)))) << base;
        harness().runFrames(2);
    }
    void openKitchen() {
        tapFooter("btn_recipe");
        ASSERT_TRUE(kitchen().isShown());
    }
    void leaveKitchen() { tapFooter("btn_sweets"); }

    void openPicker(int slot = 0) {
        ASSERT_TRUE(harness().tap(kitchen().getSlotButton(slot)));
        harness().runFrames(1);
        ASSERT_NE(picker(), nullptr);
        expectUnitsAccounted("opening the picker");
    }
    void showTab(int category) {
        IngredientsList* list = picker();
        ASSERT_NE(list, nullptr);
        if (list->getCurrentPage() != category) {
            ASSERT_TRUE(harness().tap(list->getTabButton(category - 1)));
            harness().runFrames(1);
        }
        ASSERT_EQ(list->getCurrentPage(), category);
    }
    void pick(int matID) {
        showTab(mats().getMatByID(matID)->myFarmCategory);
        const std::vector<engine::MenuItem*> cells = picker()->cellsOf(matID);
        ASSERT_FALSE(cells.empty()) << "no cell for ingredient " << matID;
        harness().tap(cells.front());
        harness().runFrames(1);
        expectUnitsAccounted("picking " + std::to_string(matID));
    }
    void confirmPicker() {
        ASSERT_NE(picker(), nullptr);
        harness().tap(picker()->getOkButton());
        harness().runFrames(2);
        ASSERT_EQ(picker(), nullptr);
        expectUnitsAccounted("the picker's OK");
    }
    void putInSlots(const std::vector<int>& matIDs) {
        openPicker();
        for (int id : matIDs) {
            pick(id);
        }
        confirmPicker();
    }
    void chooseMethod(int index) {
        ASSERT_TRUE(harness().tap(kitchen().getMethodButton()));
        harness().runFrames(1);
        ASSERT_TRUE(kitchen().getCookMethodMenu()->isShown());
        ASSERT_TRUE(harness().tap(kitchen().getCookMethodMenu()->getMethodButton(index)));
        harness().runSeconds(0.4);
        ASSERT_EQ(kitchen().myCookMethodIndex, index);
    }
    // The caller states what the cook consumed, then checks the accounting.
    void cook() {
        ASSERT_TRUE(harness().tap(kitchen().getCookButton()));
        harness().runFrames(1);
    }

    // The first catalog sweet of 2 or 3 distinct ingredients made with as-is or bake, whose
    // ingredients make it (no lower sweet shares them), with a side product that is not one
    // of its ingredients when `withSide`, without one otherwise.
    static Recipe findRecipe(bool withSide) {
        for (int id = 1; id <= DessertManager::MAX_DESSERTS; ++id) {
            const Dessert* d = sweets().getDessertByID(id);
            if (!d || (d->myCookMethod != 2 && d->myCookMethod != 3)) {
                continue;
            }
            Recipe recipe;
            recipe.mySweetID = id;
            recipe.myMethodIndex = d->myCookMethod - 1;
            recipe.mySideID = d->mySideProduct;
            for (int i = 0; i < d->getMaxMaterials(); ++i) {
                recipe.myMats.push_back(d->getMaterialsID(i));
            }
            std::vector<int> sorted = recipe.myMats;
            std::sort(sorted.begin(), sorted.end());
            const bool distinct = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
            const bool sideApart =
                std::find(sorted.begin(), sorted.end(), recipe.mySideID) == sorted.end();
            if (sorted.size() < 2 || sorted.size() > 3 || !distinct || sorted.front() < 1 ||
                (withSide != (recipe.mySideID > 0)) || (withSide && !sideApart)) {
                continue;
            }
            sorted.resize(3, 0);
            if (scene().myCombination->getCombination(sorted[0], sorted[1], sorted[2],
                                                      d->myCookMethod) == id) {
                return recipe;
            }
        }
        ADD_FAILURE() << "no recipe fits";
        return {};
    }
    // Two ingredients that make nothing with the method.
    static std::array<int, 2> findUnknownPair(int methodNumber) {
        for (int a = 1; a <= MatManager::MAX_MATS; ++a) {
            for (int b = a + 1; b <= MatManager::MAX_MATS; ++b) {
                if (scene().myCombination->getCombination(a, b, 0, methodNumber) == 0) {
                    return {a, b};
                }
            }
        }
        ADD_FAILURE() << "every pair makes something";
        return {0, 0};
    }

    std::map<int, int> myTotals;
};

#pragma once
// The fixture of the shop window tests: the game launched headless into the main scene, with
// helpers to put sweets in the window as the kitchen does and to read the window back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "kitchen/MatManager.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"
#include "shop/ShopMenu.h"
#include "support/ScreenHarness.h"

class ShopScreenTest : public screens::ScreenTest {
protected:
    static constexpr int SWEET = 1;  // any catalog sweet will do

    static GameScene& scene() { return *GameScene::getInstance(); }
    static ShopMenu& shop() { return *GameScene::getInstance()->screen<ShopMenu>(); }
    static DessertManager& sweets() { return *GameScene::getInstance()->myDessertManager; }
    static int onSale() { return static_cast<int>(sweets().myDessertInStoreManager.size()); }
    static Dessert& sweetAt(int position) {
        return *sweets().myDessertInStoreManager[static_cast<size_t>(position)];
    }

    // Places sweets as a cook does; the pictures appear when the window is shown again.
    static void addSweets(int id, int count) {
        for (int i = 0; i < count; ++i) {
            sweets().addToStore(id);
        }
    }
    // Shows the shop window anew (what a return or the footer's sweets button does).
    static void reshowShop() { scene().showMenu(GameScene::MENU_SHOP); }

    // The pictures of sweets on sale, in window order (nullptr where none).
    static std::vector<engine::Sprite*> pictures() {
        std::vector<engine::Sprite*> out;
        for (const auto& dessert : sweets().myDessertInStoreManager) {
            out.push_back(dessert->mySprite);
        }
        return out;
    }

    // Saved keys for a window level before launch (the tool purchase writes them).
    static void saveWindowLevel(int level) {
        if (level >= 2) {
            screens::ScreenHarness::data().saveData("KEY_SHOW_WINDOW_FLAG", 1);
        }
        if (level >= 3) {
            screens::ScreenHarness::data().saveData("KEY_SHOW_WINDOW_FLAG_2", 1);
        }
    }
};

#pragma once
// One row of the sweets-creation list: the row plate (a disabled image button) carrying the
// make button in a scroll menu of its own (tagged with the sweet ID), the sweet's picture,
// name and price, a shortage mark, and one small plate per recipe ingredient with its picture
// and its stock. A plain handle on nodes owned by the row plate (retained through the tree
// while the plate is in the list); it owns nothing.

#include <vector>

#include "engine/core/MenuItem.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

class DessertManager;
class MatManager;

class SweetCreationRow {
public:
    static constexpr float HEIGHT = 190.0f;
    static constexpr int SHORTAGE_TAG = 2301;
    static constexpr int PLATE_TAG = 3322;  // + ingredient index 0..2
    static constexpr int STOCK_TAG = 2333;

    // Builds the row of sweet `sweetID`; a press on its make button calls `onMake` with the
    // button. The row shows its stock and availability at once.
    static SweetCreationRow create(const DessertManager& desserts, const MatManager& mats,
                                   int sweetID, const engine::MenuItem::Callback& onMake);

    // Rewrites the stock labels and offers the make button only while the recipe can be made
    // (every ingredient in stock as often as the recipe lists it); otherwise the shortage mark.
    void refresh();

    const DessertManager* myDesserts = nullptr;
    const MatManager* myMats = nullptr;
    int mySweetID = 0;
    bool myAvailable = false;
    engine::MenuItemImage* myRow = nullptr;
    engine::MenuItemImage* myMakeButton = nullptr;
    engine::Sprite* myPicture = nullptr;
    engine::Sprite* myShortageMark = nullptr;
    std::vector<int> myMatIDs;             // the recipe's ingredients, in recipe order
    std::vector<engine::Label*> myStocks;  // one per entry of myMatIDs
};

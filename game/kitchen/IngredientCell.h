#pragma once
// One ingredient in a list grid: the cell frame "obj_foodstuff_base.png" as an image button
// tagged with the ingredient's ID, and on it the ingredient's picture, its name plate, the
// "possessed" mark and its stock in two digits. The picker, the farm inventory and the food
// store all draw their ingredients with it; each places the cell and adds its own marks.

#include <string>

#include "engine/core/MenuItem.h"

class Mat;

namespace engine {
class MenuItemImage;
}

class IngredientCell {
public:
    static constexpr int STOCK_LABEL_TAG = 1435;
    // Z-orders on the cell; a list's own marks go above STOCK_MARK_Z.
    static constexpr int PICTURE_Z = 200;
    static constexpr int STOCK_MARK_Z = 205;

    // A new autoreleased cell of `mat`, not yet placed; `onPress` gets the cell.
    static engine::MenuItemImage* create(Mat* mat, const engine::MenuItem::Callback& onPress);
    // Shows `stock` on a cell made by create().
    static void setStock(engine::Node* cell, int stock);
    // "%02d" of n behind `prefix`, as the lists' number images draw counts.
    static std::string twoDigits(int n, const char* prefix = "");
};

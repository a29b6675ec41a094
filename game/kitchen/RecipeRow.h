#pragma once
// One row of the recipe book: the row plate (a disabled image button tagged with the sweet's
// 0-based index), the sweet's number, its hint in colour mark-up and, in the list of recipes
// learned from books but not made yet, the book that teaches it with its cover. Reads the
// sweets and store catalogs; the caller puts the row into the list's menu.

#include "engine/render/MenuItemImage.h"

class DessertManager;
class StoreManager;

class RecipeRow {
public:
    static constexpr float HEIGHT = 170.0f;

    // `listType` is RecipeMenu's list type (0 unused recipes, 1 all recipes).
    static engine::MenuItemImage* create(const DessertManager& desserts, const StoreManager& store,
                                         int sweetID, int listType);

private:
    static void addBook(engine::Node* row, const StoreManager& store, int sweetID, bool chinese);
};

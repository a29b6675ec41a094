#pragma once
// Facts of the game's rules that the content has to fit, in one place for the content tests.

#include <map>
#include <set>
#include <vector>

#include "ContentCatalog.h"

namespace rules {

constexpr int SWEET_COUNT = 211;
constexpr int INGREDIENT_COUNT = 72;
constexpr int START_MONEY = 2000;
constexpr int GOLDEN_EGG = 70;
constexpr int GOLDEN_EGG_BOOK = 26;
constexpr int FLOUR = 6;  // sold ten at a time

// Cooking methods: 1 cool, 2 as-is, 3 bake, 4 fry, 5 drink; 2 and 3 need no tool.
constexpr int COOL = 1;
constexpr int AS_IS = 2;
constexpr int BAKE = 3;
constexpr int FRY = 4;
constexpr int DRINK = 5;
// The name of each method as the kitchen's buttons show it, which the hints print in blue.
const Texts& methodName(int method);

// Farm areas 0..4 (animals, field, orchard, flour, spices) harvest categories 2, 3, 4, 1, 5.
int categoryOfArea(int area);

// What the very first harvest of each area gives: ingredient → units.
const std::map<int, int>& firstHarvest();

// The sweet whose small picture is the cover of each book (book → sweet).
const std::map<int, int>& bookCovers();

// Ingredients the player can come by: grown at some farm level, or the side product of a
// sweet whose own ingredients can be come by.
std::set<int> obtainableIngredients(const ContentCatalog& catalog);

// Chance in one farm draw of the area's category at `level` that `id` comes up.
double drawChance(const ContentCatalog& catalog, int id, int level);

}  // namespace rules

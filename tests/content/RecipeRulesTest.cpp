// The recipe table: every sweet can be cooked, and no two sweets compete for one recipe.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ContentCatalog.h"
#include "ContentRules.h"

namespace {

TEST(RecipeRulesTest, EachRecipeHasOneToThreeKnownIngredientsAndAMethod) {
    for (const SweetEntry& s : ContentCatalog::get().sweets) {
        EXPECT_GE(s.materials.size(), 1u) << "sweet " << s.id;
        EXPECT_LE(s.materials.size(), 3u) << "sweet " << s.id;
        EXPECT_GE(s.method, rules::COOL) << "sweet " << s.id;
        EXPECT_LE(s.method, rules::DRINK) << "sweet " << s.id;
        for (int id : s.materials) {
            EXPECT_GE(id, 1) << "sweet " << s.id;
            EXPECT_LE(id, rules::INGREDIENT_COUNT) << "sweet " << s.id;
        }
    }
}

// The kitchen makes the first sweet whose sorted ingredients and method match, so a second
// sweet with the same recipe could never be made.
TEST(RecipeRulesTest, NoTwoSweetsShareIngredientsAndMethod) {
    std::map<std::pair<std::vector<int>, int>, int> owner;
    for (const SweetEntry& s : ContentCatalog::get().sweets) {
        std::vector<int> sorted = s.materials;
        std::sort(sorted.begin(), sorted.end());
        const auto [at, added] = owner.emplace(std::make_pair(sorted, s.method), s.id);
        EXPECT_TRUE(added) << "sweet " << s.id << " has the recipe of sweet " << at->second;
    }
}

TEST(RecipeRulesTest, SideProductsAreIngredientsOrNone) {
    for (const SweetEntry& s : ContentCatalog::get().sweets) {
        EXPECT_GE(s.sideProduct, 0) << "sweet " << s.id;
        EXPECT_LE(s.sideProduct, rules::INGREDIENT_COUNT) << "sweet " << s.id;
    }
}

// Cooking is worth it even with every ingredient bought in the food store.
TEST(RecipeRulesTest, EverySweetSellsForMoreThanItsIngredientsCost) {
    const ContentCatalog& c = ContentCatalog::get();
    for (const SweetEntry& s : c.sweets) {
        int cost = 0;
        for (int id : s.materials) {
            cost += id == rules::FLOUR ? c.ingredient(id).price / 10 : c.ingredient(id).price;
        }
        EXPECT_GT(s.price, cost) << "sweet " << s.id;
    }
}

}  // namespace

// The recipe table: every sweet can be cooked, and no two sweets compete for one recipe.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// docs/balance.md: a sweet sells for the food-store cost of its ingredients times the markup
// of its method, plus 20, rounded to tens; the golden egg counts at 1.05 times its price.
double markup(int method) {
    switch (method) {
        case rules::COOL: return 3.3;
        case rules::AS_IS: return 2.75;
        case rules::BAKE: return 3.0;
        case rules::FRY: return 3.4;
        case rules::DRINK: return 3.2;
        default: return 0.0;
    }
}

TEST(RecipeRulesTest, PricesFollowTheBalanceSheet) {
    const ContentCatalog& c = ContentCatalog::get();
    for (const SweetEntry& s : c.sweets) {
        double plain = 0.0;
        double golden = 0.0;
        for (int id : s.materials) {
            const IngredientEntry& m = c.ingredient(id);
            if (id == rules::GOLDEN_EGG) {
                golden += 1.05 * m.price;
            } else {
                plain += id == rules::FLOUR ? m.price / 10.0 : m.price;
            }
        }
        const double raw = markup(s.method) * plain + 20.0 + golden;
        const int expected = static_cast<int>(std::floor(raw / 10.0 + 0.5)) * 10;
        EXPECT_EQ(s.price, expected) << "sweet " << s.id << " " << s.name[JAP];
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

// The ingredient catalog against the farm and food-store rules that read it.

#include <gtest/gtest.h>

#include <algorithm>

#include "ContentCatalog.h"
#include "ContentRules.h"

namespace {

struct FixedCategory {
    int ingredient;
    int category;
};

// The farm and the food store treat these ingredients by number: flour is sold ten at a
// time and yields five a draw, the others yield one to three a draw in their area.
class FixedCategoryTest : public ::testing::TestWithParam<FixedCategory> {};

INSTANTIATE_TEST_SUITE_P(
    FarmAndStore, FixedCategoryTest,
    ::testing::Values(FixedCategory{6, 1}, FixedCategory{9, 2}, FixedCategory{11, 2},
                      FixedCategory{15, 2}, FixedCategory{41, 2}, FixedCategory{1, 3},
                      FixedCategory{29, 3}, FixedCategory{28, 4}, FixedCategory{33, 4},
                      FixedCategory{5, 5}, FixedCategory{72, 5}),
    [](const auto& testCase) { return "Ingredient" + std::to_string(testCase.param.ingredient); });

TEST_P(FixedCategoryTest, IngredientIsInTheCategoryTheRulesExpect) {
    EXPECT_EQ(ContentCatalog::get().ingredient(GetParam().ingredient).category,
              GetParam().category);
}

TEST(IngredientRulesTest, CategoriesLevelsAndRatesAreInRange) {
    for (const IngredientEntry& m : ContentCatalog::get().ingredients) {
        EXPECT_GE(m.category, 1) << "ingredient " << m.id;
        EXPECT_LE(m.category, 5) << "ingredient " << m.id;
        EXPECT_GE(m.level, 1) << "ingredient " << m.id;
        EXPECT_LE(m.level, 3) << "ingredient " << m.id;
        EXPECT_GE(m.rate, 0) << "ingredient " << m.id;
    }
}

// Every farm draw must find an ingredient, from the very first level on.
TEST(IngredientRulesTest, EveryCategoryGrowsSomethingAtLevelOne) {
    const ContentCatalog& c = ContentCatalog::get();
    for (int category = 1; category <= 5; ++category) {
        const bool grows =
            std::any_of(c.ingredients.begin(), c.ingredients.end(), [&](const IngredientEntry& m) {
                return m.category == category && m.level == 1 && m.rate > 0;
            });
        EXPECT_TRUE(grows) << "category " << category;
    }
}

TEST(IngredientRulesTest, FirstHarvestYieldsAreLevelOneIngredientsOfTheirArea) {
    const ContentCatalog& c = ContentCatalog::get();
    const std::map<int, int> areaOf = {{41, 0}, {29, 1}, {33, 2}, {6, 3}, {5, 4}, {72, 4}};
    for (const auto& [id, units] : rules::firstHarvest()) {
        EXPECT_EQ(c.ingredient(id).level, 1) << "ingredient " << id;
        EXPECT_EQ(c.ingredient(id).category, rules::categoryOfArea(areaOf.at(id)))
            << "ingredient " << id;
    }
}

TEST(IngredientRulesTest, EveryIngredientARecipeUsesCanBeObtained) {
    const ContentCatalog& c = ContentCatalog::get();
    const std::set<int> have = rules::obtainableIngredients(c);
    for (const SweetEntry& s : c.sweets) {
        for (int id : s.materials) {
            EXPECT_TRUE(have.count(id)) << "sweet " << s.id << " needs ingredient " << id;
        }
    }
}

// Nothing grows on the farm that no recipe can use.
TEST(IngredientRulesTest, EveryIngredientIsUsedBySomeRecipe) {
    const ContentCatalog& c = ContentCatalog::get();
    for (const IngredientEntry& m : c.ingredients) {
        const bool used = std::any_of(c.sweets.begin(), c.sweets.end(), [&](const SweetEntry& s) {
            return std::find(s.materials.begin(), s.materials.end(), m.id) != s.materials.end();
        });
        EXPECT_TRUE(used) << "ingredient " << m.id << " " << m.name[JAP];
    }
}

// Ingredient 70 is the rare treasure of the farm: only its highest level grows it, seldom,
// no recipe hands it out as a side product, and it is what puts book 26 on sale.
TEST(IngredientRulesTest, GoldenEggIsRareAndOnlyTheFarmGrowsIt) {
    const ContentCatalog& c = ContentCatalog::get();
    const IngredientEntry& egg = c.ingredient(rules::GOLDEN_EGG);
    EXPECT_EQ(egg.level, 3);
    EXPECT_GT(egg.rate, 0);
    EXPECT_LT(rules::drawChance(c, rules::GOLDEN_EGG, 3), 0.02);
    for (const IngredientEntry& m : c.ingredients) {
        if (m.rate > 0 && m.id != rules::GOLDEN_EGG) {
            EXPECT_GT(m.rate, egg.rate) << "ingredient " << m.id << " is as rare";
        }
    }
    for (const SweetEntry& s : c.sweets) {
        EXPECT_NE(s.sideProduct, rules::GOLDEN_EGG) << "sweet " << s.id;
    }
    EXPECT_GT(egg.price, 10 * c.ingredient(41).price) << "the golden egg sells like a plain egg";
}

TEST(IngredientRulesTest, FoodStorePricesArePositiveAndTheDiscountIsLower) {
    for (const IngredientEntry& m : ContentCatalog::get().ingredients) {
        EXPECT_GT(m.price, 0) << "ingredient " << m.id;
        EXPECT_GT(m.discountPrice, 0) << "ingredient " << m.id;
        EXPECT_LT(m.discountPrice, m.price) << "ingredient " << m.id;
    }
}

// Dearer ingredients come from higher farm levels: the average store price rises by level.
TEST(IngredientRulesTest, HigherLevelIngredientsCostMore) {
    std::map<int, std::pair<int, int>> byLevel;  // level → (sum of unit prices, count)
    for (const IngredientEntry& m : ContentCatalog::get().ingredients) {
        if (m.rate == 0 || m.id == rules::GOLDEN_EGG) {
            continue;
        }
        const int unit = m.id == rules::FLOUR ? m.price / 10 : m.price;
        byLevel[m.level].first += unit;
        byLevel[m.level].second += 1;
    }
    const auto average = [&](int level) {
        return static_cast<double>(byLevel[level].first) / byLevel[level].second;
    };
    EXPECT_LT(average(1), average(2));
    EXPECT_LT(average(2), average(3));
}

}  // namespace

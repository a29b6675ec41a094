// The recipe books and tools against the store, opening and farm rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ContentCatalog.h"
#include "ContentRules.h"

namespace {

bool uses(const SweetEntry& s, int ingredient) {
    return std::find(s.materials.begin(), s.materials.end(), ingredient) != s.materials.end();
}

// A new game: 2,000 in cash, the first harvest of each area, and only the methods that need
// no tool. Book 1 must be affordable and every recipe in it cookable with just that.
TEST(StoreRulesTest, TheOpeningBookIsAffordableAndCookableFromTheFirstHarvests) {
    const ContentCatalog& c = ContentCatalog::get();
    const BookEntry& first = c.book(1);
    EXPECT_LT(first.price, rules::START_MONEY);
    ASSERT_FALSE(first.recipes.empty());
    for (int id : first.recipes) {
        const SweetEntry& s = c.sweet(id);
        EXPECT_TRUE(s.method == rules::AS_IS || s.method == rules::BAKE) << "sweet " << id;
        std::map<int, int> needed;
        for (int m : s.materials) {
            ++needed[m];
        }
        for (const auto& [m, count] : needed) {
            const auto yield = rules::firstHarvest().find(m);
            ASSERT_NE(yield, rules::firstHarvest().end())
                << "sweet " << id << " needs ingredient " << m << ", not in the first harvests";
            EXPECT_LE(count, yield->second) << "sweet " << id;
        }
    }
}

TEST(StoreRulesTest, BooksTeachRealSweetsAndAtLeast150Recipes) {
    std::set<int> taught;
    for (const BookEntry& b : ContentCatalog::get().books) {
        EXPECT_FALSE(b.recipes.empty()) << "book " << b.id;
        std::set<int> own;
        for (int id : b.recipes) {
            EXPECT_GE(id, 1) << "book " << b.id;
            EXPECT_LE(id, rules::SWEET_COUNT) << "book " << b.id;
            EXPECT_TRUE(own.insert(id).second) << "book " << b.id << " lists " << id << " twice";
            taught.insert(id);
        }
    }
    // Voices 101-103 wait for 150 recipes learned from books.
    EXPECT_GE(taught.size(), 150u);
}

TEST(StoreRulesTest, EachBookCoverShowsASweetTheBookTeaches) {
    const ContentCatalog& c = ContentCatalog::get();
    for (const auto& [book, sweet] : rules::bookCovers()) {
        const std::vector<int>& recipes = c.book(book).recipes;
        EXPECT_NE(std::find(recipes.begin(), recipes.end(), sweet), recipes.end())
            << "book " << book << " does not teach its cover sweet " << sweet;
    }
}

// Book 26 goes on sale with the first golden egg: it teaches exactly the golden sweets.
TEST(StoreRulesTest, TheGoldenEggBookTeachesTheSweetsThatUseTheEgg) {
    const ContentCatalog& c = ContentCatalog::get();
    const std::vector<int>& recipes = c.book(rules::GOLDEN_EGG_BOOK).recipes;
    for (int id : recipes) {
        EXPECT_TRUE(uses(c.sweet(id), rules::GOLDEN_EGG)) << "sweet " << id;
    }
    for (const SweetEntry& s : c.sweets) {
        if (uses(s, rules::GOLDEN_EGG)) {
            EXPECT_NE(std::find(recipes.begin(), recipes.end(), s.id), recipes.end())
                << "sweet " << s.id;
        }
    }
}

// Books 25, 29 and 31 go on sale when the field reaches level 2: each of their recipes uses
// what the bigger field newly grows, and none needs the field's level 3.
class FieldBookTest : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(FieldLevelTwo, FieldBookTest, ::testing::Values(25, 29, 31));

TEST_P(FieldBookTest, RecipesUseTheFieldsLevelTwoProduce) {
    const ContentCatalog& c = ContentCatalog::get();
    for (int id : c.book(GetParam()).recipes) {
        bool levelTwoField = false;
        for (int m : c.sweet(id).materials) {
            const IngredientEntry& ingredient = c.ingredient(m);
            if (ingredient.category == 3) {
                EXPECT_LE(ingredient.level, 2) << "sweet " << id;
                levelTwoField = levelTwoField || ingredient.level == 2;
            }
        }
        EXPECT_TRUE(levelTwoField) << "sweet " << id;
    }
}

TEST(StoreRulesTest, BookNamesHoldAtMostOneLineBreak) {
    for (const BookEntry& b : ContentCatalog::get().books) {
        for (const std::string& name : b.name) {
            EXPECT_LE(std::count(name.begin(), name.end(), '\n'), 1) << "book " << b.id;
            EXPECT_NE(name.front(), '\n') << "book " << b.id;
            EXPECT_NE(name.back(), '\n') << "book " << b.id;
        }
    }
}

// A book that waits for other books comes later in the game and costs no less than them.
TEST(StoreRulesTest, BooksCostNoLessThanTheBooksTheyWaitFor) {
    const ContentCatalog& c = ContentCatalog::get();
    const std::map<int, std::vector<int>> waitsFor = {{4, {3}},
                                                      {6, {3}},
                                                      {5, {4}},
                                                      {9, {1, 7}},
                                                      {17, {16}},
                                                      {22, {18}},
                                                      {23, {18, 19, 20, 21, 22}},
                                                      {27, {18, 19, 20, 21, 22}},
                                                      {28, {3, 4, 5, 26}},
                                                      {34, {33}},
                                                      {35, {33}}};
    for (const auto& [book, earlier] : waitsFor) {
        for (int e : earlier) {
            EXPECT_GE(c.book(book).price, c.book(e).price) << "book " << book << " after " << e;
        }
    }
}

TEST(StoreRulesTest, DiscountPricesAreBelowPrices) {
    const ContentCatalog& c = ContentCatalog::get();
    for (const BookEntry& b : c.books) {
        EXPECT_GT(b.discountPrice, 0) << "book " << b.id;
        EXPECT_LT(b.discountPrice, b.price) << "book " << b.id;
    }
    for (const ToolEntry& t : c.tools) {
        EXPECT_GT(t.discountPrice, 0) << "tool " << t.id;
        EXPECT_LT(t.discountPrice, t.price) << "tool " << t.id;
    }
}

// What each tool does is fixed by the game; its description tells the player, in words the
// rest of the game uses (the method names of the kitchen, the window size, the farm area).
struct ToolRole {
    int tool;
    Texts words;
};

class ToolRoleTest : public ::testing::TestWithParam<ToolRole> {};

INSTANTIATE_TEST_SUITE_P(
    Store, ToolRoleTest,
    ::testing::Values(ToolRole{1, rules::methodName(rules::DRINK)},
                      ToolRole{2, rules::methodName(rules::COOL)},
                      ToolRole{3, rules::methodName(rules::FRY)},
                      ToolRole{4, {"40個", "40個", "40个"}}, ToolRole{5, {"60個", "60個", "60个"}},
                      ToolRole{6, {"牧場レベル2", "牧場等級2", "牧场等级2"}},
                      ToolRole{7, {"牧場レベル3", "牧場等級3", "牧场等级3"}},
                      ToolRole{8, {"畑レベル2", "田地等級2", "田地等级2"}},
                      ToolRole{9, {"畑レベル3", "田地等級3", "田地等级3"}},
                      ToolRole{10, {"果樹園レベル2", "果園等級2", "果园等级2"}},
                      ToolRole{11, {"果樹園レベル3", "果園等級3", "果园等级3"}},
                      ToolRole{12, {"粉ひき場レベル2", "磨坊等級2", "磨坊等级2"}},
                      ToolRole{13, {"粉ひき場レベル3", "磨坊等級3", "磨坊等级3"}},
                      ToolRole{14, {"スパイス畑レベル2", "香料田等級2", "香料田等级2"}},
                      ToolRole{15, {"スパイス畑レベル3", "香料田等級3", "香料田等级3"}}),
    [](const auto& testCase) { return "Tool" + std::to_string(testCase.param.tool); });

TEST_P(ToolRoleTest, DescriptionNamesWhatTheToolDoes) {
    const ToolEntry& t = ContentCatalog::get().tool(GetParam().tool);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NE(t.desc[k].find(GetParam().words[k]), std::string::npos)
            << "language " << k << ": " << t.desc[k];
    }
}

TEST(StoreRulesTest, SecondStepToolsCostMoreThanTheFirstStep) {
    const ContentCatalog& c = ContentCatalog::get();
    EXPECT_GT(c.tool(5).price, c.tool(4).price);
    for (int first = 6; first <= 14; first += 2) {
        EXPECT_GT(c.tool(first + 1).price, c.tool(first).price) << "tool " << first + 1;
    }
    for (const ToolEntry& t : c.tools) {
        EXPECT_GT(t.price, 0) << "tool " << t.id;
    }
}

}  // namespace

// The recipe books and tools: what is on sale, the chains of conditions and purchases.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RulesTest.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"
#include "kitchen/MatManager.h"
#include "shop/ListText.h"
#include "town/Book.h"
#include "town/StoreManager.h"
#include "town/Tool.h"

namespace {

// Follows recipe books and tools from closed to on sale to bought, and checks what a purchase
// opens, saves and counts. A status of 0 means not yet on sale, 1 on sale, 2 bought and -1 not in
// the catalog. Buying marks an item and applies its effect, but items that depend on it may appear
// only after the store's own check, so the two are called in that order. Several tests then
// restart the scene, to show that the result comes back from the saved keys.
int loadInt(const std::string& key, int fallback) {
    return DataManager::getInstance()->loadData(key, fallback);
}

// Holds 1 for a recipe learned from a book and 2 for one already made.
std::string recipeKey(int sweetID) {
    return "KEY_RECIPE_STATUS_" + std::to_string(sweetID);
}

class StoreCatalog : public RulesTest {
protected:
    StoreManager& store() { return *scene().myStoreManager; }
    // Collects the whole shelf as a set, so a comparison also fails on a book that should not be
    // there.
    std::set<int> booksOnSale() {
        std::set<int> ids;
        for (int id = 1; id <= StoreManager::MAX_BOOKS; ++id) {
            if (store().getBookStatusByID(id) == 1) {
                ids.insert(id);
            }
        }
        return ids;
    }
    std::set<int> toolsOnSale() {
        std::set<int> ids;
        for (int id = 1; id <= StoreManager::MAX_TOOLS; ++id) {
            if (store().getToolStatusByID(id) == 1) {
                ids.insert(id);
            }
        }
        return ids;
    }
    // What the book store does: buy, then look again at what is on sale.
    void buyBooks(const std::vector<int>& ids) {
        for (int id : ids) {
            store().buyBook(id);
            store().checkBookAvailableInStore();
        }
    }
};

// The books missing here open later through purchases, ingredient 70 or the field level.
const std::set<int> NEW_GAME_BOOKS = {1,  2,  3,  7,  8,  10, 11, 12, 13, 14,
                                      15, 16, 18, 19, 20, 21, 24, 30, 32, 33};
// The missing numbers 5, 7, 9, 11, 13 and 15 are second steps that need another tool first.
const std::set<int> NEW_GAME_TOOLS = {1, 2, 3, 4, 6, 8, 10, 12, 14};

TEST_F(StoreCatalog, LoadsEveryBookAndTool) {
    EXPECT_EQ(store().getBookCount(), StoreManager::MAX_BOOKS);
    EXPECT_EQ(store().getToolCount(), StoreManager::MAX_TOOLS);
    for (int id = 1; id <= StoreManager::MAX_BOOKS; ++id) {
        const Book* book = store().getBookByID(id);
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->myID, id);
        EXPECT_FALSE(book->myName.empty());
        EXPECT_FALSE(book->myRecipes.empty());
        EXPECT_EQ(store().getBookNameByID(id), book->myName);
        EXPECT_EQ(store().getBookPriceByID(id), book->myPrice);
        EXPECT_EQ(store().getBookDiscountPriceByID(id), book->myDiscountPrice);
    }
    for (int id = 1; id <= StoreManager::MAX_TOOLS; ++id) {
        const Tool* tool = store().getToolByID(id);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->myID, id);
        EXPECT_FALSE(tool->myName.empty());
        EXPECT_EQ(store().getToolPriceByID(id), tool->myPrice);
        EXPECT_EQ(store().getToolDescByID(id), tool->myDesc);
    }
}

// Probes zero, a negative number and the first number past the end. Numbers give -1 and texts give
// an empty string, so callers can tell an unknown item from status 0.
TEST_F(StoreCatalog, LookupsOutsideTheCatalogGiveMinusOneOrNothing) {
    for (int id : {0, -3, 36}) {
        EXPECT_EQ(store().getBookStatusByID(id), -1);
        EXPECT_EQ(store().getBookPriceByID(id), -1);
        EXPECT_EQ(store().getBookDiscountPriceByID(id), -1);
        EXPECT_EQ(store().getBookNameByID(id), "");
        EXPECT_EQ(store().getBookDescByID(id), "");
    }
    for (int id : {0, 16}) {
        EXPECT_EQ(store().getToolStatusByID(id), -1);
        EXPECT_EQ(store().getToolPriceByID(id), -1);
        EXPECT_EQ(store().getToolDiscountPriceByID(id), -1);
        EXPECT_EQ(store().getToolNameByID(id), "");
    }
    EXPECT_EQ(store().getBookIDWithSweetID(0), -1);
    EXPECT_EQ(store().getBookNameWithSweetsID(0), "");
}

TEST_F(StoreCatalog, ANewGameOffersTheStartingBooksAndTools) {
    EXPECT_EQ(booksOnSale(), NEW_GAME_BOOKS);
    EXPECT_EQ(toolsOnSale(), NEW_GAME_TOOLS);
    for (int id = 1; id <= StoreManager::MAX_BOOKS; ++id) {
        if (!NEW_GAME_BOOKS.count(id)) {
            EXPECT_EQ(store().getBookStatusByID(id), 0) << id;
        }
    }
    EXPECT_EQ(loadInt("KEY_BOOK_FLAG _1", -1), 1);
    EXPECT_EQ(loadInt("KEY_TOOL_FLAG_4", -1), 1);
}

// The blank before the underscore is part of the saved key. A key without it would not find the
// status in existing saves, so the second lookup must still give its fallback.
TEST_F(StoreCatalog, BookStatusKeyKeepsItsBlank) {
    store().getBookByID(5)->setStatus(2);
    EXPECT_EQ(loadInt("KEY_BOOK_FLAG _5", 0), 2);
    EXPECT_EQ(loadInt("KEY_BOOK_FLAG_5", 0), 0);
    restartScene();
    EXPECT_EQ(store().getBookStatusByID(5), 2);
}

struct ChainCase {
    const char* name;
    std::vector<int> bought;  // in this order, each followed by the store's check
    std::vector<int> opened;  // books that then are on sale, beyond the new game's
};

class BookChains : public StoreCatalog, public ::testing::WithParamInterface<ChainCase> {};

// Expects the new game's books, less those bought, plus those opened. For books 3 then 4, the
// first purchase opens 4 and 6, the second opens 5, and 4 itself leaves the shelf as bought.
TEST_P(BookChains, BuyingBooksOpensTheBooksThatNeedThem) {
    const ChainCase& c = GetParam();
    buyBooks(c.bought);
    std::set<int> expected = NEW_GAME_BOOKS;
    for (int id : c.bought) {
        expected.erase(id);
    }
    expected.insert(c.opened.begin(), c.opened.end());
    EXPECT_EQ(booksOnSale(), expected);
    for (int id : c.bought) {
        EXPECT_EQ(store().getBookStatusByID(id), 2);
    }
}

// Some books need more than one purchase: 1 alone opens nothing, while 1 and 7 open 9. Buying 18
// to 21 opens only 22, and adding 22 itself opens 23 and 27.
INSTANTIATE_TEST_SUITE_P(
    Chains, BookChains,
    ::testing::Values(ChainCase{"Book3", {3}, {4, 6}}, ChainCase{"Book3Then4", {3, 4}, {6, 5}},
                      ChainCase{"Book1Only", {1}, {}}, ChainCase{"Books1And7", {1, 7}, {9}},
                      ChainCase{"Book16", {16}, {17}}, ChainCase{"Book18", {18}, {22}},
                      ChainCase{"Books18To22", {18, 19, 20, 21}, {22}},
                      ChainCase{"AllOf18To22", {18, 19, 20, 21, 22}, {23, 27}},
                      ChainCase{"Book33", {33}, {34, 35}},
                      ChainCase{"Books3To5Without26", {3, 4, 5}, {6}}),
    [](const ::testing::TestParamInfo<ChainCase>& param) { return param.param.name; });

// Having ingredient 70 in stock puts book 26 on sale at once, before any further check. Books 3 to
// 5 are not enough for 28; it opens when 26 has been bought as well.
TEST_F(StoreCatalog, Book28NeedsBooks3To5And26) {
    buyBooks({3, 4, 5});
    scene().myMatManager->setMatInStocks(MatManager::MAT_70, 1);
    EXPECT_EQ(store().getBookStatusByID(26), 1);
    EXPECT_EQ(store().getBookStatusByID(28), 0);
    buyBooks({26});
    EXPECT_EQ(store().getBookStatusByID(28), 1);
}

TEST_F(StoreCatalog, ToolChainsOpenTheSecondSteps) {
    store().buyTool(4);
    EXPECT_EQ(store().getToolStatusByID(5), 0) << "only the tool store's check opens it";
    store().checkToolAvailableInStore();
    EXPECT_EQ(store().getToolStatusByID(5), 1);
    for (int first : {6, 10, 12, 14}) {
        store().buyTool(first);
    }
    store().checkToolAvailableInStore();
    std::set<int> expected = {1, 2, 3, 5, 7, 8, 11, 13, 15};
    EXPECT_EQ(toolsOnSale(), expected);
}

// Buying raises the saved field level to 2, and the three field books react inside the same call.
// The tool that follows is different: it waits for the tool store's check.
TEST_F(StoreCatalog, Tool8OpensTheFieldBooksAtOnceAndTool9WithTheCheck) {
    store().buyTool(8);
    EXPECT_EQ(loadInt("KEY_FARM_LEVEL_1", 1), 2);
    EXPECT_EQ(loadInt("KEY_FARM_STATUS_1_1", 0), 1);
    for (int id : {25, 29, 31}) {
        EXPECT_EQ(store().getBookStatusByID(id), 1) << id;
    }
    EXPECT_EQ(store().getToolStatusByID(9), 0);
    store().checkToolAvailableInStore();
    EXPECT_EQ(store().getToolStatusByID(9), 1);
}

TEST_F(StoreCatalog, FieldBooksFollowTheSavedFieldLevelAtStart) {
    DataManager::getInstance()->saveData("KEY_FARM_LEVEL_1", 2);
    restartScene();
    for (int id : {25, 29, 31}) {
        EXPECT_EQ(store().getBookStatusByID(id), 1) << id;
    }
}

TEST_F(StoreCatalog, BookRecipesMadeAlreadyAreNotCounted) {
    const Book* book = store().getBookByID(1);
    ASSERT_GE(book->myRecipes.size(), 2u);
    const int made = ListText::toInt(book->myRecipes[0]);
    DataManager::getInstance()->saveData(recipeKey(made), 2);
    store().buyBook(1);
    EXPECT_EQ(loadInt(recipeKey(made), 0), 2);
    for (size_t i = 1; i < book->myRecipes.size(); ++i) {
        EXPECT_EQ(loadInt(recipeKey(ListText::toInt(book->myRecipes[i])), 0), 1);
    }
    // A recipe already made keeps status 2 and is skipped by the count. With three recipes the
    // purchase counts 2, and buying again makes it 4, since status 1 does not stop a recipe from
    // being counted.
    const int counted = static_cast<int>(book->myRecipes.size()) - 1;
    EXPECT_EQ(store().getBookRecipeGot(), counted);
    EXPECT_EQ(loadInt("KEY_BOOKRECIPE_GOT", 0), counted);

    // A recipe learned from another book counts again.
    store().buyBook(1);
    EXPECT_EQ(store().getBookRecipeGot(), 2 * counted);
    restartScene();
    EXPECT_EQ(store().getBookRecipeGot(), 2 * counted);
}

// Works out the answer by brute force and compares it for each sweet. A sweet that no book teaches
// gives -1 and an empty name.
TEST_F(StoreCatalog, TheFirstBookTeachingASweetIsTheLowerOne) {
    for (int sweet = 1; sweet <= 211; ++sweet) {
        const int found = store().getBookIDWithSweetID(sweet);
        int first = -1;
        // Goes from the last book down and keeps overwriting, so the lowest match remains.
        for (int id = StoreManager::MAX_BOOKS; id >= 1; --id) {
            for (const std::string& recipe : store().getBookByID(id)->myRecipes) {
                if (ListText::toInt(recipe) == sweet) {
                    first = id;
                }
            }
        }
        EXPECT_EQ(found, first) << sweet;
        EXPECT_EQ(store().getBookNameWithSweetsID(sweet),
                  first > 0 ? store().getBookNameByID(first) : "");
    }
}

struct ToolCase {
    int tool;
    const char* key;  // saved as 1 (methods, window) or as the level (farm)
    int value;
    int windowLevel;
    bool counted;
};

class ToolPurchase : public StoreCatalog, public ::testing::WithParamInterface<ToolCase> {};

// buyTool() does not ask whether the tool is on sale: in a new game tool 5 is still closed, yet it
// is bought and gives window level 3. The restart shows that status and level are read back from
// the store.
TEST_P(ToolPurchase, HasItsEffectAndIsCountedWhenItIsAWindowOrFarmTool) {
    const ToolCase& c = GetParam();
    store().buyTool(c.tool);
    EXPECT_EQ(store().getToolStatusByID(c.tool), 2);
    EXPECT_EQ(loadInt(c.key, 0), c.value) << c.key;
    EXPECT_EQ(scene().getRunState().myShowWindowLevel, c.windowLevel);
    EXPECT_EQ(store().getToolGot(), c.counted ? 1 : 0);
    EXPECT_EQ(loadInt("KEY_TOOL_GOT", 0), c.counted ? 1 : 0);
    restartScene();
    EXPECT_EQ(scene().getRunState().myShowWindowLevel, c.windowLevel);
    EXPECT_EQ(store().getToolStatusByID(c.tool), 2);
}

// Levels are set outright, not raised by one: tool 7 alone saves 3 where tool 6 saves 2. Tool 8
// has its own test above.
INSTANTIATE_TEST_SUITE_P(Tools, ToolPurchase,
                         ::testing::Values(ToolCase{1, "KEY_COOK_METHOD_FLAG_5", 1, 1, false},
                                           ToolCase{2, "KEY_COOK_METHOD_FLAG_1", 1, 1, false},
                                           ToolCase{3, "KEY_COOK_METHOD_FLAG_4", 1, 1, false},
                                           ToolCase{4, "KEY_SHOW_WINDOW_FLAG", 1, 2, true},
                                           ToolCase{5, "KEY_SHOW_WINDOW_FLAG_2", 1, 3, true},
                                           ToolCase{6, "KEY_FARM_LEVEL_0", 2, 1, true},
                                           ToolCase{7, "KEY_FARM_LEVEL_0", 3, 1, true},
                                           ToolCase{9, "KEY_FARM_STATUS_1_2", 1, 1, true},
                                           ToolCase{10, "KEY_FARM_LEVEL_2", 2, 1, true},
                                           ToolCase{11, "KEY_FARM_STATUS_2_2", 1, 1, true},
                                           ToolCase{12, "KEY_FARM_LEVEL_3", 2, 1, true},
                                           ToolCase{13, "KEY_FARM_LEVEL_3", 3, 1, true},
                                           ToolCase{14, "KEY_FARM_STATUS_4_1", 1, 1, true},
                                           ToolCase{15, "KEY_FARM_LEVEL_4", 3, 1, true}));

// The slots do not follow the tool numbers: tool 1, saved under method 5, sets the last one.
TEST_F(StoreCatalog, MethodToolsSetTheScenesFlags) {
    store().buyTool(1);
    EXPECT_EQ(scene().getRunState().myCookMethodFlags, (std::array<int, 3>{0, 0, 1}));
    store().buyTool(2);
    store().buyTool(3);
    EXPECT_EQ(scene().getRunState().myCookMethodFlags, (std::array<int, 3>{1, 1, 1}));
    restartScene();
    EXPECT_EQ(scene().getRunState().myCookMethodFlags, (std::array<int, 3>{1, 1, 1}));
}

// The first window key is not set at all here; the second alone gives level 3.
TEST_F(StoreCatalog, TheSecondWindowKeyWinsAtStart) {
    DataManager::getInstance()->saveData("KEY_SHOW_WINDOW_FLAG_2", 1);
    restartScene();
    EXPECT_EQ(scene().getRunState().myShowWindowLevel, 3);
}

}  // namespace

// The book and tool stores through real taps: which rows a game lists, what a purchase takes
// and saves (read back from the store's file), what it puts on sale, the price at exactly the
// money, the kept scroll positions, the visible-window rule and the money label.

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "town/FarmKeys.h"
#include "TownTest.h"

namespace towntest {
namespace {

using screens::ScreenHarness;

// The sound path looked up in the recorded "playEffect" calls: a completed purchase must leave
// exactly one, a refused one none.
constexpr const char* COIN_SOUND = "sounds/coin06.mp3";

// The ids expected once book 1 is bought, in row order, because the vectors are compared element
// by element. Gaps such as 4, 6 and 17 are books that another purchase puts on sale: book 3 brings
// 4 and 6, book 16 brings 17.
const std::vector<int> NEW_GAME_BOOKS = {2,  3,  7,  8,  10, 11, 12, 13, 14, 15,
                                         16, 18, 19, 20, 21, 24, 30, 32, 33};
// Tools 5, 9 and 15 are absent because buying 4, 8 and 14 puts them on sale.
const std::vector<int> NEW_GAME_TOOLS = {1, 2, 3, 4, 6, 8, 10, 12, 14};

// Shared base of the plain tests and of the three parameterized fixtures below. Prices come from
// the catalog, so most checks follow a price change; the tests at the exact price boundary pin
// literal amounts instead.
class ItemStore : public TownTest {
protected:
    static int bookPrice(int id) { return catalog().getBookPriceByID(id); }
    static int toolPrice(int id) { return catalog().getToolPriceByID(id); }
    // A row as the player would find it: listed, with its buy button.
    static bool lists(const ItemStoreMenu* store, int id) {
        return rowOf(store->getItems(), id) != nullptr;
    }
};

// Follows the first-book gate from closed to open: book 1 is the lone row, its purchase opens the
// full book list, and the tool list is read afterwards in the same visit.
TEST_F(ItemStore, ANewGameListsBookOneAloneThenTheBooksAndToolsOnSale) {
    prepareGame(true, false);
    saveMoney(2000);
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    EXPECT_EQ(listed(store->getItems()), std::vector<int>({1}));
    buyItem(store, 1);
    EXPECT_EQ(listed(store->getItems()), NEW_GAME_BOOKS);
    EXPECT_EQ(scene().getRunState().getMoney(), 2000 - bookPrice(1));
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", COIN_SOUND), 1u);

    // These checks read the store's file, not the running game, so they prove the purchase was
    // persisted. The fallback of -1 tells a key that was never written from one saved as 0.
    const SavedStore disk = saved();
    ASSERT_TRUE(disk.isOpen());
    EXPECT_EQ(disk.signedInt("KEY_MONEY", -1), 2000 - bookPrice(1));
    // Status 2 means bought; 1 means on sale.
    EXPECT_EQ(disk.signedInt(Book::statusKey(1), -1), 2);
    EXPECT_EQ(disk.signedInt(TownKeys::BUY_FIRST_BOOK, -1), 1);
    // Recipe ids are strings appended to the key prefix. Each recipe the book teaches must be
    // saved as 1 together with the purchase.
    for (const std::string& sweet : catalog().getBookByID(1)->myRecipes) {
        EXPECT_EQ(disk.signedInt("KEY_RECIPE_STATUS_" + sweet, -1), 1) << "sweet " << sweet;
    }
    // In a new game no recipe of book 1 was known before, so the counter equals the full length of
    // its recipe list.
    EXPECT_EQ(disk.signedInt("KEY_BOOKRECIPE_GOT", -1),
              static_cast<int>(catalog().getBookByID(1)->myRecipes.size()));

    closeStore(store->getFrame());
    EXPECT_EQ(listed(openItemStore(StoreSale::TOOL_STORE)->getItems()), NEW_GAME_TOOLS);
}

// The gate outranks the status: book 2 is already on sale with status 1, yet it gets no row until
// book 1 is bought.
TEST_F(ItemStore, BookOneIsTheOnlyRowWhileTheGateIsClosedEvenWithOthersOnSale) {
    prepareGame(true, false);
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    EXPECT_EQ(catalog().getBookStatusByID(2), 1);
    EXPECT_EQ(listed(store->getItems()), std::vector<int>({1}));
    // A single row does not shrink the content: its height stays at the window's height, rounded
    // down.
    EXPECT_FLOAT_EQ(store->getScrollView()->getContentSize().height,
                    std::floor(store->getViewHeight()));
}

// One purchase and what must follow from it. An id in sameStoreAdds must have no row before the
// purchase and one after it.
struct UnlockCase {
    const char* name;
    int kind;  // the store the purchase is made in
    int id;
    std::vector<int> sameStoreAdds;
    std::vector<int> bookStoreAdds;  // books put on sale by a tool
};

class Unlocks : public ItemStore, public ::testing::WithParamInterface<UnlockCase> {};

// Checks each unlock in the rows and in the saved statuses: the bought id goes to 2 and loses its
// row, the added ids go to 1 and gain one.
TEST_P(Unlocks, APurchaseRemovesItsRowAndListsWhatItPutsOnSale) {
    const UnlockCase& c = GetParam();
    saveMoney(1000000);
    openStreet();
    ItemStoreMenu* store = openItemStore(c.kind);
    // Without this check a row that was listed from the start would pass for an unlocked one.
    for (int added : c.sameStoreAdds) {
        EXPECT_FALSE(lists(store, added)) << added << " before";
    }
    buyItem(store, c.id);
    EXPECT_FALSE(lists(store, c.id));
    for (int added : c.sameStoreAdds) {
        EXPECT_TRUE(lists(store, added)) << added << " after";
    }
    const SavedStore disk = saved();
    // Books and tools share id numbers but have separate status keys, so the store kind picks the
    // key family for the bought id and for the ids added beside it.
    const bool book = c.kind == StoreSale::BOOK_STORE;
    EXPECT_EQ(disk.signedInt(book ? Book::statusKey(c.id) : Tool::statusKey(c.id), -1), 2);
    for (int added : c.sameStoreAdds) {
        EXPECT_EQ(disk.signedInt(book ? Book::statusKey(added) : Tool::statusKey(added), -1), 1);
    }
    for (int added : c.bookStoreAdds) {
        EXPECT_EQ(disk.signedInt(Book::statusKey(added), -1), 1) << "book " << added;
    }
    // Books unlocked by a tool can't be seen in the tool store, so that store is closed and the
    // book store opened to look for their rows.
    if (!c.bookStoreAdds.empty()) {
        closeStore(store->getFrame());
        ItemStoreMenu* bookStore = openItemStore(StoreSale::BOOK_STORE);
        for (int added : c.bookStoreAdds) {
            EXPECT_TRUE(lists(bookStore, added)) << "book " << added;
        }
    }
}

// Tool 8 is the case that crosses stores: it lists tool 9 in its own store and puts books 25, 29
// and 31 on sale in the other.
INSTANTIATE_TEST_SUITE_P(
    Cases, Unlocks,
    ::testing::Values(UnlockCase{"Book3", StoreSale::BOOK_STORE, 3, {4, 6}, {}},
                      UnlockCase{"Book16", StoreSale::BOOK_STORE, 16, {17}, {}},
                      UnlockCase{"Tool4", StoreSale::TOOL_STORE, 4, {5}, {}},
                      UnlockCase{"Tool8", StoreSale::TOOL_STORE, 8, {9}, {25, 29, 31}},
                      UnlockCase{"Tool14", StoreSale::TOOL_STORE, 14, {15}, {}}),
    CaseName());

// Unlocks chain: book 3 lists 4 and 6, and only then can 4 be bought to list 5. Book 6 must
// survive the second rebuild of the list.
TEST_F(ItemStore, BookFourThenPutsBookFiveOnSale) {
    saveMoney(1000000);
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    buyItem(store, 3);
    buyItem(store, 4);
    EXPECT_TRUE(lists(store, 5));
    EXPECT_FALSE(lists(store, 4));
    EXPECT_TRUE(lists(store, 6));
}

// One tool, the key its effect is saved under and the value expected there.
struct EffectCase {
    const char* name;
    int tool;
    const char* key;  // saved as 1 (or the level) by the purchase
    int value;
};

class ToolEffects : public ItemStore, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ToolEffects, EachToolsEffectIsSavedWithItsPurchase) {
    const EffectCase& c = GetParam();
    saveMoney(1000000);
    openStreet();
    buyItem(openItemStore(StoreSale::TOOL_STORE), c.tool);
    const SavedStore disk = saved();
    EXPECT_EQ(disk.signedInt(c.key, -1), c.value);
    EXPECT_EQ(disk.signedInt("KEY_MONEY", -1), 1000000 - toolPrice(c.tool));
    // Tools 1 to 3, the cooking methods, leave this key unset or 0, while the cases from tool 4
    // upward save 1. The fallback of 0 makes a missing key count as 0.
    EXPECT_EQ(disk.signedInt("KEY_TOOL_GOT", 0), c.tool >= 4 ? 1 : 0);
}

// The saved numbers differ in meaning: the window flag holds 1 for level two, whereas the farm
// keys hold the level itself, 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolEffects,
    ::testing::Values(EffectCase{"DrinkMethod", 1, "KEY_COOK_METHOD_FLAG_5", 1},
                      EffectCase{"CoolMethod", 2, "KEY_COOK_METHOD_FLAG_1", 1},
                      EffectCase{"FryMethod", 3, "KEY_COOK_METHOD_FLAG_4", 1},
                      EffectCase{"WindowLevelTwo", 4, "KEY_SHOW_WINDOW_FLAG", 1},
                      EffectCase{"AnimalsLevelTwo", 6, "KEY_FARM_LEVEL_0", 2},
                      EffectCase{"FlourLevelTwo", 12, "KEY_FARM_LEVEL_3", 2}),
    CaseName());

// The running game must change with the purchase, without a new visit. Tool 5 has to come after
// tool 4, which puts it on sale.
TEST_F(ItemStore, TheWindowAndTheMethodsFollowAToolAtOnce) {
    saveMoney(1000000);
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::TOOL_STORE);
    buyItem(store, 4);
    EXPECT_EQ(scene().getRunState().myShowWindowLevel, 2);
    buyItem(store, 5);
    EXPECT_EQ(scene().getRunState().myShowWindowLevel, 3);
    buyItem(store, 2);
    // The array counts from 0 and the saved keys from 1: tool 2 saves KEY_COOK_METHOD_FLAG_1 and
    // sets index 0 here.
    EXPECT_EQ(scene().getRunState().myCookMethodFlags[0], 1);
}

// The lower edge of being able to pay: 2500 - 2500 leaves 0, and that 0 must reach the file too.
TEST_F(ItemStore, MoneyEqualToThePriceBuysAndLeavesNothing) {
    saveMoney(2500);  // book 3's price
    openStreet();
    // Stops the test if the catalog price moves, since the saved 2500 would no longer be the
    // boundary.
    ASSERT_EQ(bookPrice(3), 2500);
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    buyItem(store, 3);
    EXPECT_EQ(scene().getRunState().getMoney(), 0);
    EXPECT_EQ(saved().signedInt("KEY_MONEY", -1), 0);
    EXPECT_EQ(saved().signedInt(Book::statusKey(3), -1), 2);
}

// The other side of the boundary: with 4999 against 5000 the tap must change neither money, rows,
// status nor file, and must play no coin sound.
TEST_F(ItemStore, MoneyOneShortOfThePriceDoesNothing) {
    saveMoney(4999);  // tool 2 costs 5000
    openStreet();
    ASSERT_EQ(toolPrice(2), 5000);
    ItemStoreMenu* store = openItemStore(StoreSale::TOOL_STORE);
    const std::vector<int> before = listed(store->getItems());
    buyItem(store, 2);
    EXPECT_EQ(scene().getRunState().getMoney(), 4999);
    EXPECT_EQ(listed(store->getItems()), before);
    EXPECT_EQ(catalog().getToolStatusByID(2), 1);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", COIN_SOUND), 0u);
    EXPECT_EQ(saved().signedInt(Tool::statusKey(2), -1), 1);
}

TEST_F(ItemStore, ABookWithARecipeAlreadyMadeCountsOnlyTheOthers) {
    prepareGame();
    // Saved before the street opens, so the game starts with recipe 6 already at 2. Learning the
    // book must not lower it to 1, and the counter gets 5 - 1 = 4.
    DataManager::getInstance()->saveData("KEY_RECIPE_STATUS_6", 2);  // book 3 teaches 1,6,7,8,10
    saveMoney(1000000);
    openStreet();
    buyItem(openItemStore(StoreSale::BOOK_STORE), 3);
    const SavedStore disk = saved();
    EXPECT_EQ(disk.signedInt("KEY_RECIPE_STATUS_6", -1), 2);
    EXPECT_EQ(disk.signedInt("KEY_RECIPE_STATUS_7", -1), 1);
    EXPECT_EQ(disk.signedInt("KEY_BOOKRECIPE_GOT", -1), 4);
}

TEST_F(ItemStore, AStoreWithNothingOnSaleShowsAnEmptyListOfTheWindowsHeight) {
    prepareGame();
    // With every tool saved as bought, no id is left to list.
    for (int id = 1; id <= StoreManager::MAX_TOOLS; ++id) {
        DataManager::getInstance()->saveData(Tool::statusKey(id), 2);
    }
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::TOOL_STORE);
    EXPECT_TRUE(store->getItems().empty());
    EXPECT_FLOAT_EQ(store->getScrollView()->getContentSize().height,
                    std::floor(store->getViewHeight()));
}

TEST_F(ItemStore, ATapOnARowOutsideTheVisibleWindowBuysNothing) {
    saveMoney(1000000);
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    engine::ScrollView* view = store->getScrollView();
    // The offset at which the list shows its first row. It is negative when the content is taller
    // than the window, and 0 is the bottom of the list.
    const float top = store->getViewHeight() - view->getContentSize().height;
    // The first row's centre just above the window; its button still lies on the screen.
    engine::MenuItem* first = store->getItems().front();
    // The row's height within the scrolled content. Adding the view's offset gives its height in
    // the window, so the offset set next puts it at the view height + 10, ten units past the upper
    // edge.
    const float rowInView = first->getPosition().y + view->getContentSize().height -
                            store->getViewHeight();
    view->setContentOffset(engine::Vec2(0.0f, store->getViewHeight() + 10.0f - rowInView));
    // Confirms that the view kept an offset beyond its top position, so the row really has left
    // the window.
    ASSERT_GT(view->getContentOffset().y, top);
    // Kept as a number because a purchase rebuilds the list, after which the row pointer must not
    // be used.
    const int id = first->getTag();
    harness().tap(first);
    // Two frames are enough for a purchase to rebuild the list, so an unchanged list here means
    // nothing was bought.
    harness().runFrames(2);
    EXPECT_EQ(scene().getRunState().getMoney(), 1000000);
    EXPECT_TRUE(lists(store, id));
    // Back inside the window the same tap buys.
    view->setContentOffset(engine::Vec2(0.0f, store->getViewHeight() - 10.0f - rowInView));
    harness().tap(first);
    harness().runFrames(2);
    EXPECT_FALSE(lists(store, id));
}

// The touch starts on the row's centre and moves 40 units in 4 steps. The same touch without
// movement would buy, as there is money enough.
TEST_F(ItemStore, AMovedTouchScrollsAndDoesNotBuy) {
    saveMoney(1000000);
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    engine::MenuItem* first = store->getItems().front();
    const engine::Vec2 from = ScreenHarness::centreOf(first);
    harness().drag(from, from + engine::Vec2(0.0f, 40.0f), 4);
    harness().runFrames(2);
    EXPECT_EQ(scene().getRunState().getMoney(), 1000000);
    EXPECT_TRUE(lists(store, first->getTag()));
}

// The offset must survive both closing and reopening the store and a fresh visit to the street.
// Half of top is used because it differs from both ends of the list.
TEST_F(ItemStore, TheScrollPositionIsKeptAcrossVisits) {
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    engine::ScrollView* view = store->getScrollView();
    const float top = store->getViewHeight() - view->getContentSize().height;
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top) << "the first visit opens at the top";
    view->setContentOffset(engine::Vec2(0.0f, top / 2));
    harness().runFrames(1);
    closeStore(store->getFrame());
    openItemStore(StoreSale::BOOK_STORE);
    EXPECT_FLOAT_EQ(store->getScrollView()->getContentOffset().y, top / 2);
    revisitStreet();
    openItemStore(StoreSale::BOOK_STORE);
    EXPECT_FLOAT_EQ(store->getScrollView()->getContentOffset().y, top / 2);
}

// A list left at its top opens at its top even when it grew in between (tool 8 puts books 25,
// 29 and 31 on sale), where the kept offset would hide the first rows above the window.
TEST_F(ItemStore, AListLeftAtItsTopThatGrewMeanwhileOpensAtItsTop) {
    saveMoney(1000000);
    openStreet();
    ItemStoreMenu* books = openItemStore(StoreSale::BOOK_STORE);
    harness().runFrames(1);
    const size_t rowsBefore = books->getItems().size();
    closeStore(books->getFrame());
    ItemStoreMenu* tools = openItemStore(StoreSale::TOOL_STORE);
    buyItem(tools, 8);
    closeStore(tools->getFrame());
    books = openItemStore(StoreSale::BOOK_STORE);
    // Makes sure the list did grow; otherwise the old and new top offsets would coincide and the
    // check below would prove nothing.
    ASSERT_EQ(books->getItems().size(), rowsBefore + 3);
    engine::ScrollView* view = books->getScrollView();
    EXPECT_FLOAT_EQ(view->getContentOffset().y,
                    books->getViewHeight() - view->getContentSize().height);
    EXPECT_EQ(listed(books->getItems()).front(), 2) << "book 2 is the first row shown";
}

// Each purchase changes the content height and with it the top offset, so staying at the top means
// a newly computed offset. Book 2 shortens the list by a row; book 3 removes itself and adds 4 and
// 6.
TEST_F(ItemStore, APurchaseAtTheTopOrTheBottomKeepsTheListThere) {
    saveMoney(1000000);
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    for (int id : {2, 3}) {  // book 3 makes the list longer by a row
        harness().tap(rowOf(store->getItems(), id));  // with the list at its top
        harness().runFrames(2);
        engine::ScrollView* view = store->getScrollView();
        EXPECT_FLOAT_EQ(view->getContentOffset().y,
                        store->getViewHeight() - view->getContentSize().height)
            << "after book " << id;
    }
    EXPECT_EQ(listed(store->getItems()).front(), 4);
    engine::ScrollView* view = store->getScrollView();
    // The bottom is offset 0 whatever the list's length, so it must still be 0 after the last row
    // gives way to two new ones.
    view->setContentOffset(engine::Vec2::ZERO);  // the bottom
    harness().runFrames(1);
    harness().tap(store->getItems().back());
    harness().runFrames(2);
    EXPECT_FLOAT_EQ(store->getScrollView()->getContentOffset().y, 0.0f);
    // The last row was book 33, which puts books 34 and 35 on sale.
    EXPECT_EQ(listed(store->getItems()),
              std::vector<int>({4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 24, 30,
                                32, 34, 35}));
}

// The lone-row content is as tall as the window, so its top offset is nearly 0. Carried over to
// the long list, that value would show the bottom.
TEST_F(ItemStore, BuyingBookOneFromItsLoneRowOpensTheFullListAtItsTop) {
    prepareGame(true, false);
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    buyItem(store, 1);
    engine::ScrollView* view = store->getScrollView();
    EXPECT_FLOAT_EQ(view->getContentOffset().y,
                    store->getViewHeight() - view->getContentSize().height);
}

TEST_F(ItemStore, BetweenAPurchaseAndTheRebuildTheStoreHasNoList) {
    saveMoney(1000000);
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    // A bare tap, with no frames run after it, catches the moment between the purchase and the
    // rebuild.
    harness().tap(rowOf(store->getItems(), 2));
    // The scroll view is gone until later frames rebuild it, so code must fetch it again after a
    // purchase instead of holding the old pointer.
    EXPECT_EQ(store->getScrollView(), nullptr);
    harness().runFrames(2);
    ASSERT_NE(store->getScrollView(), nullptr);
}

// An amount and the exact text the store's money label must show for it.
struct MoneyCase {
    const char* name;
    int money;
    const char* text;
};

class MoneyLabels : public ItemStore, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyLabels, TheMoneyIsGroupedInThreesWithTheSlashGlyph) {
    saveMoney(GetParam().money);
    openStreet();
    ItemStoreMenu* store = openItemStore(StoreSale::TOOL_STORE);
    EXPECT_EQ(store->getFrame().getMoneyLabel()->getString(), GetParam().text);
}

// Groups are counted from the right and keep their zeros: 1000 gives 1/000. Three digits or fewer
// get no separator.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyLabels,
                         ::testing::Values(MoneyCase{"SevenDigits", 1234567, "1/234/567"},
                                           MoneyCase{"ThreeDigits", 999, "999"},
                                           MoneyCase{"FourDigits", 1000, "1/000"},
                                           MoneyCase{"Zero", 0, "0"}),
                         CaseName());

}  // namespace
}  // namespace towntest

// The food store through real taps: rows of the harvested ingredients by tab, ten units of
// ingredient 6 for one price, the discount of a food-store sale and none for another store's,
// ingredient 70 putting book 26 on sale, the flying picture, and each purchase read back from
// the store's file.

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "TownTest.h"
#include "frame/Toast.h"

namespace towntest {
namespace {

using screens::ScreenHarness;

// Scripted numbers for openStreet, listed in the order the tests expect them to be used. DRAWN is
// followed by the number of the store that gets the sale, while NO_SALE has no store after it, so
// {50, 0} and {9, FOOD_STORE, 0} both end with the number for the voice.
constexpr uint32_t NO_SALE = 50;
constexpr uint32_t DRAWN = 9;
constexpr uint32_t PLAIN_VOICE_1 = 0;
constexpr const char* COIN_SOUND = "sounds/coin06.mp3";

class FoodStore : public TownTest {
protected:
    // The text of the note shown now ("" without one).
    static std::string noteText() {
        // Reads only the note's first child, which has to be a label; a note built in another
        // order would read as "" here, the same as no note at all.
        const engine::Node* note = Toast::current();
        if (note == nullptr || note->getChildren().empty()) {
            return "";
        }
        const auto* label = dynamic_cast<const engine::Label*>(note->getChildren().front());
        return label ? label->getString() : "";
    }
    // The ASSERT lines need a void function and leave only this helper when they fail; the calling
    // test still goes on to its next line.
    void openFoodStore(const std::deque<uint32_t>& numbers = {NO_SALE, PLAIN_VOICE_1}) {
        openStreet(numbers);
        tapStreetButton(StoreSale::FOOD_STORE);
        ASSERT_TRUE(foods()->isShown());
        ASSERT_NE(foodList(), nullptr);
    }
    void pressTab(int tab) {
        harness().tap(foodList()->getTabButton(tab));
        harness().runFrames(1);
    }
    static std::string stockText(int id) {
        const engine::MenuItem* row = rowOf(foodList()->getItems(), id);
        const auto* label = row ? dynamic_cast<const engine::Label*>(
                                      row->getChildByTag(FoodListInStore::STOCK_TEXT_TAG))
                                : nullptr;
        return label ? label->getString() : std::string("<none>");
    }
    // Uses the search as a plain walk over the row: the callback returns false each time so that
    // the walk goes on, and the first label with text that isn't the stock label is kept. A new
    // label placed before the name would be returned instead.
    static std::string nameOf(int id) {
        std::string found;
        ScreenHarness::findNode(
            [&](engine::Node* n) {
                auto* label = dynamic_cast<engine::Label*>(n);
                if (label && n->getTag() != FoodListInStore::STOCK_TEXT_TAG && found.empty()) {
                    found = label->getString();
                }
                return false;
            },
            rowOf(foodList()->getItems(), id));
        return found;
    }
    // The running action is what tells a flying picture from a still one with the same frame. For
    // id 6 the frame is obj_foodstuff_mat_06.png, and the search stays beneath that ingredient's
    // row.
    static size_t flyingPictures(int id) {
        const std::string frame = DataManager::formatString("obj_foodstuff_mat_%02d.png", id);
        return ScreenHarness::findAll(
                   [&](engine::Node* n) {
                       return ScreenHarness::imageOf(n) == frame && n->getNumberOfRunningActions() > 0;
                   },
                   rowOf(foodList()->getItems(), id))
            .size();
    }
};

TEST_F(FoodStore, EachTabListsItsHarvestedIngredientsOnlyAndStartsOnFlour) {
    for (int id : {6, 12, 1, 21, 7}) {  // flour 6 and 12, field 1 and 21, fruit 7
        saveHarvested(id);
    }
    openFoodStore();
    EXPECT_EQ(foodList()->myCurrentPage, 0);
    EXPECT_EQ(listed(foodList()->getItems()), std::vector<int>({6, 12}));
    pressTab(2);  // tab index 2 is field produce
    EXPECT_EQ(listed(foodList()->getItems()), std::vector<int>({1, 21}));
    pressTab(3);
    EXPECT_EQ(listed(foodList()->getItems()), std::vector<int>({7}));
    pressTab(1);
    EXPECT_TRUE(foodList()->getItems().empty());
    // An empty tab keeps a content height of one whole window, rounded down, rather than zero.
    EXPECT_FLOAT_EQ(foodList()->getScrollView()->getContentSize().height,
                    std::floor(foodList()->getViewHeight()));
    // A new visit opens on the flour tab again.
    closeStore(foods()->getFrame());
    // The list is gone once the store closes, so list and row pointers taken during one visit must
    // not be used in the next; the helpers fetch the list again on each call.
    EXPECT_EQ(foodList(), nullptr);
    tapStreetButton(StoreSale::FOOD_STORE);
    EXPECT_EQ(foodList()->myCurrentPage, 0);
    EXPECT_EQ(listed(foodList()->getItems()), std::vector<int>({6, 12}));
}

TEST_F(FoodStore, IngredientSixSellsByTenForOnePrice) {
    saveHarvested(6);
    saveMoney(1000);
    // The stock is written before the store opens, so the label starts at 003. One purchase adds
    // ten units, giving 013, while the price is taken from the money only once.
    DataManager::getInstance()->saveData("KEY_ITEM_IN_INVENTORY_6", 3);
    openFoodStore();
    const int price = mats().getPriceByID(6);
    EXPECT_EQ(nameOf(6), mats().getNameByID(6) + " x10");
    EXPECT_EQ(stockText(6), "在庫数：003");
    buyFood(6);
    EXPECT_EQ(scene().getRunState().getMoney(), 1000 - price);
    EXPECT_EQ(mats().getMatInStocks(6), 13);
    EXPECT_EQ(stockText(6), "在庫数：013");
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", COIN_SOUND), 1u);
    // The default of -1 tells a key that was never written from a saved value, zero included.
    const SavedStore disk = saved();
    EXPECT_EQ(disk.signedInt("KEY_MONEY", -1), 1000 - price);
    EXPECT_EQ(disk.signedInt("KEY_ITEM_IN_INVENTORY_6", -1), 13);
}

TEST_F(FoodStore, OtherIngredientsSellOneByOneAndStayListedAtStockZero) {
    // No money is set here, so the purchase relies on the fixture's starting money covering the
    // price of ingredient 12.
    saveHarvested(12);
    openFoodStore();
    EXPECT_EQ(stockText(12), "在庫数：000");
    EXPECT_EQ(nameOf(12), mats().getNameByID(12));
    buyFood(12);
    EXPECT_EQ(mats().getMatInStocks(12), 1);
    EXPECT_EQ(saved().signedInt("KEY_ITEM_IN_INVENTORY_12", -1), 1);
}

TEST_F(FoodStore, NotEnoughMoneyDoesNothing) {
    saveHarvested(6);
    // One yen short is the closest refusal: 80 - 79 = 1, the amount the note must name.
    saveMoney(79);  // ingredient 6 costs 80
    openFoodStore();
    ASSERT_EQ(mats().getPriceByID(6), 80);
    buyFood(6);
    EXPECT_EQ(scene().getRunState().getMoney(), 79);
    EXPECT_EQ(mats().getMatInStocks(6), 0);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", COIN_SOUND), 0u);
    EXPECT_EQ(flyingPictures(6), 0u);
    // The button looked dimmed, and the tap says how much is missing, for two seconds.
    const engine::MenuItem* row = rowOf(foodList()->getItems(), 6);
    ASSERT_NE(row, nullptr);
    EXPECT_LT(static_cast<int>(row->getColor().r), 255);
    const auto* note = Toast::current();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(noteText(), "お金が1円足りません");
    // The extra tenth of a second carries the clock past the end of the note's time, so the check
    // doesn't fall right on the limit.
    harness().runSeconds(static_cast<double>(Toast::SECONDS) + 0.1);
    EXPECT_EQ(Toast::current(), nullptr);
}

TEST_F(FoodStore, APurchaseSaysWhatWasBoughtAndTheMoneyLeft) {
    saveHarvested(6);
    // 1080 less the price of 80 leaves 1000, the smallest amount that needs the thousands
    // separator in the note.
    saveMoney(1080);
    openFoodStore();
    const engine::MenuItem* row = rowOf(foodList()->getItems(), 6);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getColor(), engine::Color3B::WHITE);
    buyFood(6);
    EXPECT_EQ(noteText(), "「" + mats().getNameByID(6) + "」を買いました\n所持金 1,000円");
}

TEST_F(FoodStore, AFoodSaleChargesTheDiscountPriceDownToNoMoneyLeft) {
    saveHarvested(6);
    // With 56 in hand the normal price of 80 would be refused, so a purchase that leaves exactly 0
    // proves both that the discount was charged and that spending the last coin is allowed.
    saveMoney(56);  // ingredient 6's discount price
    openFoodStore({DRAWN, StoreSale::FOOD_STORE, PLAIN_VOICE_1});
    ASSERT_TRUE(foods()->getFrame().getShareButton()->isEffectivelyVisible());
    harness().tap(foods()->getFrame().getShareButton());
    // Stands in for the host reporting a finished share. The sale is checked only after two more
    // frames, since the tap by itself is not taken as proof that it began.
    harness().host().myGameShared = true;
    harness().runFrames(2);
    ASSERT_TRUE(scene().getRunState().isInSaleTime());
    ASSERT_EQ(scene().getRunState().mySaleKind, StoreSale::FOOD_STORE);
    for (const engine::Sprite* tag : foodList()->getDiscountTags()) {
        EXPECT_TRUE(tag->isEffectivelyVisible());
    }
    EXPECT_FALSE(foods()->getFrame().getShareButton()->isEffectivelyVisible());
    ASSERT_EQ(mats().getDiscountPriceByID(6), 56);
    buyFood(6);
    EXPECT_EQ(scene().getRunState().getMoney(), 0);
    EXPECT_EQ(mats().getMatInStocks(6), 10);
    EXPECT_EQ(saved().signedInt("KEY_MONEY", -1), 0);
}

TEST_F(FoodStore, ABookStoreSaleLeavesTheFoodStoreAtNormalPrices) {
    saveHarvested(6);
    saveMoney(1000);
    openFoodStore();
    // Starts the sale directly in the run state, without the share button. The money then tells
    // the prices apart: 1000 - 80 = 920 at the normal price, against 944 at the discount.
    scene().getRunState().startSaleTime(StoreSale::BOOK_STORE);
    harness().runFrames(1);
    for (const engine::Sprite* tag : foodList()->getDiscountTags()) {
        EXPECT_FALSE(tag->isEffectivelyVisible());
    }
    buyFood(6);
    EXPECT_EQ(scene().getRunState().getMoney(), 1000 - mats().getPriceByID(6));
}

TEST_F(FoodStore, BuyingIngredientSeventyFirstPutsBookTwentySixOnSale) {
    saveHarvested(70);
    saveMoney(10000);
    openFoodStore();
    // The zero before the purchase matters: without it, a book already on sale would pass the
    // checks below.
    EXPECT_EQ(catalog().getBookStatusByID(26), 0);
    // The store opens on the flour tab, where ingredient 70 has no row, so the tab must change
    // before buying.
    pressTab(1);  // animal products
    buyFood(70);
    EXPECT_EQ(catalog().getBookStatusByID(26), 1);
    const SavedStore disk = saved();
    EXPECT_EQ(disk.signedInt(Book::statusKey(26), -1), 1);
    EXPECT_EQ(disk.signedInt("KEY_MAT_70_FLAG", -1), 1);
    EXPECT_EQ(disk.signedInt("KEY_MONEY", -1), 10000 - mats().getPriceByID(70));
    // The book is looked up in a newly opened book store, which shows that the changed status
    // reaches the list a player sees and not just the catalog and the file.
    closeStore(foods()->getFrame());
    EXPECT_NE(rowOf(openItemStore(StoreSale::BOOK_STORE)->getItems(), 26), nullptr);
}

TEST_F(FoodStore, APurchaseSendsAPictureUpThatGoesAwayAfterASecond) {
    saveHarvested(6);
    openFoodStore();
    harness().tap(rowOf(foodList()->getItems(), 6));
    EXPECT_EQ(flyingPictures(6), 1u);
    harness().runSeconds(0.5);
    EXPECT_EQ(flyingPictures(6), 1u);
    // The two waits add up to 1.2 seconds: the picture must still be flying at 0.5 and be gone by
    // then.
    harness().runSeconds(0.7);
    EXPECT_EQ(flyingPictures(6), 0u);
}

TEST_F(FoodStore, ATapOnARowScrolledOutOfTheWindowBuysNothing) {
    // Harvesting every ingredient makes the list taller than the window; otherwise no row could be
    // scrolled out of it, which the ASSERT on the heights guards.
    for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
        saveHarvested(id);
    }
    saveMoney(100000);
    openFoodStore();
    engine::ScrollView* view = foodList()->getScrollView();
    const float viewHeight = foodList()->getViewHeight();
    const float content = view->getContentSize().height;
    ASSERT_GT(content, viewHeight);
    // The first row's centre just below the window (above it lie the tabs).
    engine::MenuItem* first = foodList()->getItems().front();
    // The row's height measured from the bottom of the scrolled content, as the rows' own origin
    // lies content - viewHeight above it. With content 1000, a window of 600 and a row at 550 this
    // gives 950, and an offset of -960 puts the row's centre at -10, just under the window.
    const float rowInView = first->getPosition().y + content - viewHeight;
    view->setContentOffset(engine::Vec2(0.0f, -10.0f - rowInView));
    harness().tap(first);
    harness().runFrames(1);
    EXPECT_EQ(scene().getRunState().getMoney(), 100000);
    // Moves the same row 20 points up, its centre now 10 points inside the window. This tap must
    // buy, which shows that the first one failed because of the row's place and not for lack of
    // money or a missed button.
    view->setContentOffset(engine::Vec2(0.0f, 10.0f - rowInView));
    harness().tap(first);
    harness().runFrames(1);
    EXPECT_LT(scene().getRunState().getMoney(), 100000);
}

// The rows the list opens with are whole or well below the window's edge, never cut by a few
// points, on every screen shape.
class FoodStoreRows : public FoodStore, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FoodStoreRows, NoRowIsCutByAFewPointsAtTheWindowsBottom) {
    // The screen size is chosen before the keys are saved and the store is opened, because the
    // layout measured below depends on it.
    prepare("ja", GetParam().first, GetParam().second);
    saveStartKeys();
    for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
        saveHarvested(id);
    }
    openFoodStore();
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GE(foodList()->getItems().size(), 3u);
    for (const engine::MenuItem* row : foodList()->getItems()) {
        // The list opens at its top, where the rows' menu lies on the window's bottom edge.
        const float bottomInView = row->getBoundingBox().getMinY();
        // A bottom edge at 0 or above is a whole row, and one at -30 or lower is cut clearly
        // enough to invite scrolling; -12 would fail as a row cut by 12 points.
        EXPECT_FALSE(bottomInView < 0.0f && bottomInView > -30.0f)
            << "row " << row->getTag() << " cut by " << -bottomInView << " points";
    }
    // The window still ends above the close button.
    const engine::ScrollView* view = foodList()->getScrollView();
    const engine::Node* close = foods()->getFrame().getCloseButton();
    // The window and the close button have different parents, so each edge is converted through
    // its own parent before the two heights are compared. Touching edges are allowed.
    const float windowBottom =
        view->getParent()->convertToWorldSpace(view->getBoundingBox().origin).y;
    const float closeTop = close->getParent()
                               ->convertToWorldSpace(engine::Vec2(0.0f, close->getBoundingBox().getMaxY()))
                               .y;
    EXPECT_GE(windowBottom, closeTop);
}

INSTANTIATE_TEST_SUITE_P(Screens, FoodStoreRows,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(640, 1136),
                                           std::make_pair(1024, 768)));

// The counter is shared by the stores: the food store makes it 1 and the tool store 2. The first
// value is read from the run state and the second from the file, so both are covered.
TEST_F(FoodStore, AVisitCountsInTheStoreVisitCounter) {
    openFoodStore();
    EXPECT_EQ(scene().getRunState().getVisitStoreTime(), 1);
    closeStore(foods()->getFrame());
    openItemStore(StoreSale::TOOL_STORE);
    EXPECT_EQ(saved().signedInt("KEY_VISIT_STORE_TIME", -1), 2);
}

}  // namespace
}  // namespace towntest

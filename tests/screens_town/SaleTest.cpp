// The town sale end to end: a visit draws a store, its share button shows on the street and in
// that store, the share goes through the bridge, the host's report starts the 300-second sale
// for that store only, a later visit draws again without moving the sale, and the end of the
// sale time takes the discount and the share buttons away.

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "frame/LocalizedString.h"
#include "frame/Util.h"
#include "TownTest.h"

namespace towntest {
namespace {

using screens::ScreenHarness;

// Scripted draws, handed to the street in order: sale or no sale, then the store, then the voice.
// After NO_SALE no store number follows, so that script has two values instead of three.
constexpr uint32_t NO_SALE = 50;
constexpr uint32_t DRAWN = 9;
constexpr uint32_t PLAIN_VOICE_1 = 0;
constexpr uint32_t PLAIN_VOICE_2 = 1;

// Fixture whose helper brings the game into a running tool sale through real taps, leaving the
// tool store open.
class Sale : public TownTest {
protected:
    // The street drew the tool store; its share in the tool store is reported done.
    void startToolSale() {
        // This opens the street, so a test has to save its money and other keys before calling the
        // helper.
        openStreet({DRAWN, StoreSale::TOOL_STORE, PLAIN_VOICE_1});
        tapStreetButton(StoreSale::TOOL_STORE, true);
        ASSERT_TRUE(tools()->isShown());
        harness().tap(tools()->getFrame().getShareButton());
        // The tap alone does not start the sale. The host's flag does, and the game picks it up in
        // the next frame.
        harness().host().myGameShared = true;  // what the host does once the share is done
        harness().runFrames(1);
        ASSERT_TRUE(scene().getRunState().isInSaleTime());
    }
    // True when every tag has the wanted visibility. An empty list gives false for either value of
    // shown, so a check that tags are hidden can't pass merely because there are none.
    static bool allTagsShown(const std::vector<engine::Sprite*>& tags, bool shown) {
        for (const engine::Sprite* tag : tags) {
            if (tag->isEffectivelyVisible() != shown) {
                return false;
            }
        }
        return !tags.empty();
    }
};

TEST_F(Sale, TheDrawnStoreOffersItsShareBesideTheMoneyPlate) {
    openStreet({DRAWN, StoreSale::TOOL_STORE, PLAIN_VOICE_1});
    ItemStoreMenu* store = openItemStore(StoreSale::TOOL_STORE);
    const StoreFrame& frame = store->getFrame();
    EXPECT_TRUE(frame.getShareButton()->isEffectivelyVisible());
    const float c = Util::POINT_CENTER.x;
    // The plate moves left by half its own width to make room for the share button: a plate 200
    // wide sits 100 left of the centre.
    EXPECT_FLOAT_EQ(frame.getMoneyPlate()->getPosition().x,
                    c - frame.getMoneyPlate()->getContentSize().width / 2);
    // Being drawn only offers the share; the discount tags stay hidden until the sale has started.
    EXPECT_TRUE(allTagsShown(store->getDiscountTags(), false));
    closeStore(frame);
    ItemStoreMenu* other = openItemStore(StoreSale::BOOK_STORE);
    EXPECT_FALSE(other->getFrame().getShareButton()->isEffectivelyVisible());
    EXPECT_FLOAT_EQ(other->getFrame().getMoneyPlate()->getPosition().x, c);
}

// Follows one share from the recorded bridge calls to the sale's state, then to what the open
// store shows.
TEST_F(Sale, TheStoresShareGoesThroughTheBridgeAndStartsTheSaleForThatStore) {
    startToolSale();
    EXPECT_TRUE(scene().getRunState().myShareForSale);
    const std::vector<std::string> info = harness().host().callsNamed("setGameShareInfo");
    ASSERT_FALSE(info.empty());
    // The whole call is compared as recorded, so a change in the order of the arguments fails as
    // well as a wrong text.
    EXPECT_EQ(info.back(), "setGameShareInfo(" + LocalizedString("APP_NAME") + ", " +
                           LocalizedString("SHARE_DESC") + ", http://" +
                           LocalizedString("SHARE_URL_AND") + ", R_Android_Header.png)");
    EXPECT_EQ(harness().host().countOf("showGameShareTwitter"), 1u);
    EXPECT_EQ(scene().getRunState().mySaleKind, StoreSale::TOOL_STORE);
    // From the next frame on the share is not offered again and the plate sits in the middle.
    harness().runFrames(1);
    const StoreFrame& frame = tools()->getFrame();
    EXPECT_FALSE(frame.getShareButton()->isEffectivelyVisible());
    EXPECT_FLOAT_EQ(frame.getMoneyPlate()->getPosition().x, Util::POINT_CENTER.x);
    EXPECT_TRUE(allTagsShown(tools()->getDiscountTags(), true));
}

TEST_F(Sale, TheSaleStoreChargesItsDiscountPriceAndTheOthersTheirNormalOnes) {
    prepareGame();
    saveMoney(1000000);
    // Ingredient 6 is marked as harvested before the street opens because the food purchase at the
    // end buys it.
    saveHarvested(6);
    startToolSale();
    const int toolDiscount = catalog().getToolDiscountPriceByID(2);
    buyItem(tools(), 2);
    EXPECT_EQ(scene().getRunState().getMoney(), 1000000 - toolDiscount);
    EXPECT_EQ(saved().signedInt("KEY_MONEY", -1), 1000000 - toolDiscount);
    closeStore(tools()->getFrame());

    ItemStoreMenu* bookStore = openItemStore(StoreSale::BOOK_STORE);
    EXPECT_TRUE(allTagsShown(bookStore->getDiscountTags(), false));
    // Read again before each later purchase, so that each check covers the price of that purchase
    // alone.
    int money = scene().getRunState().getMoney();
    buyItem(bookStore, 3);
    EXPECT_EQ(scene().getRunState().getMoney(), money - catalog().getBookPriceByID(3));
    closeStore(bookStore->getFrame());

    tapStreetButton(StoreSale::FOOD_STORE);
    EXPECT_TRUE(allTagsShown(foodList()->getDiscountTags(), false));
    money = scene().getRunState().getMoney();
    buyFood(6);
    EXPECT_EQ(scene().getRunState().getMoney(), money - mats().getPriceByID(6));
}

// Tool 2 normally costs 5000, so 3500 is enough only if the affordability check uses the discount
// price, not just the amount taken.
TEST_F(Sale, DuringTheToolSaleMoneyEqualToTheDiscountPriceBuysAndLeavesNothing) {
    prepareGame();
    saveMoney(3500);  // tool 2's discount price
    startToolSale();
    ASSERT_EQ(catalog().getToolDiscountPriceByID(2), 3500);
    buyItem(tools(), 2);
    EXPECT_EQ(scene().getRunState().getMoney(), 0);
    EXPECT_EQ(saved().signedInt(Tool::statusKey(2), -1), 2);
}

// The street's draw and the running sale are separate states: a new visit replaces the first and
// must leave mySaleKind alone.
TEST_F(Sale, AVisitDuringTheSaleDrawsAgainWhileTheDiscountStaysWithItsStore) {
    startToolSale();
    closeStore(tools()->getFrame());
    revisitStreet({NO_SALE, PLAIN_VOICE_2});
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_FALSE(street()->getShareButton(kind)->isEffectivelyVisible()) << kind;
    }
    EXPECT_EQ(scene().getRunState().mySaleKind, StoreSale::TOOL_STORE);
    ItemStoreMenu* store = openItemStore(StoreSale::TOOL_STORE);
    EXPECT_TRUE(allTagsShown(store->getDiscountTags(), true));
    closeStore(store->getFrame());

    // Now the book store is drawn during the tool sale. Its street button shows, but inside the
    // store the share is withheld, and its prices carry no discount tags.
    revisitStreet({DRAWN, StoreSale::BOOK_STORE, PLAIN_VOICE_1});
    EXPECT_TRUE(street()->getShareButton(StoreSale::BOOK_STORE)->isEffectivelyVisible());
    ItemStoreMenu* bookStore = openItemStore(StoreSale::BOOK_STORE);
    EXPECT_TRUE(scene().getRunState().isInSaleTime());
    EXPECT_FALSE(bookStore->getFrame().getShareButton()->isEffectivelyVisible())
        << "no second share while a sale runs";
    EXPECT_TRUE(allTagsShown(bookStore->getDiscountTags(), false));
}

TEST_F(Sale, TheSaleEndsAfterThreeHundredSecondsAndTakesTheShareButtonsAway) {
    startToolSale();
    closeStore(tools()->getFrame());
    EXPECT_TRUE(street()->getShareButton(StoreSale::TOOL_STORE)->isEffectivelyVisible());
    // Checks both sides of the limit: 299 seconds are still inside the sale, and 299 + 1.1 = 300.1
    // are past it.
    harness().runSeconds(299.0);
    EXPECT_TRUE(scene().getRunState().isInSaleTime());
    harness().runSeconds(1.1);
    EXPECT_FALSE(scene().getRunState().isInSaleTime());
    EXPECT_FALSE(street()->mySaleDrawnFlag);
    // The sale's end clears mySaleDrawnFlag at once; the checks on the drawn store and the street
    // buttons come after one more frame.
    harness().runFrames(1);
    EXPECT_EQ(street()->mySaleStore, -1);
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_FALSE(street()->getShareButton(kind)->isEffectivelyVisible()) << kind;
    }
    // Opened after the end, the former sale store must show neither discount tags nor a share
    // button.
    ItemStoreMenu* store = openItemStore(StoreSale::TOOL_STORE);
    EXPECT_TRUE(allTagsShown(store->getDiscountTags(), false));
    EXPECT_FALSE(store->getFrame().getShareButton()->isEffectivelyVisible());
}

// With the food store drawn, the two item stores must hide their share buttons while the food
// store shows its own, so the hidden ones aren't due to a missing draw.
TEST_F(Sale, AShareFromAStoreNotDrawnIsNotOffered) {
    openStreet({DRAWN, StoreSale::FOOD_STORE, PLAIN_VOICE_1});
    for (int kind : {StoreSale::BOOK_STORE, StoreSale::TOOL_STORE}) {
        ItemStoreMenu* store = openItemStore(kind);
        EXPECT_FALSE(store->getFrame().getShareButton()->isEffectivelyVisible());
        closeStore(store->getFrame());
    }
    tapStreetButton(StoreSale::FOOD_STORE, true);
    EXPECT_TRUE(foods()->getFrame().getShareButton()->isEffectivelyVisible());
}

}  // namespace
}  // namespace towntest

// Undo after help's reset: the reset empties the shop window as before and a note offers to
// put it back for ten seconds; Undo puts back the same sweets at the same places with their
// produce and selling times, in the store exactly as before; the offer ends after ten
// seconds or once a sweet is placed; the note's plate keeps its touches from what lies beneath;
// and a shown window draws the sweets put back at once.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "OfficeScreenTest.h"
#include "engine/core/MenuItem.h"
#include "engine/render/Sprite.h"
#include "frame/UndoNote.h"
#include "shop/ShopMenu.h"
#include "support/PanelTouches.h"

namespace office {
namespace {

constexpr int SWEETS = 7;
const char* const LIST_KEY = "KEY_HOW_MANY_PRODUCT_IN_STORE";

std::string recordKey(int position1) {
    return "KEY_PRODUCT_PRODUCE_SAVED_TIME_" + std::to_string(position1);
}

class HelpUndoTest : public OfficeScreenTest {
protected:
    // The window's saved list and records, one past the last position too.
    static std::map<std::string, std::string> savedWindow(int positions) {
        std::map<std::string, std::string> saved;
        saved[LIST_KEY] = data().loadData(LIST_KEY, std::string("?"));
        for (int k = 1; k <= positions + 1; ++k) {
            saved[recordKey(k)] = data().loadData(recordKey(k), std::string("?"));
        }
        return saved;
    }
    using InPlay = std::vector<std::tuple<int, int64_t, int, int>>;
    static InPlay inPlay() {
        InPlay sweetsNow;
        for (const auto& d : sweets().myDessertInStoreManager) {
            sweetsNow.emplace_back(d->myID, d->myProduceTime, d->mySellingTimeFew,
                                   d->mySellingTimeMany);
        }
        return sweetsNow;
    }
    // Office, seven sweets of different kinds placed, help's reset pressed.
    void startAndReset() {
        startInOffice();
        for (int id : {1, 2, 1, 3, 5, 2, 8}) {
            sweets().addToStore(id);
        }
        ASSERT_EQ(onSale(), SWEETS);
        myBefore = savedWindow(SWEETS);
        myInPlayBefore = inPlay();
        openHelp();
        ASSERT_TRUE(harness().tap(myHelp->getTroubleButton()));
        frames(1);
        ASSERT_TRUE(harness().tap(myHelp->getResetButton()));
        frames(1);
        ASSERT_EQ(onSale(), 0);
        ASSERT_NE(UndoNote::current(), nullptr);
    }
    bool pressUndo() {
        UndoNote* note = UndoNote::current();
        return note != nullptr && harness().tap(note->getButton());
    }

    std::map<std::string, std::string> myBefore;
    InPlay myInPlayBefore;
};

TEST_F(HelpUndoTest, UndoPutsEverySweetBackAsItWasInPlayAndInTheStore) {
    startAndReset();
    // The reset as the rules have it: an empty list and no records, committed with its tap.
    EXPECT_FALSE(engine::UserDefault::getInstance().hasPendingWrites());
    EXPECT_EQ(data().loadData(LIST_KEY, std::string("?")), "-");
    for (int k = 1; k <= SWEETS; ++k) {
        EXPECT_EQ(data().loadData(recordKey(k), std::string("?")), "0") << k;
    }
    frames(30);

    ASSERT_TRUE(pressUndo());
    EXPECT_FALSE(engine::UserDefault::getInstance().hasPendingWrites())
        << "the undo is not committed with its tap";
    EXPECT_EQ(savedWindow(SWEETS), myBefore);
    EXPECT_EQ(inPlay(), myInPlayBefore);
    EXPECT_EQ(sweets().myStoreList, myBefore[LIST_KEY]);
    EXPECT_EQ(UndoNote::current(), nullptr) << "the note stays after its undo";
    // The window sells on from the same times: nothing of it sold by the undo.
    EXPECT_EQ(scene().getRunState().getMoney(), 2000);
}

TEST_F(HelpUndoTest, AfterTenSecondsThereIsNoUndo) {
    startAndReset();
    seconds(UndoNote::SECONDS - 0.5f);
    ASSERT_NE(UndoNote::current(), nullptr) << "the offer ended early";
    seconds(0.6);
    EXPECT_EQ(UndoNote::current(), nullptr);
    EXPECT_FALSE(pressUndo());
    EXPECT_EQ(onSale(), 0);
    EXPECT_EQ(data().loadData(LIST_KEY, std::string("?")), "-");
}

TEST_F(HelpUndoTest, PlacingASweetEndsTheOffer) {
    startAndReset();
    sweets().addToStore(3);
    frames(1);
    EXPECT_EQ(UndoNote::current(), nullptr);
    // Put back over it, nothing would be as it was: the window keeps only the new sweet.
    DessertManager::WindowContents contents;
    contents.mySweets.push_back({1, 0, 1, 1, "0:1;1"});
    EXPECT_FALSE(sweets().restoreWindow(contents));
    EXPECT_EQ(onSale(), 1);
    EXPECT_EQ(data().loadData(LIST_KEY, std::string("?")), "3");
}

TEST_F(HelpUndoTest, AResetOfAnEmptyWindowOffersNothing) {
    startInOffice();
    openHelp();
    ASSERT_TRUE(harness().tap(myHelp->getTroubleButton()));
    frames(1);
    ASSERT_TRUE(harness().tap(myHelp->getResetButton()));
    EXPECT_EQ(UndoNote::current(), nullptr);
}

TEST_F(HelpUndoTest, TheNotesPlateKeepsItsTouchesFromWhatLiesBeneath) {
    startAndReset();
    frames(1);  // the closed help panel goes
    UndoNote* note = UndoNote::current();
    ASSERT_NE(note, nullptr);
    // Every point of the plate beside its button, on the office beneath.
    engine::Node* plate = note->getChildren().front();
    const engine::Rect box = plate->getBoundingBox();
    const size_t sounds = ScreenHarness::countPlayed("playEffect", "S081-1308.mp3");
    int taps = 0;
    for (float y = box.getMinY() + 4; y < box.getMaxY(); y += 16) {
        for (float x = box.getMinX() + 4; x < box.getMaxX(); x += 16) {
            if (screens::onPanelButton(note, engine::Vec2(x, y))) {
                continue;
            }
            harness().tapAt(engine::Vec2(x, y));
            frames(1);
            ++taps;
        }
    }
    ASSERT_GT(taps, 20);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), sounds);
    EXPECT_EQ(office()->getHelpMenu(), nullptr) << "the help button beneath reacted";
    EXPECT_EQ(UndoNote::current(), note) << "a tap beside the button closed the note";
    EXPECT_EQ(onSale(), 0);
    // Beside the note the office answers as always.
    ASSERT_TRUE(harness().tap(office()->getPaymentButton()));
    frames(1);
    EXPECT_TRUE(office()->getPaymentDialog()->isVisible());
}

TEST_F(HelpUndoTest, TheOfferFollowsThePlayerToTheShopWindowWhichDrawsTheSweetsAtOnce) {
    startAndReset();
    scene().showMenu(GameScene::MENU_SHOP);
    frames(2);
    ASSERT_NE(UndoNote::current(), nullptr);
    ASSERT_TRUE(pressUndo());
    ASSERT_EQ(onSale(), SWEETS);
    for (const auto& dessert : sweets().myDessertInStoreManager) {
        ASSERT_NE(dessert->mySprite, nullptr);
        EXPECT_EQ(dessert->mySprite->getParent(), scene().screen<ShopMenu>());
        EXPECT_TRUE(dessert->mySprite->isEffectivelyVisible());
    }
    // Only the sweets put back are drawn: no picture of the reset's sweets is left.
    frames(2);
    for (const auto& gone : sweets().myTrashManager) {
        EXPECT_TRUE(gone->mySprite == nullptr || gone->mySprite->getParent() == nullptr);
    }
}

}  // namespace
}  // namespace office

// The town in the gallery's shapes: the street under its tutorial, locked, and unlocked with a
// drawn sale, a mission voice and its memo; the book, tool and food stores before and during a
// sale (with their discount tags), with the notes of a purchase and of a buy beyond the money.

#include <string>

#include "engine/render/Sprite.h"
#include "frame/StringTable.h"
#include "frame/Toast.h"
#include "screens_gallery/GalleryShapes.h"
#include "screens_town/TownTest.h"

namespace {

using gallery::Shape;

class GalleryTownTest : public towntest::TownTest, public ::testing::WithParamInterface<Shape> {
protected:
    // A player past the opening and the main tutorials, before the street's and book 1, with
    // money and a few harvested ingredients for the food store.
    void start() {
        const Shape& shape = GetParam();
        myLanguage = shape.myLanguage;
        prepare(shape.myLanguage, shape.myWidth, shape.myHeight);
        harness().host().myTablet = shape.myTablet;
        StringTable::getInstance().clear();
        saveStartKeys(false, false);
        for (int id : {6, 12, 2, 3, 33, 40}) {
            saveHarvested(id);
        }
        saveMoney(1234567);
    }
    void look(const std::string& what) { gallery::look(harness(), GetParam(), what); }
};

TEST_P(GalleryTownTest, StreetAndStores) {
    start();
    openStreet();
    harness().runSeconds(1.0);
    look("town_street_tutorial");
    finishTutorial();
    look("town_street_locked");

    ItemStoreMenu* bookStore = openItemStore(StoreSale::BOOK_STORE);
    ASSERT_TRUE(bookStore->isShown());
    look("town_books_first");
    buyItem(bookStore, 1);
    look("town_books_bought");
    closeStore(bookStore->getFrame());

    revisitStreet({9, StoreSale::TOOL_STORE, 33});  // a sale drawn and a mission voice
    finishTutorial();
    harness().runSeconds(1.2);
    ASSERT_TRUE(street()->getShareButton(StoreSale::TOOL_STORE)->isEffectivelyVisible());
    ASSERT_TRUE(street()->getMemoPicture()->isEffectivelyVisible());
    look("town_street_sale_drawn");

    tapStreetButton(StoreSale::TOOL_STORE);
    look("town_tools");
    closeStore(tools()->getFrame());
    tapStreetButton(StoreSale::TOOL_STORE, true);
    look("town_tools_share_offered");
    harness().tap(tools()->getFrame().getShareButton());
    harness().host().myGameShared = true;
    harness().runFrames(2);
    ASSERT_TRUE(scene().getRunState().isInSaleTime());
    for (const engine::Sprite* tag : tools()->getDiscountTags()) {
        ASSERT_TRUE(tag->isEffectivelyVisible());
    }
    look("town_tools_sale");
    closeStore(tools()->getFrame());

    tapStreetButton(StoreSale::FOOD_STORE);
    look("town_food");
    buyFood(6);
    ASSERT_NE(Toast::current(), nullptr);
    look("town_food_bought");
    closeStore(foods()->getFrame());
}

// The book and food stores in a sale of their own: their discount tags over the prices.
TEST_P(GalleryTownTest, StoresInASale) {
    start();
    saveStartKeys(true, true);
    openStreet();
    for (const int kind : {StoreSale::BOOK_STORE, StoreSale::FOOD_STORE}) {
        scene().getRunState().startSaleTime(kind);
        tapStreetButton(kind);
        harness().runFrames(2);
        const std::vector<engine::Sprite*>& tags = kind == StoreSale::BOOK_STORE
                                                       ? books()->getDiscountTags()
                                                       : foodList()->getDiscountTags();
        ASSERT_FALSE(tags.empty()) << kind;
        EXPECT_TRUE(tags.front()->isEffectivelyVisible()) << kind;
        look(kind == StoreSale::BOOK_STORE ? "town_books_sale" : "town_food_sale");
        closeStore(kind == StoreSale::BOOK_STORE ? books()->getFrame() : foods()->getFrame());
        scene().getRunState().setSaleFlag(false);
    }
}

// Too little money for the row tapped: the buy button is dimmed and the note says how much is
// missing.
TEST_P(GalleryTownTest, ABuyBeyondTheMoney) {
    start();
    saveMoney(5);
    saveStartKeys(true, true);
    openStreet();
    tapStreetButton(StoreSale::FOOD_STORE);
    buyFood(6);
    ASSERT_NE(Toast::current(), nullptr);
    look("town_food_note_missing_money");
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryTownTest, gallery::galleryShapes(), gallery::shapeName);

}  // namespace

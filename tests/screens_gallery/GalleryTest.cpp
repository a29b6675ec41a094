// The kitchen, the shop window, the farm and the host's quit question as a player reaches
// them, in the gallery's shapes (GalleryShapes.h): each is saved as a picture and its texts
// are checked. The town, the office, the shop window's panels and the tutorials have files of
// their own here.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "frame/Game.h"
#include "frame/Toast.h"
#include "host/DesktopPlatform.h"
#include "host/DesktopPlatformOverlay.h"
#include "kitchen/EmptyListNote.h"
#include "kitchen/RecipeMenu.h"
#include "kitchen/SweetCreationList.h"
#include "screens_gallery/GalleryShapes.h"
#include "screens_kitchen/KitchenScreenTest.h"
#include "town/FarmMenu.h"
#include "town/FoodListInFarm.h"

namespace {

using gallery::Shape;
using screens::ScreenHarness;

// Most of the setting is written as save data before the launch; what a single test needs besides
// is changed on the live objects afterwards. Each test then walks to its screens by taps and has
// look save and check them.
class GalleryTest : public KitchenScreenTest, public ::testing::WithParamInterface<Shape> {
protected:
    // A player past the opening and every tutorial, with stock of most ingredients, the
    // first `made` sweets made and the `learned` after them learned from books.
    ScreenHarness& start(int made = 0, int learned = 0) {
        const Shape& shape = GetParam();
        prepare(shape.myLanguage, shape.myWidth, shape.myHeight);
        harness().host().myTablet = shape.myTablet;
        StringTable::getInstance().clear();
        DataManager& data = ScreenHarness::data();
        data.saveData("KEY_OPENING_FLAG", 2);
        for (int tutorial = 1; tutorial <= 20; ++tutorial) {
            data.saveData("KEY_TUTORIAL_FLAG_" + std::to_string(tutorial), 1);
        }
        for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
            // Every seventh ingredient (7, 14, 21 and so on) has none in stock, the others 16
            // each.
            data.saveData("KEY_ITEM_IN_INVENTORY_" + std::to_string(id), id % 7 == 0 ? 0 : 16);
        }
        for (int method : {1, 4, 5}) {
            data.saveData("KEY_COOK_METHOD_FLAG_" + std::to_string(method), 1);
        }
        for (int id = 1; id <= made + learned; ++id) {
            // With 20 made and 12 learned, sweets 1 to 20 get status 2 and 21 to 32 get status 1.
            learn(id, id <= made ? 2 : 1);
        }
        // The launch comes after all the saving, since the game reads this data when it starts.
        ScreenHarness& game = launchGame();
        game.runSeconds(0.5);
        return game;
    }
    // Status 2 stands for a sweet already made, which needs its own made flag as well; status 1
    // leaves that flag alone.
    static void learn(int sweetID, int status) {
        ScreenHarness::data().saveData("KEY_RECIPE_STATUS_" + std::to_string(sweetID), status);
        if (status == 2) {
            ScreenHarness::data().saveData("KEY_PRODUCT_MADE_FLAG_" + std::to_string(sweetID), 1);
        }
    }
    // Forgets that the sweets of one method were made, for that method's empty list.
    static void unmakeMethod(int methodNumber) {
        // This changes the loaded sweets and not the save data, so it must run after start. IDs
        // without a sweet are passed over.
        for (int id = 1; id <= DessertManager::MAX_DESSERTS; ++id) {
            Dessert* d = sweets().getDessertByID(id);
            if (d != nullptr && d->myCookMethod == methodNumber) {
                d->myMadeFlag = 0;
            }
        }
    }

    // Works on the loaded ingredients, so it is called after start and before the list in question
    // is opened.
    static void emptyCategory(int category) {
        for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
            if (mats().getMatByID(id)->myFarmCategory == category) {
                mats().getMatByID(id)->setStock(0);
            }
        }
    }
    // The empty list's line is shown, in the language's words (not the bare key).
    static void expectNote(const std::string& key) {
        auto* note = dynamic_cast<engine::Label*>(ScreenHarness::findByName(key));
        ASSERT_NE(note, nullptr) << key;
        EXPECT_TRUE(note->isEffectivelyVisible()) << key;
        EXPECT_NE(note->getString(), key);
        // The note must also use the font chosen for the language, as another font might lack its
        // characters.
        EXPECT_EQ(note->getFontFile(), Language::getFontName());
    }

    void look(const std::string& what) { gallery::look(harness(), GetParam(), what); }
};

TEST_P(GalleryTest, ShopWindow) {
    start();
    for (int i = 0; i < 20; ++i) {
        // Gives twenty different sweets, 1, 12, 23 and so on up to 210. The remainder keeps the ID
        // between 1 and 211 should the count be raised.
        sweets().addToStore(1 + (i * 11) % 211);
    }
    scene().showMenu(GameScene::MENU_SHOP);
    look("shop");
}

TEST_P(GalleryTest, KitchenPickerMethodsAndResults) {
    start();
    // Emptied before the kitchen opens, so that the picker has one tab with nothing to offer.
    emptyCategory(5);
    openKitchen();
    look("kitchen");
    openPicker();
    look("kitchen_picker_flour");
    showTab(5);
    expectNote(EmptyListNote::CATEGORY);
    look("kitchen_picker_empty");
    harness().tap(picker()->getOkButton());
    harness().runFrames(2);

    const Recipe recipe = findRecipe(true);
    // The recipe's ingredients may be among those left without stock, every seventh or the whole
    // of category 5, so they are stocked here before they go into the slots.
    for (int id : recipe.myMats) {
        mats().getMatByID(id)->setStock(3);
    }
    putInSlots(recipe.myMats);
    ASSERT_TRUE(harness().tap(kitchen().getMethodButton()));
    harness().runFrames(1);
    look("kitchen_method_picker");
    ASSERT_TRUE(
        harness().tap(kitchen().getCookMethodMenu()->getMethodButton(recipe.myMethodIndex)));
    // The short wait lets the method picker give way before the picture is taken.
    harness().runSeconds(0.4);
    look("kitchen_ready_to_cook");
    cook();
    harness().runSeconds(1.5);
    look("kitchen_made");
    harness().tap(kitchen().getResultLayer()->getOkButton());
    harness().runFrames(2);

    const std::array<int, 2> pair = findUnknownPair(3);
    // One unit of each is enough for a single attempt, and it makes sure that both can be put in
    // the slots at all.
    mats().getMatByID(pair[0])->setStock(1);
    mats().getMatByID(pair[1])->setStock(1);
    putInSlots({pair[0], pair[1]});
    chooseMethod(2);
    cook();
    harness().runSeconds(1.5);
    look("kitchen_failed");
}

// Cook pressed with empty slots: the note says what is missing; with ingredients but no
// method, the kitchen's own message.
TEST_P(GalleryTest, KitchenCookWithoutIngredientsOrMethod) {
    start();
    openKitchen();
    ASSERT_TRUE(harness().tap(kitchen().getCookButton()));
    ASSERT_NE(Toast::current(), nullptr);
    look("kitchen_note_no_ingredients");
    // Waits until the first note has run out, so that it doesn't lie over the next picture.
    harness().runSeconds(Toast::SECONDS + 0.1f);
    const Recipe recipe = findRecipe(true);
    for (int id : recipe.myMats) {
        mats().getMatByID(id)->setStock(3);
    }
    putInSlots(recipe.myMats);
    ASSERT_TRUE(harness().tap(kitchen().getCookButton()));
    harness().runSeconds(0.3);
    ASSERT_TRUE(kitchen().getNoMethodMessage()->isEffectivelyVisible());
    look("kitchen_note_no_method");
}

TEST_P(GalleryTest, SweetsCreationList) {
    start(40, 0);
    // Methods are numbered from 1 here but their buttons from 0, so method 4 is the one behind
    // button 3, whose list must come up empty below.
    unmakeMethod(4);
    openKitchen();
    ASSERT_TRUE(harness().tap(kitchen().getCreateTab()));
    harness().runFrames(1);
    SweetCreationList* list = kitchen().getSweetCreationList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(harness().tap(list->getMethodButton(2)));
    look("recipe_creation");
    ASSERT_TRUE(harness().tap(list->getMethodButton(3)));
    expectNote(EmptyListNote::METHOD_SWEETS);
    look("recipe_creation_empty");
}

TEST_P(GalleryTest, RecipeBook) {
    // Sweets 21 to 32 are learned but not made, so they fill the list of unused recipes, while the
    // list of all recipes has the first 20 as well.
    start(20, 12);
    openKitchen();
    ASSERT_TRUE(harness().tap(kitchen().getRecipeBookButton()));
    harness().runFrames(1);
    auto* book = scene().screen<RecipeMenu>();
    ASSERT_NE(book, nullptr);
    look("recipe_book_unused");
    ASSERT_TRUE(harness().tap(book->getAllRecipesButton()));
    look("recipe_book_all");
}

TEST_P(GalleryTest, RecipeBookOfANewPlayer) {
    // Nothing is made or learned, so both lists are empty, and each has a note of its own.
    start();
    openKitchen();
    ASSERT_TRUE(harness().tap(kitchen().getRecipeBookButton()));
    harness().runFrames(1);
    expectNote(EmptyListNote::UNUSED_RECIPES);
    look("recipe_book_unused_empty");
    auto* book = scene().screen<RecipeMenu>();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(harness().tap(book->getAllRecipesButton()));
    harness().runFrames(1);
    expectNote(EmptyListNote::ALL_RECIPES);
    look("recipe_book_all_empty");
}

TEST_P(GalleryTest, RecipeBookComplete) {
    // With every sweet made no recipe is left unused. That list is empty here too, but it must not
    // carry the note a new player sees.
    start(DessertManager::MAX_DESSERTS, 0);
    openKitchen();
    ASSERT_TRUE(harness().tap(kitchen().getRecipeBookButton()));
    harness().runFrames(1);
    EXPECT_EQ(ScreenHarness::findByName(EmptyListNote::UNUSED_RECIPES), nullptr)
        << "the completion message says it";
    look("recipe_book_complete");
}

TEST_P(GalleryTest, FarmAndItsList) {
    start();
    emptyCategory(5);
    ASSERT_TRUE(harness().tap(ScreenHarness::findVisibleByImage(footerImage("btn_foodstuff"))));
    harness().runSeconds(0.5);
    look("farm");
    auto* farm = scene().screen<FarmMenu>();
    ASSERT_NE(farm, nullptr);
    // The promotion of the maker's other game, dismissed two days ago, pops up in the corner.
    Game::getInstance()->setFdnLastTime(engine::Clock::calendarSeconds() - 2 * 86400);
    harness().runSeconds(0.8);
    ASSERT_TRUE(farm->getFdnButton()->isEffectivelyVisible());
    look("farm_promotion");
    // A dismissal dated now sends the promotion away again, so that it isn't in the pictures that
    // follow.
    Game::getInstance()->setFdnLastTime(engine::Clock::calendarSeconds());
    harness().runSeconds(0.8);
    ASSERT_TRUE(harness().tap(farm->getInventoryButton()));
    look("farm_inventory");
    FoodListInFarm* list = farm->getFoodList();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->getItems().empty());
    ASSERT_TRUE(harness().tap(list->getItems().front()));
    look("farm_details");
    // Button 4, counted from 0, is the tab of category 5, which was emptied at the start.
    ASSERT_TRUE(harness().tap(list->getTabButton(4)));
    harness().runFrames(1);
    expectNote(EmptyListNote::CATEGORY);
    look("farm_inventory_empty");
}

// The desktop host's own dialogs speak the game's language in its look.
TEST_P(GalleryTest, HostQuitQuestion) {
    start();
    const host::DesktopPlatform::Dialog quit = host::DesktopPlatform::quitQuestion();
    EXPECT_NE(quit.message, "QUIT_MESSAGE");
    // In the other languages the English words would mean that the dialog had fallen back to
    // English, which comparing with the key alone wouldn't show.
    if (std::string(GetParam().myTag) != "en") {
        EXPECT_NE(quit.message, "Quit the game?");
        EXPECT_NE(quit.okLabel, "Yes");
    }
    // The overlay is built and added by hand with an answer that does nothing, so the question can
    // be looked at without ending the test's program.
    host::DesktopPlatformOverlay* overlay = host::DesktopPlatformOverlay::create(
        quit.title, quit.message, quit.cancelLabel, quit.okLabel, [](bool) {});
    ASSERT_NE(overlay, nullptr);
    ScreenHarness::runningScene()->addChild(overlay, host::DesktopPlatformOverlay::Z_ORDER);
    // Looking up the label by the translated text proves that the overlay shows the words it was
    // given.
    ASSERT_NE(ScreenHarness::findLabelWithText(quit.okLabel, overlay), nullptr);
    EXPECT_EQ(ScreenHarness::findLabelWithText(quit.message, overlay)->getFontFile(),
              Language::getFontName());
    EXPECT_NE(ScreenHarness::findByImage("Dialog/frame_dialog.png", overlay), nullptr);
    look("host_quit_question");
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest, gallery::galleryShapes(), gallery::shapeName);

}  // namespace

// The recipe book played through the running game: list buttons, scrolling and closing go
// through the real touch dispatch.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ScrollView.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "kitchen/RecipeMenu.h"
#include "kitchen/RecipeRow.h"
#include "screens_recipes/RecipeScreens.h"
#include "support/ScreenHarness.h"
#include "town/StoreManager.h"

namespace {

using namespace recipes;
using screens::ScreenHarness;

// Fixture that puts a recipe book straight into the main scene, without the kitchen. Tests save
// their recipes first, call openBook(), then compare the rows and the scroll offset with what
// those saves should give.
class RecipeMenuTest : public screens::ScreenTest {
protected:
    // Call prepare() and write the saves before this, since it launches the game. The last frame
    // matters: the book stores its scroll offset in its update, so mySavedOffsets is filled only
    // once a frame has run.
    RecipeMenu& openBook(int listType) {
        launchGame();
        myBook = RecipeMenu::create(GameScene::getInstance()->getContext());
        scene().addChild(myBook, TEST_SCREEN_Z);
        // Updated every frame, as the main scene updates its screens.
        myBook->scheduleUpdate();
        myBook->show();
        myBook->showList(listType);
        harness().runFrames(1);
        return *myBook;
    }

    // The rows of the shown list: the sweets' 0-based indexes, top to bottom.
    std::vector<int> listedIndexes() const {
        // A row is recognised by its background image and by being a menu item. Its tag is the
        // sweet's ID less one, so sweet 7 appears as 6. The order is the one in which the search
        // finds the rows; nothing is sorted here.
        std::vector<int> indexes;
        for (engine::Node* n : ScreenHarness::findAll(
                 [](engine::Node* node) {
                     return ScreenHarness::imageOf(node) == "2_Recipe/labeldump.png" &&
                            dynamic_cast<engine::MenuItem*>(node) != nullptr;
                 },
                 myBook->getScrollView())) {
            indexes.push_back(n->getTag());
        }
        return indexes;
    }

    // Takes the 1-based sweet ID and returns null when that sweet has no row in the shown list.
    engine::Node* rowOf(int sweetID) const {
        return ScreenHarness::findNode(
            [&](engine::Node* n) {
                return n->getTag() == sweetID - 1 && dynamic_cast<engine::MenuItem*>(n) &&
                       ScreenHarness::imageOf(n) == "2_Recipe/labeldump.png";
            },
            myBook->getScrollView());
    }

    float offset() const { return myBook->getScrollView()->getContentOffset().y; }
    // The content offset at which the first row touches the top of the view. Offsets run from this
    // negative value up to 0 at the end of the list. With rows 170 high and a view of 600, ten
    // rows give 600 - 1700 = -1100. A list shorter than the view gives 0, as it has nothing to
    // scroll.
    float topOffset(size_t rows) const {
        return std::min(0.0f,
                        myBook->getViewHeight() - RecipeRow::HEIGHT * static_cast<float>(rows));
    }

    // Null until openBook() has run; the helpers above use it without checking.
    RecipeMenu* myBook = nullptr;
};

TEST_F(RecipeMenuTest, AllRecipesListsLearnedAndMadeSweetsUnusedListsOnlyBookRecipes) {
    prepare("ja");
    saveMade(1);
    saveRecipeStatus(2, 1);
    saveRecipeStatus(5, 1);
    saveMade(7);
    // Status 0 means the recipe is not learned, so sweet 9 must be missing from both lists.
    saveRecipeStatus(9, 0);
    RecipeMenu& book = openBook(RecipeMenu::LIST_ALL);
    // Sweets 1, 2, 5 and 7 as zero-based indexes. The unused list below keeps only 2 and 5, the
    // two with book status 1.
    EXPECT_EQ(listedIndexes(), (std::vector<int>{0, 1, 4, 6}));
    EXPECT_FALSE(book.getAllRecipesButton()->isEnabled());
    EXPECT_TRUE(book.getUnusedRecipesButton()->isEnabled());
    // The label shows the 1-based number although the row's tag is 6.
    EXPECT_NE(ScreenHarness::findLabelWithText("No. 7", book.getScrollView()), nullptr);
    EXPECT_FALSE(book.getCompleteMessage()->isVisible());

    ASSERT_TRUE(harness().tap(book.getUnusedRecipesButton()));
    EXPECT_EQ(book.myListType, RecipeMenu::LIST_UNUSED);
    EXPECT_EQ(listedIndexes(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(book.getAllRecipesButton()->isEnabled());
    EXPECT_FALSE(book.getUnusedRecipesButton()->isEnabled());
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "sounds/S121-1108.mp3"), 1u);

    // Rows stand 170 apart from the top of the view.
    const engine::Rect view = book.getScrollView()->getWorldBoundingBox();
    // The centre of the first row is half a row, 85, below the top edge; the second is one whole
    // row further, 85 + 170 = 255. World y points up, hence the subtraction.
    EXPECT_NEAR(ScreenHarness::centreOf(rowOf(2)).y, view.getMaxY() - 85.0f, 0.5f);
    EXPECT_NEAR(ScreenHarness::centreOf(rowOf(5)).y, view.getMaxY() - 255.0f, 0.5f);
}

TEST_F(RecipeMenuTest, AnUnusedRecipeShowsTheBookThatTeachesItWithItsCover) {
    prepare("ja");
    saveRecipeStatus(2, 1);
    RecipeMenu& book = openBook(RecipeMenu::LIST_UNUSED);
    const StoreManager& store = *scene().myStoreManager;
    const int bookID = store.getBookIDWithSweetID(2);
    ASSERT_GT(bookID, 0);
    engine::Node* row = rowOf(2);
    ASSERT_NE(row, nullptr);

    std::string name = store.getBookNameWithSweetsID(2);
    const size_t lineBreak = name.find('\n');
    if (lineBreak != std::string::npos) {
        // The store's name may hold a line break, which the row leaves out. In Japanese the two
        // parts join with no space between them.
        name.erase(lineBreak, 1);
    }
    engine::Label* label = ScreenHarness::findLabelWithText(name, row);
    ASSERT_NE(label, nullptr) << name;
    // The name is aligned to the right: its right edge stays 40 inside the row's, however long the
    // name is.
    EXPECT_NEAR(label->getBoundingBox().getMaxX(), row->getContentSize().width - 40.0f, 0.5f);
    engine::Node* base = ScreenHarness::findByImage("6_Store/recipebook_base.png", row);
    ASSERT_NE(base, nullptr);
    // Searched under the book's base picture, so the cover must be attached to it and not merely
    // appear somewhere on the screen.
    EXPECT_NE(ScreenHarness::findByImage(RecipeMenu::getTitleImage(bookID), base), nullptr);
    EXPECT_FALSE(book.getCompleteMessage()->isVisible());
}

// A book's name laid out on two lines for the store reads on one line in the row; English
// words keep a space where the line broke.
TEST_F(RecipeMenuTest, AnEnglishBookNameKeepsItsWordsApartOnOneLine) {
    prepare("en");
    saveRecipeStatus(21, 1);
    openBook(RecipeMenu::LIST_UNUSED);
    const std::string name = scene().myStoreManager->getBookNameWithSweetsID(21);
    // Stops the test if the store's text no longer contains a line break, since the check after it
    // would then prove nothing.
    ASSERT_EQ(name, "Tarts and\nMont Blanc");
    EXPECT_NE(ScreenHarness::findLabelWithText("Tarts and Mont Blanc", rowOf(21)), nullptr);
}

struct CompletionCase {
    const char* name;
    int leftAtBookStatus;  // a sweet learned from a book but not made; 0 for none
    bool messageShown;
};

// Adds the case parameter to the book fixture, so each case launches its own game with its own
// saves.
class RecipeCompletionTest : public RecipeMenuTest,
                             public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(RecipeCompletionTest, TheUnusedListShowsTheCompletionMessageOnlyWhenAllIsMade) {
    const CompletionCase& c = GetParam();
    prepare("ja");
    for (int id = 1; id <= DessertManager::MAX_DESSERTS; ++id) {
        // Status 2 marks a made sweet and 1 a sweet known only from a book. IDs start at 1, so a
        // case value of 0 matches none and all are made.
        saveRecipeStatus(id, id == c.leftAtBookStatus ? 1 : 2);
    }
    RecipeMenu& book = openBook(RecipeMenu::LIST_UNUSED);
    EXPECT_EQ(book.getCompleteMessage()->isVisible(), c.messageShown);
    EXPECT_EQ(RecipeMenu::isAllSweetLearned(), c.messageShown);
    if (c.leftAtBookStatus > 0) {
        // The one sweet left is listed by its zero-based index: ID 100 gives 99.
        EXPECT_EQ(listedIndexes(), std::vector<int>{c.leftAtBookStatus - 1});
    } else {
        EXPECT_TRUE(listedIndexes().empty());
    }
    book.showList(RecipeMenu::LIST_ALL);
    // The full list counts both statuses, so its length is the same in all three cases.
    EXPECT_EQ(listedIndexes().size(), static_cast<size_t>(DessertManager::MAX_DESSERTS));
    EXPECT_FALSE(book.getCompleteMessage()->isVisible()) << "only the unused list shows it";
}

INSTANTIATE_TEST_SUITE_P(Cases, RecipeCompletionTest,
                         ::testing::Values(CompletionCase{"EverySweetMade", 0, true},
                                           CompletionCase{"OneLeftFromABook", 100, false},
                                           CompletionCase{"LastSweetLeft", 211, false}),
                         [](const ::testing::TestParamInfo<CompletionCase>& paramInfo) {
                             return paramInfo.param.name;
                         });

// Each list type keeps its own offset. The full list has 30 made and 10 learned sweets, 40 rows;
// the unused list has only the 10.
TEST_F(RecipeMenuTest, EachListComesBackWhereItWasScrolled) {
    prepare("ja");
    for (int id = 1; id <= 30; ++id) {
        saveMade(id);
    }
    for (int id = 40; id <= 49; ++id) {
        saveRecipeStatus(id, 1);
    }
    RecipeMenu& book = openBook(RecipeMenu::LIST_ALL);
    ASSERT_FLOAT_EQ(offset(), topOffset(40));

    const engine::Vec2 from = ScreenHarness::centreOf(book.getScrollView());
    harness().drag(from, from + engine::Vec2(0.0f, 300.0f));
    // Gives the list time to come to rest and the book's update time to store the offset, before
    // the value is used for comparison.
    harness().runFrames(30);
    const float scrolled = offset();
    // Dragging up by 300 raises the offset by 300 from its top value, which moves the list towards
    // its end.
    ASSERT_NEAR(scrolled, topOffset(40) + 300.0f, 1.0f);
    EXPECT_FLOAT_EQ(book.mySavedOffsets[RecipeMenu::LIST_ALL], scrolled);

    ASSERT_TRUE(harness().tap(book.getUnusedRecipesButton()));
    harness().runFrames(1);
    EXPECT_FLOAT_EQ(offset(), topOffset(10)) << "a list never scrolled opens at its top";
    ASSERT_TRUE(harness().tap(book.getAllRecipesButton()));
    harness().runFrames(1);
    EXPECT_FLOAT_EQ(offset(), scrolled);
}

// The wheel over the list scrolls it by the wheel's step, clamped to its range like a drag,
// remembers the offset like a drag, and presses no row; beside the list the book keeps it.
TEST_F(RecipeMenuTest, TheWheelScrollsTheListByItsStepWithinItsRange) {
    prepare("ja");
    for (int id = 1; id <= 30; ++id) {
        saveMade(id);
    }
    RecipeMenu& book = openBook(RecipeMenu::LIST_ALL);
    ASSERT_FLOAT_EQ(offset(), topOffset(30));
    const size_t sounds = ScreenHarness::playedPaths("playEffect").size();
    const engine::Vec2 over = ScreenHarness::centreOf(book.getScrollView());
    // The offset is the absolute position expected after the step, so the steps build on one
    // another and their order matters.
    struct Step {
        float steps;
        float offset;
    };
    // Negative steps move towards the end. From the top, -1 and then -0.5 add one and a half wheel
    // steps; -100 overshoots and stops at 0; 2 goes back two steps from there; 100 stops at the
    // top again.
    for (const Step& step :
         {Step{-1.0f, topOffset(30) + engine::ScrollView::WHEEL_STEP},
          Step{-0.5f, topOffset(30) + engine::ScrollView::WHEEL_STEP * 1.5f}, Step{-100.0f, 0.0f},
          Step{2.0f, -2 * engine::ScrollView::WHEEL_STEP}, Step{100.0f, topOffset(30)}}) {
        EXPECT_TRUE(harness().session().scroll(over, {0.0f, step.steps}));
        // Read before a frame runs, because the wheel moves the list at once. The saved offset is
        // compared only after the frame, when the book's update has copied it.
        EXPECT_FLOAT_EQ(offset(), step.offset) << step.steps << " steps";
        harness().runFrames(1);
        EXPECT_FLOAT_EQ(book.mySavedOffsets[RecipeMenu::LIST_ALL], step.offset);
    }
    const engine::Rect view = book.getScrollView()->getWorldBoundingBox();
    // The point is 40 above the view. The call still returns true, as the book takes the event
    // even though the list does not move.
    EXPECT_TRUE(harness().session().scroll({over.x, view.getMaxY() + 40.0f}, {0.0f, -1.0f}));
    EXPECT_FLOAT_EQ(offset(), topOffset(30)) << "beside the list nothing scrolls";
    EXPECT_EQ(ScreenHarness::playedPaths("playEffect").size(), sounds) << "a button reacted";
}

TEST_F(RecipeMenuTest, AListThatShrankOpensInsideItsRange) {
    prepare("ja");
    for (int id = 40; id <= 49; ++id) {
        saveRecipeStatus(id, 1);
    }
    RecipeMenu& book = openBook(RecipeMenu::LIST_UNUSED);
    ASSERT_FLOAT_EQ(book.mySavedOffsets[RecipeMenu::LIST_UNUSED], topOffset(10));
    // Nine of the ten sweets become made while the game runs, which leaves only 49 unused.
    // showList() has to read the saves again to notice.
    for (int id = 40; id <= 48; ++id) {
        saveMade(id);
    }
    book.showList(RecipeMenu::LIST_UNUSED);
    harness().runFrames(1);
    // The offset saved for ten rows would push the single row out of view, so it is clamped to the
    // new range, which for one row is just 0.
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    const engine::Rect view = book.getScrollView()->getWorldBoundingBox();
    EXPECT_NEAR(ScreenHarness::centreOf(rowOf(49)).y, view.getMaxY() - 85.0f, 0.5f);
}

TEST_F(RecipeMenuTest, HiddenBookNeitherScrollsNorSavesOffsets) {
    prepare("ja");
    for (int id = 1; id <= 20; ++id) {
        saveMade(id);
    }
    RecipeMenu& book = openBook(RecipeMenu::LIST_ALL);
    const float top = offset();
    book.hide();
    EXPECT_FALSE(book.getScrollView()->isTouchEnabled());
    // Moves the content directly, as touches are off while the book is hidden. The saved offset
    // must keep its old value through the next frame.
    book.getScrollView()->setContentOffset(engine::Vec2(0.0f, top + 100.0f));
    harness().runFrames(1);
    EXPECT_FLOAT_EQ(book.mySavedOffsets[RecipeMenu::LIST_ALL], top);
    book.show();
    EXPECT_TRUE(book.getScrollView()->isTouchEnabled());
    harness().runFrames(1);
    // Showing the book does not put the saved offset back. The content stays where it was moved,
    // and the next update stores that position.
    EXPECT_FLOAT_EQ(book.mySavedOffsets[RecipeMenu::LIST_ALL], top + 100.0f);
}

TEST_F(RecipeMenuTest, ClosingFromTheKitchenClearsTheMarkAndHidesTheBook) {
    prepare("ja");
    RecipeMenu& book = openBook(RecipeMenu::LIST_UNUSED);
    // Set by hand because openBook() bypasses the kitchen. Closing must reset it, or a later close
    // would wrongly take the kitchen's way back.
    book.myOpenedFromKitchen = true;
    ASSERT_TRUE(harness().tap(book.getCloseButton()));
    EXPECT_FALSE(book.isShown());
    EXPECT_FALSE(book.isVisible());
    EXPECT_FALSE(book.myOpenedFromKitchen);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "sounds/S081-1308.mp3"), 1u);
}

TEST_F(RecipeMenuTest, ClosingOtherwiseShowsTheShopWindow) {
    prepare("ja");
    RecipeMenu& book = openBook(RecipeMenu::LIST_ALL);
    // Starts from a menu other than the shop, so the final check can pass only if closing really
    // changed it. The kitchen mark stays unset, which selects this way out.
    scene().myCurrentMenu = GameScene::MENU_KITCHEN;
    ASSERT_TRUE(harness().tap(book.getCloseButton()));
    EXPECT_FALSE(book.isShown());
    EXPECT_EQ(scene().getCurrentMenu(), GameScene::MENU_SHOP);
}

struct CoverCase {
    int bookID;
    const char* frame;
};

// Needs no launched game: getTitleImage() is static and gives its answer from the book ID alone.
class RecipeCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(RecipeCoverTest, EachBookShowsItsSweetAsCover) {
    EXPECT_EQ(RecipeMenu::getTitleImage(GetParam().bookID), GetParam().frame);
}

// Books 1 and 35 are the ends of the valid range. The IDs just outside it, 0 and 36, and the
// negative one must give an empty name.
INSTANTIATE_TEST_SUITE_P(
    Books, RecipeCoverTest,
    ::testing::Values(CoverCase{1, "sweets_074.png"}, CoverCase{3, "sweets_001.png"},
                      CoverCase{12, "sweets_157.png"}, CoverCase{13, "sweets_082.png"},
                      CoverCase{24, "sweets_107.png"}, CoverCase{26, "sweets_002.png"},
                      CoverCase{35, "sweets_205.png"}, CoverCase{0, ""}, CoverCase{36, ""},
                      CoverCase{-1, ""}),
    [](const ::testing::TestParamInfo<CoverCase>& paramInfo) {
        // Named by index because GoogleTest allows only letters, digits and underscores in these
        // names, and an ID of -1 would break that.
        return "Case" + std::to_string(paramInfo.index);
    });

}  // namespace

// The screen table is all a new screen needs: a screen class of the test's own, added to the
// game's table as one entry (with the office's footer button), is made on first use, shown
// by showMenu and by the footer, updated every frame and drawn. A table that is not closed
// is found, and no main scene is built over it.

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShopScreenTest.h"
#include "engine/base/Ref.h"
#include "engine/render/LayerColor.h"
#include "frame/MainSceneHooks.h"
#include "frame/Util.h"
#include "kitchen/KitchenMenu.h"
#include "shop/MainScreens.h"
#include "shop/ScreenContext.h"
#include "shop/ScreenTable.h"

namespace {

using screens::ScreenHarness;

// A plain screen: one opaque colour over the whole visible area.
class NoticeBoardMenu : public MainMenu {
public:
    // Must be a number the game's table does not use; a second entry with a used number makes the
    // table report a problem.
    static constexpr int NUMBER = 8;
    // Fully opaque, so a pixel of the drawn picture can be compared with it exactly, without
    // blending from what lies below.
    static const engine::Color4B COLOUR;

    static NoticeBoardMenu* create(ScreenContext& context) {
        return engine::makeAutoreleased<NoticeBoardMenu>(context);
    }
    bool init() override {
        if (!MainMenu::init()) {
            return false;
        }
        addChild(engine::LayerColor::create(COLOUR));
        return true;
    }
    // Counts on after the base class has updated, so tests can tell how many frames reached the
    // board, shown or hidden.
    void update(float dt) override {
        MainMenu::update(dt);
        ++myUpdates;
    }

    // Kept as a reference so that the test can compare its address with the scene's own context.
    ScreenContext& myContext;
    int myUpdates = 0;
    // Static because the hook is a free function that counts without a particular board; SetUp
    // puts it back to 0.
    static int theHookCalls;

private:
    explicit NoticeBoardMenu(ScreenContext& context) : myContext(context) {}
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);
};

const engine::Color4B NoticeBoardMenu::COLOUR(30, 160, 90, 255);
int NoticeBoardMenu::theHookCalls = 0;

// Given to the table through afterShowing, so it should run once per showing and not once per
// board.
void countBoardShowing(MainMenu& /*board*/) {
    ++NoticeBoardMenu::theHookCalls;
}

// The game's entries, the office without its footer button, and the board with that button.
std::vector<MainScreen> tableWithTheBoard() {
    // A copy, so the changes below leave the game's own table as it is for other tests.
    std::vector<MainScreen> entries = MainScreens::game().entries();
    for (MainScreen& entry : entries) {
        // The board's button goes to 230, where the office's stands. With both in place the table
        // would report two footer buttons at one place.
        if (entry.number == GameScene::MENU_OFFICE) {
            entry.footerImage = nullptr;
        }
    }
    entries.push_back(MainScreen::of<NoticeBoardMenu>(NoticeBoardMenu::NUMBER, Util::LAYER_UI + 1300)
                          .afterShowing(&countBoardShowing)
                          .footerButton("1_Main/btn_myoffice.png", 230.0f));
    return entries;
}

// The colour of the picture's pixel at (x, y) from its top left.
engine::Color4B pixelAt(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // A picture that cannot be read gives a default colour instead of stopping the test, so the
    // failure shows up in the comparison.
    if (loaded == nullptr) {
        return {};
    }
    // On a little-endian machine this format lays the bytes out as red, green, blue, alpha, the
    // order in which they are read below.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (picture == nullptr) {
        return {};
    }
    // Rows are pitch bytes apart, which can be more than four times the width. Pixel (320, 300)
    // lies at 300 * pitch + 1280.
    const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
    const uint8_t* p = row + 4 * x;
    const engine::Color4B colour(p[0], p[1], p[2], p[3]);
    SDL_FreeSurface(picture);
    return colour;
}

class ScreenTableTest : public ShopScreenTest {
protected:
    void SetUp() override {
        // The hooks are global, so the factory is remembered here before a test replaces it.
        mySceneFactory = MainSceneHooks::get().createScene;
        NoticeBoardMenu::theHookCalls = 0;
    }
    void TearDown() override {
        ShopScreenTest::TearDown();
        // Put back last, after the base class has taken the game down; otherwise later tests would
        // build their scene over the board's table.
        MainSceneHooks::get().createScene = mySceneFactory;
    }
    // The splash builds the main scene over this table.
    static void buildTheSceneOver(const ScreenTable& table) {
        // The table is captured by value because callers pass a temporary, which is gone by the
        // time the splash calls the factory.
        MainSceneHooks::get().createScene = [table] { return GameScene::scene(table); };
    }

    std::function<engine::Scene*()> mySceneFactory;
};

// Follows one board through its life: absent, made by the footer, drawn, hidden, and shown again
// as the same object.
TEST_F(ScreenTableTest, AScreenAddedToTheTableAloneIsMadeShownUpdatedAndDrawn) {
    buildTheSceneOver(ScreenTable(tableWithTheBoard()));
    ScreenHarness& game = launchGame();
    ASSERT_NE(GameScene::getInstance(), nullptr);
    EXPECT_EQ(scene().screen<NoticeBoardMenu>(), nullptr) << "made on first use";

    // The footer's fifth button is now the board's; the office has none.
    engine::Node* button = ScreenHarness::findByTag(NoticeBoardMenu::NUMBER);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ScreenHarness::imageOf(button), "1_Main/btn_myoffice.png");
    // Footer buttons are tagged with their screen's number, so a missing tag means a missing
    // button.
    EXPECT_EQ(ScreenHarness::findByTag(GameScene::MENU_OFFICE), nullptr);

    // The digit key stands for the footer's fifth button.
    game.session().key(engine::KeyCode::DIGIT_5);
    game.runFrames(3);
    NoticeBoardMenu* board = scene().screen<NoticeBoardMenu>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(scene().getScreen(NoticeBoardMenu::NUMBER), board);
    EXPECT_TRUE(board->isShown());
    EXPECT_FALSE(shop().isShown());
    EXPECT_EQ(scene().getCurrentMenu(), NoticeBoardMenu::NUMBER);
    EXPECT_EQ(NoticeBoardMenu::theHookCalls, 1);
    EXPECT_GE(board->myUpdates, 3);
    EXPECT_EQ(&board->myContext, &scene().getContext());

    const std::string shot = game.folder() + "/board.png";
    ASSERT_TRUE(game.shot(shot));
    const engine::Color4B drawn = pixelAt(shot, 320, 300);
    EXPECT_EQ(drawn.r, NoticeBoardMenu::COLOUR.r);
    EXPECT_EQ(drawn.g, NoticeBoardMenu::COLOUR.g);
    EXPECT_EQ(drawn.b, NoticeBoardMenu::COLOUR.b);

    // Away and back through showMenu: the same screen, kept, hidden while away.
    scene().showMenu(GameScene::MENU_SHOP);
    EXPECT_FALSE(board->isShown());
    EXPECT_TRUE(shop().isShown());
    const int updates = board->myUpdates;
    game.runFrames(2);
    // A hidden screen goes on getting one update per frame, so a screen's update has to cope with
    // not being shown.
    EXPECT_EQ(board->myUpdates, updates + 2) << "updated also while hidden";
    scene().showMenu(NoticeBoardMenu::NUMBER);
    EXPECT_EQ(scene().screen<NoticeBoardMenu>(), board);
    EXPECT_TRUE(board->isShown());
    // One more call for the second showing; being hidden in between adds none.
    EXPECT_EQ(NoticeBoardMenu::theHookCalls, 2);
}

// One way to break a table: a description for the failure message, the change to make to a good
// table, and the exact problem text expected.
struct Fault {
    const char* what;
    std::function<void(std::vector<MainScreen>&)> make;
    const char* problem;
};

// Returns a reference so that a fault can change the entry in place. An unknown number falls back
// to the first entry, so the list must not be empty.
MainScreen& entryOf(std::vector<MainScreen>& entries, int number) {
    for (MainScreen& entry : entries) {
        if (entry.number == number) {
            return entry;
        }
    }
    return entries.front();
}

// A hook that does nothing is still a hook, which an in-place number cannot do without.
void nothing(MainMenu& /*screen*/) {}

TEST_F(ScreenTableTest, ATableThatIsNotClosedIsFoundAndNoSceneIsBuiltOverIt) {
    EXPECT_EQ(MainScreens::game().problem(), nullptr);
    const std::vector<Fault> faults = {
        {"a ninth screen on a number in use",
         [](auto& e) { e.push_back(MainScreen::of<NoticeBoardMenu>(GameScene::MENU_OFFICE, 0)); },
         "two entries of one screen number"},
        {"a negative number",
         [](auto& e) { e.push_back(MainScreen::of<NoticeBoardMenu>(-1, 0)); },
         "a screen number below 0"},
        {"a number sharing a number the table lacks",
         [](auto& e) { e.push_back(MainScreen::sharing(9, 42)); },
         "a number shares the screen of a number that owns none"},
        {"a number sharing a number that shares",
         [](auto& e) { e.push_back(MainScreen::sharing(9, GameScene::MENU_KITCHEN_BUTTONS)); },
         "a number shares the screen of a number that owns none"},
        {"a sharing number with a class",
         [](auto& e) {
             // Begins as a screen with a class and then gets sharedWith by hand, giving an entry
             // that claims both ways of having a screen.
             MainScreen entry = MainScreen::of<NoticeBoardMenu>(9, 0);
             entry.sharedWith = GameScene::MENU_KITCHEN;
             e.push_back(entry);
         },
         "a number sharing a screen has a class of its own"},
        {"a screen without a factory",
         [](auto& e) { entryOf(e, GameScene::MENU_FARM).create = nullptr; },
         "a screen without a class or a factory"},
        {"one class on two numbers",
         [](auto& e) { e.push_back(MainScreen::of<KitchenMenu>(9, 0)); },
         "one screen class on two numbers"},
        {"an in-place number with no hook",
         [](auto& e) { entryOf(e, GameScene::MENU_KITCHEN_BUTTONS).hook = nullptr; },
         "an in-place number with nothing to do"},
        {"two footer buttons at one place",
         [](auto& e) {
             // Takes the place of the office's button, which this table still has.
             e.push_back(MainScreen::of<NoticeBoardMenu>(9, 0).footerButton("a.png", 230.0f));
         },
         "two footer buttons at one place"},
        {"no shop window",
         [](auto& e) { e.erase(e.begin()); },
         "no shop window screen (0)"},
    };
    prepare();
    for (const Fault& fault : faults) {
        // A fresh copy for each fault, so that one fault cannot hide or cause the problem reported
        // for the next.
        std::vector<MainScreen> entries = MainScreens::game().entries();
        fault.make(entries);
        const ScreenTable table(entries);
        ASSERT_NE(table.problem(), nullptr) << fault.what;
        // Compares the characters, since equal texts need not share an address.
        EXPECT_STREQ(table.problem(), fault.problem) << fault.what;
        GameScene* built = GameScene::create(table);
        EXPECT_EQ(built, nullptr) << fault.what;
    }
    // A fine addition passes.
    std::vector<MainScreen> entries = MainScreens::game().entries();
    // Number 9 is free, the office owns its screen, and the hook is set, so none of the rules
    // tested above is broken.
    entries.push_back(MainScreen::sharing(9, GameScene::MENU_OFFICE).inPlace(9, &nothing));
    EXPECT_EQ(ScreenTable(entries).problem(), nullptr);
}

}  // namespace

// The town street: its locked state in a new game, the unlock by book 1, the voice display and
// the 900-second rule for mission voices, the restore of the running voice after a restart,
// the sale draw of each visit and the buttons that are ignored.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "office/VoiceManager.h"
#include "support/PanelTouches.h"
#include "TownTest.h"

namespace towntest {
namespace {

using screens::ScreenHarness;

// The tests compare how often this sound has been played before and after a tap; an unchanged
// count shows that the tap was ignored, not merely that no store opened.
constexpr const char* CLICK_SOUND = "sounds/S081-1308.mp3";
constexpr const char* MISSION_SOUND = "sounds/S391-093.mp3";
// Scripted as a visit's first number. 50 modulo 100 is not below 10, so no sale is drawn and no
// store number is read: the very next number in the script goes to the voice draw.
constexpr uint32_t NO_SALE = 50;
// Voice numbers count from 0 and IDs from 1, so 33 gives voice 34 and MISSION_VOICE_34 + 1 gives
// voice 35.
constexpr uint32_t MISSION_VOICE_34 = 33;  // index: voice 34, a mission voice of mission 3
constexpr uint32_t PLAIN_VOICE_1 = 0;
constexpr uint32_t PLAIN_VOICE_2 = 1;

// Adds visibility checks to the town fixture. Tests call openStreet() once to launch and
// revisitStreet() for later visits; keys the game must find at launch are saved before
// openStreet().
class Street : public TownTest {
protected:
    static bool visible(const engine::Node* node) { return node->isEffectivelyVisible(); }
    static bool anyShareButtonVisible() {
        for (int kind = 0; kind < 3; ++kind) {
            if (visible(street()->getShareButton(kind))) {
                return true;
            }
        }
        return false;
    }
};

// The rectangle of a sprite's opaque pixels in world points (the sprite neither scaled nor
// turned, one pixel a point); empty when its picture cannot be read.
engine::Rect opaqueBox(const engine::Sprite* sprite) {
    // The picture's path is taken from the sprite's own description, so the measured file is the
    // one the sprite names.
    engine::NodeDescription description;
    sprite->describe(description);
    SDL_Surface* loaded = IMG_Load((std::string(PASTELIA_HD_DIR) + "/" + description.image).c_str());
    if (loaded == nullptr) {
        return engine::Rect();
    }
    // RGBA32 fixes the byte order at R, G, B, A on every platform, which the alpha lookup at x * 4
    // + 3 depends on.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The bounds start inside out so that the first opaque pixel sets all four. A `right` still at
    // -1 after the scan means no pixel counted.
    int left = pixels->w, right = -1, top = pixels->h, bottom = -1;
    for (int y = 0; y < pixels->h; ++y) {
        // Rows are stepped by the pitch, in bytes, because a surface may pad its rows beyond width
        // * 4.
        const auto* row = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x) {
            // Alpha runs from 0 to 255; pixels at 32 or less count as empty, so a faint soft edge
            // does not widen the figure's box.
            if (row[x * 4 + 3] > 32) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // The height is copied out because the surface is freed before the result is computed.
    const int height = pixels->h;
    SDL_FreeSurface(pixels);
    if (right < 0) {
        return engine::Rect();
    }
    const engine::Rect whole = sprite->getBoundingBox();
    const engine::Vec2 origin = sprite->getParent()->convertToWorldSpace(whole.origin);
    // Picture rows count downwards while world y grows upwards, so the lowest opaque row gives the
    // box's bottom edge. In a picture 100 high with bottom 89, the box starts 100 - 1 - 89 = 10
    // points above the sprite's origin. Both bounds are inclusive, hence the + 1: left 5 and right
    // 24 make a width of 20.
    return engine::Rect(origin.x + static_cast<float>(left),
                        origin.y + static_cast<float>(height - 1 - bottom),
                        static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1));
}

// A node's bounding box is in its parent's coordinates, so the parent does the conversion. Only
// the origin is converted; the size is passed on as it is, which is right only while no ancestor
// scales or turns the node.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    return engine::Rect(node->getParent()->convertToWorldSpace(box.origin), box.size);
}

// Each townsperson stands clear of the store buttons (also the hidden share buttons that a sale
// shows) and of the other two, on every screen shape.
struct ScreenSize {
    const char* name;
    int width;
    int height;
};

// Street already brings the gtest fixture base, so only the parameter interface is added, not
// TestWithParam, which would bring a second one.
class StreetFigures : public Street, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(StreetFigures, StandClearOfTheButtonsAndOfEachOther) {
    // prepareGame() always uses a width of 640, so the tablet case needs prepare() with its own
    // width, followed by the start keys that prepareGame() would have saved. openStreet() then
    // finds a harness and does not prepare another.
    prepare("ja", GetParam().width, GetParam().height);
    saveStartKeys();
    StreetMenu* town = openStreet();
    std::vector<engine::Rect> people;
    for (int i = 0; i < 3; ++i) {
        people.push_back(opaqueBox(town->getFigure(i)));
        // An unreadable or fully transparent picture yields an empty box. Stopping here keeps such
        // a box from passing the overlap checks below without testing anything.
        ASSERT_GT(people.back().size.width, 20.0f) << "figure " << i + 1;
    }
    for (int i = 0; i < 3; ++i) {
        // Starting at i + 1 compares each pair once: 1-2, 1-3 and 2-3.
        for (int j = i + 1; j < 3; ++j) {
            EXPECT_FALSE(people[i].intersectsRect(people[j]))
                << "figures " << i + 1 << " and " << j + 1 << " overlap";
        }
        for (int kind = 0; kind < 3; ++kind) {
            EXPECT_FALSE(people[i].intersectsRect(worldBox(town->getStoreButton(kind))))
                << "figure " << i + 1 << " under store button " << kind;
            // The default visit draws no sale, so these buttons are hidden now; their boxes come
            // from the layout and can be checked all the same.
            EXPECT_FALSE(people[i].intersectsRect(worldBox(town->getShareButton(kind))))
                << "figure " << i + 1 << " under share button " << kind;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StreetFigures,
                         ::testing::Values(ScreenSize{"Phone960", 640, 960},
                                           ScreenSize{"Phone1136", 640, 1136},
                                           ScreenSize{"Tablet", 1024, 768}),
                         CaseName());

TEST_F(Street, ANewGameShowsTheBookStoreAloneUnderTutorialThree) {
    // Neither street tutorial is marked as seen and book 1 is not bought, which is the state that
    // locks the street.
    prepareGame(false, false);
    StreetMenu* town = openStreet();
    EXPECT_TRUE(scene().myTutorialShowing);
    EXPECT_EQ(scene().myTutorialStep, StreetMenu::STREET_TUTORIAL) << "tutorial 3 was not asked";
    EXPECT_TRUE(town->myStreetTutorialFlag);
    // Under the tutorial the book store's button does nothing.
    town->endTutorial(-1);
    // Ending a step other than the street's own tutorial must leave the lock in place.
    EXPECT_TRUE(town->myStreetTutorialFlag);
    EXPECT_TRUE(visible(town->getStoreButton(StoreSale::BOOK_STORE)));
    EXPECT_FALSE(visible(town->getStoreButton(StoreSale::TOOL_STORE)));
    EXPECT_FALSE(visible(town->getStoreButton(StoreSale::FOOD_STORE)));
    EXPECT_FALSE(anyShareButtonVisible());
    EXPECT_EQ(town->getVoiceField()->getDisplayedOpacity(), 0);
    EXPECT_EQ(town->getVoiceLabel()->getDisplayedOpacity(), 0);
    EXPECT_EQ(town->getMemoPicture()->getOpacity(), 0);
    // Two seconds is well past the 1.1 s within which an unlocked street has its field and text
    // fully shown, so a late fade would be caught too.
    harness().runSeconds(2.0);
    EXPECT_EQ(town->getVoiceField()->getDisplayedOpacity(), 0) << "the voice showed while locked";

    // Its last page saves it and unlocks the street: the book store opens with book 1 alone.
    finishTutorial();
    EXPECT_FALSE(town->myStreetTutorialFlag);
    // saved() opens a new connection to the file, so this passes only once the flag is committed
    // under a matching signature, not when it is merely held in memory.
    EXPECT_EQ(saved().signedInt(ShopKeys::tutorialFlag(3), 0), 1);
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    EXPECT_TRUE(store->isShown());
    EXPECT_EQ(listed(store->getItems()), std::vector<int>({1}));
}

TEST_F(Street, BuyingBookOneUnlocksTheStoresAtOnceAndTheVoiceOnTheNextVisit) {
    prepareGame(false, false);
    openStreet();
    finishTutorial();
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    buyItem(store, 1);
    EXPECT_EQ(scene().getRunState().myBuyFirstBook, 1);
    // Checked while the book store is still open: the purchase itself has to unlock the button,
    // not the closing.
    EXPECT_TRUE(street()->getStoreButton(StoreSale::TOOL_STORE)->isVisible())
        << "the tool store button waits for the store to close";
    closeStore(store->getFrame());
    StreetMenu* town = street();
    EXPECT_TRUE(visible(town->getStoreButton(StoreSale::TOOL_STORE)));
    EXPECT_TRUE(visible(town->getStoreButton(StoreSale::FOOD_STORE)));
    EXPECT_TRUE(town->myJustUnlockedFlag);
    harness().runSeconds(1.0);
    EXPECT_EQ(town->getVoiceField()->getDisplayedOpacity(), 0) << "the voice came before the visit";
    EXPECT_FALSE(anyShareButtonVisible());

    // 9 is below 10, so a sale is drawn; 2 modulo 3 picks the food store; the last number picks
    // voice 1. The food store's share button is checked at the end, once tutorial 5 is done.
    revisitStreet({9, 2, PLAIN_VOICE_1});
    EXPECT_FALSE(town->myJustUnlockedFlag);
    EXPECT_EQ(scene().myTutorialStep, StreetMenu::VOICE_TUTORIAL) << "tutorial 5 was not asked";
    EXPECT_TRUE(town->myVoiceTutorialFlag);
    harness().tap(town->getStoreButton(StoreSale::FOOD_STORE));
    harness().runFrames(1);
    EXPECT_FALSE(foods()->isShown()) << "a store opened under tutorial 5";
    finishTutorial();
    EXPECT_FALSE(town->myVoiceTutorialFlag);
    EXPECT_EQ(saved().signedInt(ShopKeys::tutorialFlag(5), 0), 1);
    harness().runSeconds(1.1);
    EXPECT_EQ(town->getVoiceField()->getDisplayedOpacity(), 255);
    EXPECT_EQ(town->getVoiceLabel()->getOpacity(), 255);
    EXPECT_EQ(town->getVoiceLabel()->getString(),
              scene().myVoiceManager->getVoiceByID(1)->getContent());
    EXPECT_TRUE(visible(town->getShareButton(StoreSale::FOOD_STORE)));
}

TEST_F(Street, TheVoiceDisplayFadesInFieldFirstThenTheText) {
    StreetMenu* town = openStreet({NO_SALE, PLAIN_VOICE_1});
    // The checkpoints fall at about 0.25, 0.60 and 1.10 s. The field is partly faded in at the
    // first and full at the second; the text is still at 0, then partly in, then full.
    harness().runSeconds(0.25);
    const int field = town->getVoiceField()->getOpacity();
    EXPECT_GT(field, 0);
    EXPECT_LT(field, 255);
    EXPECT_EQ(town->getVoiceLabel()->getOpacity(), 0) << "the text waits 0.3 s";
    harness().runSeconds(0.35);
    EXPECT_EQ(town->getVoiceField()->getOpacity(), 255);
    EXPECT_GT(town->getVoiceLabel()->getOpacity(), 0);
    EXPECT_LT(town->getVoiceLabel()->getOpacity(), 255);
    harness().runSeconds(0.5);
    EXPECT_EQ(town->getVoiceLabel()->getOpacity(), 255);
}

struct DrawCase {
    const char* name;
    uint32_t first;
    uint32_t second;
    int store;  // drawn store, -1 none
};

// Runs the draw once per case, each in a newly launched game, so no sale is left over from another
// case.
class SaleDraw : public Street, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(SaleDraw, TheFirstNumberModuloHundredBelowTenDrawsTheSecondModuloThree) {
    const DrawCase& c = GetParam();
    // When the first number draws no sale, the second is not spent on a store but becomes the
    // voice number, and the third stays unread. In the case "Ten" the 1 therefore picks voice 2.
    StreetMenu* town = openStreet({c.first, c.second, PLAIN_VOICE_1});
    EXPECT_EQ(town->mySaleStore, c.store);
    EXPECT_EQ(town->mySaleDrawnFlag, c.store >= 0);
    EXPECT_EQ(scene().getReadyForDiscountMode(), c.store);
    for (int kind = 0; kind < 3; ++kind) {
        // With a store of -1 no kind matches, so all three share buttons have to be hidden.
        EXPECT_EQ(visible(town->getShareButton(kind)), kind == c.store) << "share of " << kind;
    }
}

// 109 modulo 100 is 9, a sale, and 5 modulo 3 is 2, the food store. 0 also draws, and 3 modulo 3
// is 0, the book store. 10 and 99 lie just outside the range and at its far end.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaleDraw,
    ::testing::Values(DrawCase{"Nine", 9, 1, StoreSale::TOOL_STORE},
                      DrawCase{"Ten", 10, 1, -1},
                      DrawCase{"HundredAndNine", 109, 5, StoreSale::FOOD_STORE},
                      DrawCase{"ZeroDrawsTheBookStore", 0, 3, StoreSale::BOOK_STORE},
                      DrawCase{"NinetyNine", 99, 0, -1}),
    CaseName());

TEST_F(Street, EveryVisitDrawsAgain) {
    StreetMenu* town = openStreet({9, 0, PLAIN_VOICE_1});
    EXPECT_TRUE(visible(town->getShareButton(StoreSale::BOOK_STORE)));
    // The second visit draws no sale, so the first visit's store has to be cleared and not carried
    // over.
    revisitStreet({NO_SALE, PLAIN_VOICE_2});
    EXPECT_EQ(town->mySaleStore, -1);
    EXPECT_FALSE(anyShareButtonVisible());
}

TEST_F(Street, AMissionVoiceComesOnlyNineHundredSecondsAfterTheLastOne) {
    StreetMenu* town = openStreet({NO_SALE, MISSION_VOICE_34});
    VoiceManager& voices = *scene().myVoiceManager;
    EXPECT_EQ(voices.getCurrentVoiceID(), 34);
    EXPECT_TRUE(town->myMissionVoiceFlag);
    EXPECT_TRUE(visible(town->getMemoPicture()));
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", MISSION_SOUND), 1u);
    const std::string missionTime = DataManager::getInstance()->loadData(OfficeKeys::MISSION_TIME, "");
    EXPECT_EQ(missionTime, std::to_string(voices.getMissionTime()));

    // 890 s leaves some room below the limit for the time that the frames in between add.
    ScreenHarness::jumpClock(890.0);
    // The number for voice 35 is refused because of the time, and the draw goes on to the next
    // number, which gives voice 2. Without a plain number after it, the script would run out.
    revisitStreet({NO_SALE, MISSION_VOICE_34 + 1, PLAIN_VOICE_2});
    EXPECT_EQ(voices.getCurrentVoiceID(), 2) << "a mission voice came within 900 s";
    EXPECT_FALSE(town->myMissionVoiceFlag);
    EXPECT_FALSE(visible(town->getMemoPicture()));
    EXPECT_EQ(town->getVoiceLabel()->getString(), voices.getVoiceByID(2)->getContent());

    // 890 + 10 reaches the 900 s counted from voice 34; the plain voice in between does not
    // restart the wait. Voice 35 is now accepted at once, so no spare number follows.
    ScreenHarness::jumpClock(10.0);
    revisitStreet({NO_SALE, MISSION_VOICE_34 + 1});
    EXPECT_EQ(voices.getCurrentVoiceID(), 35);
    EXPECT_TRUE(visible(town->getMemoPicture()));
    // The count covers the whole test: one for voice 34, one for voice 35 and none for the refused
    // draw.
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", MISSION_SOUND), 2u);
}

TEST_F(Street, ThePlainVoiceOfAVisitHidesTheMemo) {
    StreetMenu* town = openStreet({NO_SALE, MISSION_VOICE_34});
    EXPECT_TRUE(visible(town->getMemoPicture()));
    // Past 900 s a mission voice would be allowed again, so the memo can only be hidden because a
    // plain voice was drawn.
    ScreenHarness::jumpClock(1000.0);
    revisitStreet({NO_SALE, PLAIN_VOICE_1});
    EXPECT_FALSE(town->myMissionVoiceFlag);
    EXPECT_FALSE(visible(town->getMemoPicture()));
}

TEST_F(Street, TheRunningVoiceIsRestoredFromTheHistoriesWhenTheStreetIsBuilt) {
    prepareGame();
    DataManager& data = *DataManager::getInstance();
    // These keys have to be written after prepareGame() and before openStreet(), which launches
    // the game that reads them. The first key holds the number of entries; the numbered ones hold
    // each entry's voice ID and mission type.
    data.saveData("KEY_VOICE_HISTORY", 2);
    data.saveData("KEY_VOICE_HISTORY_1", 34);
    data.saveData("KEY_VOICE_HISTORY_2", 28);
    data.saveData("KEY_CURRENT_MISSION_TYPE_1", 1);
    data.saveData("KEY_CURRENT_MISSION_TYPE_2", 0);
    const int missionTime = static_cast<int>(ScreenHarness::EPOCH) - 100;
    data.saveData(OfficeKeys::MISSION_TIME, std::to_string(missionTime));
    // Within 900 s of the restored mission voice the visit draws a plain one.
    openStreet({NO_SALE, MISSION_VOICE_34 + 1, PLAIN_VOICE_2});
    VoiceManager& voices = *scene().myVoiceManager;
    EXPECT_EQ(voices.getMissionTime(), missionTime);
    // The type and flag come from the first entry, voice 34 with type 1. The plain voice drawn on
    // this visit becomes the current voice but leaves both as restored.
    EXPECT_EQ(voices.getCurrentMissionType(), 1);
    EXPECT_TRUE(voices.getMissionFlag()) << "the restored mission voice's flag";
    EXPECT_EQ(voices.getCurrentVoiceID(), 2);
}

// Past January 2038: a mission voice heard in 2037 lets a new one come in 2040.
TEST_F(Street, AMissionHeardIn2037LetsANewOneComeIn2040) {
    prepareGame();
    DataManager& data = *DataManager::getInstance();
    data.saveData("KEY_VOICE_HISTORY", 1);
    data.saveData("KEY_VOICE_HISTORY_1", 34);
    data.saveData("KEY_CURRENT_MISSION_TYPE_1", 1);
    data.saveData(OfficeKeys::MISSION_TIME, std::string("2114380800"));  // 2037-01-01
    // 2114380800 still fits a signed 32-bit integer, whose largest value is 2147483647, but
    // 2208988800 does not. Wrapped to 32 bits it would become -2085978496, earlier than the saved
    // time, and the mission voice would be refused. The real gap is three years, far over 900 s.
    engine::Clock::useVirtual(2208988800);                                // 2040-01-01
    StreetMenu* town = openStreet({NO_SALE, MISSION_VOICE_34 + 1});
    VoiceManager& voices = *scene().myVoiceManager;
    EXPECT_EQ(voices.getCurrentVoiceID(), 35);
    EXPECT_TRUE(town->myMissionVoiceFlag);
    // At least, not exactly: the virtual clock may move on while the game launches and the frames
    // run.
    EXPECT_GE(voices.getMissionTime(), 2208988800);
    EXPECT_EQ(data.loadData(OfficeKeys::MISSION_TIME, std::string()),
              std::to_string(voices.getMissionTime()));
}

TEST_F(Street, NoVoiceHistoryLeavesTheVoiceManagerAsItStarted) {
    openStreet({NO_SALE, PLAIN_VOICE_1});
    EXPECT_EQ(scene().myVoiceManager->getCurrentMissionType(), 0);
    EXPECT_FALSE(scene().myVoiceManager->getMissionFlag());
}

TEST_F(Street, StoreButtonsAreIgnoredUnderATutorialLockOrAModalMessage) {
    StreetMenu* town = openStreet();
    // Each flag is set through its pointer and cleared at the end of its round, so every lock is
    // tested alone and has to block all three stores by itself.
    for (bool* lock : {&town->myVoiceTutorialFlag, &town->myStreetTutorialFlag,
                       &scene().myDialogShowing}) {
        *lock = true;
        const size_t clicks = ScreenHarness::countPlayed("playEffect", CLICK_SOUND);
        for (int kind = 0; kind < 3; ++kind) {
            harness().tap(town->getStoreButton(kind));
        }
        harness().runFrames(1);
        EXPECT_FALSE(books()->isShown());
        EXPECT_FALSE(tools()->isShown());
        EXPECT_FALSE(foods()->isShown());
        EXPECT_EQ(ScreenHarness::countPlayed("playEffect", CLICK_SOUND), clicks);
        *lock = false;
    }
    town->endTutorial(StreetMenu::VOICE_TUTORIAL);
    EXPECT_FALSE(town->myVoiceTutorialFlag);
}

TEST_F(Street, AnOpenStoreOwnsTheTouchesUntilItCloses) {
    // The sale on the tool store is drawn only for the last step, which needs that store's share
    // button to be visible.
    StreetMenu* town = openStreet({9, 1, PLAIN_VOICE_1});
    ItemStoreMenu* store = openItemStore(StoreSale::BOOK_STORE);
    EXPECT_TRUE(town->myBtnsDisabledFlag);
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_FALSE(town->getStoreButton(kind)->isEnabled());
        EXPECT_FALSE(town->getShareButton(kind)->isEnabled());
        // The street's buttons lie beneath the store: a tap there must not open anything.
        harness().tap(town->getStoreButton(kind));
        harness().tap(town->getShareButton(kind));
    }
    harness().runFrames(1);
    EXPECT_TRUE(store->isShown());
    EXPECT_FALSE(tools()->isShown());
    EXPECT_FALSE(foods()->isShown());
    closeStore(store->getFrame());
    EXPECT_FALSE(store->isShown());
    EXPECT_FALSE(town->myBtnsDisabledFlag) << "the street's next frame enables its buttons";
    EXPECT_TRUE(town->getStoreButton(StoreSale::TOOL_STORE)->isEnabled());
    // The share button of the drawn store opens that store.
    tapStreetButton(StoreSale::TOOL_STORE, true);
    EXPECT_TRUE(tools()->isShown());
}

TEST_F(Street, NothingBeneathAStoreReactsToATapAnywhereOffItsButtons) {
    // Nothing is prepared yet, so this call prepares the game itself; it has to come before
    // openStreet() launches it.
    saveHarvested(6);
    StreetMenu* town = openStreet({9, 1, PLAIN_VOICE_1});
    for (int kind = 0; kind < 3; ++kind) {
        tapStreetButton(kind);
        // The food store is not an ItemStoreMenu, so the three stores are handled through their
        // common base MainMenu.
        MainMenu* store = kind == StoreSale::BOOK_STORE   ? static_cast<MainMenu*>(books())
                          : kind == StoreSale::TOOL_STORE ? static_cast<MainMenu*>(tools())
                                                          : static_cast<MainMenu*>(foods());
        ASSERT_TRUE(store->isShown());
        // Money and clicks are noted after the store has opened, so the tap that opened it does
        // not count as a change.
        const int money = scene().getRunState().getMoney();
        const size_t clicks = ScreenHarness::countPlayed("playEffect", CLICK_SOUND);
        EXPECT_GT(screens::tapAroundPanelInGame(harness(), store), 100);
        EXPECT_TRUE(store->isShown()) << "store " << kind;
        EXPECT_TRUE(town->isShown());
        EXPECT_EQ(scene().getRunState().getMoney(), money);
        EXPECT_EQ(ScreenHarness::countPlayed("playEffect", CLICK_SOUND), clicks) << kind;
        for (MainMenu* other : {static_cast<MainMenu*>(books()), static_cast<MainMenu*>(tools()),
                                static_cast<MainMenu*>(foods())}) {
            EXPECT_EQ(other->isShown(), other == store);
        }
        // The store has to close before the next round, as the street's buttons stay disabled
        // while one is open. The food store's frame is reached through foods() because only the
        // other two can be cast to ItemStoreMenu.
        harness().tap(kind == StoreSale::FOOD_STORE ? foods()->getFrame().getCloseButton()
                                                    : static_cast<ItemStoreMenu*>(store)
                                                          ->getFrame()
                                                          .getCloseButton());
        harness().runFrames(1);
    }
}

TEST_F(Street, LeavingTheStreetHidesAnOpenStore) {
    openStreet();
    openItemStore(StoreSale::TOOL_STORE);
    // The store is still open when the footer button is tapped, so leaving the street has to hide
    // the store and release the street's buttons without its close button being used.
    revisitStreet();
    EXPECT_FALSE(tools()->isShown());
    EXPECT_FALSE(street()->myBtnsDisabledFlag);
}

TEST_F(Street, TheFoodShareButtonSitsLowerOnTheShortPhone) {
    // 960 is the 3:2 phone; the helpers otherwise prepare the 1136 one.
    prepareGame(true, true, "ja", 960);
    StreetMenu* town = openStreet({9, 2, PLAIN_VOICE_1});
    EXPECT_FLOAT_EQ(town->getShareButton(StoreSale::FOOD_STORE)->getPosition().y, 760.0f);
    // The field is placed relative to the top of the screen, half its own height below it: a field
    // 200 high would be at 960 - 100 = 860.
    EXPECT_FLOAT_EQ(town->getVoiceField()->getPosition().y,
                    960.0f - town->getVoiceField()->getContentSize().height / 2);
}

}  // namespace
}  // namespace towntest

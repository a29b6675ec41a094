#pragma once
// The main scene: the one owner of the game state for the whole run (the run's state of
// shop/RunState, the catalogs and managers) and of every screen. It draws the footer, switches
// screens (`showMenu`), drives every screen once per frame from its own update, shows the shop-full
// alert and paces the interstitials. Reached through getInstance() while one exists.
//
// Two-stage construction: `init()` loads the saved state and the catalogs only (the rules
// and their tests stop there); `create()` / `scene()` also build the screens and start the
// per-frame update.
//
// Its screens and showMenu numbers are the entries of a screen table (shop/ScreenTable; the
// game's own is shop/MainScreens): how each screen is made, its z-order, music, update, how
// showMenu shows it and its footer button. The opening, the tutorials and the rating dialog live in shop/TutorialOverlay.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Layer.h"
#include "shop/AwaySummary.h"
#include "shop/InterstitialPacing.h"
#include "shop/MainFooter.h"
#include "shop/MainScreens.h"
#include "shop/Navigation.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "shop/ScreenTable.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class AdvertisementManager;
class Combination;
class DessertManager;
class FarmMenu;
class Game;
class MainMenu;
class Mat;
class MatManager;
class StoreManager;
class TutorialOverlay;
class VoiceManager;

class GameScene : public engine::Layer, public Navigation {
public:
    // Screen numbers of showMenu (kept beside the screen table).
    static constexpr int MENU_SHOP = MainScreens::MENU_SHOP;
    static constexpr int MENU_KITCHEN = MainScreens::MENU_KITCHEN;
    static constexpr int MENU_FARM = MainScreens::MENU_FARM;
    static constexpr int MENU_STREET = MainScreens::MENU_STREET;
    static constexpr int MENU_KITCHEN_AFTER_RECIPE = MainScreens::MENU_KITCHEN_AFTER_RECIPE;
    static constexpr int MENU_RECIPE = MainScreens::MENU_RECIPE;
    static constexpr int MENU_KITCHEN_BUTTONS = MainScreens::MENU_KITCHEN_BUTTONS;
    static constexpr int MENU_OFFICE = MainScreens::MENU_OFFICE;

    // The scene that is running, or nullptr before one is made and after it is destroyed.
    static GameScene* getInstance();
    // A new autoreleased scene holding a new, fully built GameScene over that screen table.
    static engine::Scene* scene(const ScreenTable& screens = MainScreens::game());
    // A new autoreleased GameScene with its screens built; nullptr if it cannot start (also
    // when the table is not closed).
    static GameScene* create(const ScreenTable& screens = MainScreens::game());

    explicit GameScene(const ScreenTable& screens = MainScreens::game());
    ~GameScene() override;
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Loads the saved members and the window level, builds the catalogs in their fixed order
    // (recipes, ingredients, sweets and shop window, store, voices), then loads the histories.
    // Needs the asset search paths and the store in place. Builds no screen. False (and
    // nothing loaded) when the screen table is not closed.
    bool init() override;
    // The screens, the footer and the per-frame update: the rest of the scene's creation.
    void initScene();

    // The run's money, level, histories, flags and sale: handed by reference to whoever uses
    // them.
    RunState& getRunState() { return myRunState; }
    const RunState& getRunState() const { return myRunState; }
    // What every screen is made with: this scene's navigation, the run's state, the
    // catalogs. Exists once `init()` has built the catalogs.
    ScreenContext& getContext() { return *myContext; }
    // The shop window has room for another sweet at its level.
    bool availableToCook() const;

    void showMenu(int number) override;
    int getCurrentMenu() const override { return myCurrentMenu; }

    bool isDialogShowing() const override { return myDialogShowing; }
    void showCookAlertMsg() override;
    void hideCookAlertMsg() override;
    void alertOkBtnCallback(engine::Ref* sender);

    // Counts one footer press (saved) and requests an interstitial on every twelfth.
    void showInterstitialAds();
    // Saves the farm's plot timers when the farm screen exists.
    void saveGame();
    // On return to the foreground: marks the sweets sold while away, then shows the shop
    // window unless the footer pacing has just shown an interstitial.
    void checksellbackfrombackground();
    // The frame's foreground event: the return interstitial waits half a second after it.
    void setReturnFlag() { myInterstitials.returnedFromBackground(); }

    // Re-checks which books or tools are on sale (after a purchase or ingredient 70).
    void updateBookListInStore();
    void updateToolListInStore();
    // Refreshes the kitchen's method picker after a method was unlocked.
    void checkCookMenuAvailability();
    // Raises a farm area: saves the area's level and opens the level's plot, growing.
    void setFarmLevel(int area, int level);
    // Creates the farm hidden if needed and adds the units to its inventory (index = ID - 1).
    void addMat(Mat* mat, int index, int count) override;
    int getFarmFieldLevel() const;
    // The store kind a discount sale would open in: the store the street drew on this visit
    // (-1: none, also before the street exists).
    int getReadyForDiscountMode() const override;
    float getFooterHeight() const override;

    // The tutorials and the rating dialog (shop/TutorialOverlay).
    void showTutorial(int step) override;
    void turnTutorialOff() override;
    bool isTutorialShowing() const override { return myTutorialShowing; }
    int getTutorialStep() const override { return myTutorialStep; }
    void showRate() override;
    TutorialOverlay& getTutorialOverlay() const { return *myTutorialOverlay; }
    // The background event: a tutorial sequence showing is cut short (its key stays unsaved,
    // so its screen runs it again), then the farm is saved.
    void didEnterBackground();
    void loadGameAfterOpening();

    // The per-frame update (scheduled once the scene is built).
    void update(float dt) override;
    void onEnter() override;

    // The screen that number shows if it exists (4 and 6: the kitchen); creates nothing.
    MainMenu* getScreen(int number) const;
    // The screen of that class if it exists; nullptr also when the table has no entry of that
    // class. The cast is sound: the table makes each slot's screen with its entry's class.
    template <class Screen>
    Screen* screen() const {
        return static_cast<Screen*>(screenOfType(typeid(Screen)));
    }
    // What happened while the player was away, told on return (the panel, once due).
    const AwaySummary& getAwaySummary() const { return myAway; }

private:
    // Declared before the managers, which keep references to it.
    RunState myRunState;
    AwaySummary myAway;
    AwaySummary::Snapshot awaySnapshot() const;
    void showAwaySummaryWhenDue(float dt);

public:
    std::unique_ptr<StoreManager> myStoreManager;
    std::unique_ptr<MatManager> myMatManager;
    std::unique_ptr<DessertManager> myDessertManager;
    std::unique_ptr<Combination> myCombination;
    std::unique_ptr<VoiceManager> myVoiceManager;
    bool myDialogShowing = false;
    int myOpeningState = 0;
    bool myGameLoaded = false;
    bool myTutorialShowing = false;
    int myTutorialStep = 0;
    bool myRateShowing = false;
    AdvertisementManager* myAdManager = nullptr;  // the Game's, lives for the process
    Game* myGame = nullptr;
    int myCurrentMenu = MENU_SHOP;
    bool myInterstitialShown = false;

private:
    // Builds the managers over the run's state and connects what they signal.
    void createManagers();
    // The screen of that number, created (and added hidden at (0, 0), at its z-order) if
    // needed; nullptr when the game has no such screen.
    MainMenu* screenFor(int number);
    // The farm screen, created hidden if needed; nullptr in a scene without screens.
    FarmMenu* farmScreen();
    MainMenu* screenOfType(const std::type_info& type) const;
    void footerCallback(int number);
    void onBackKey();
    void updateSharedForSale();
    void updateSaleCountdown(float dt);

    // Screens: children of the scene, one slot per entry of the table, made when first
    // needed (or at start, as the entry says), then kept.
    const ScreenTable myTable;
    std::vector<MainMenu*> myScreens;
    std::unique_ptr<ScreenContext> myContext;
    std::unique_ptr<TutorialOverlay> myTutorialOverlay;
    engine::Sprite* myFooter = nullptr;
    engine::Sprite* myAlertDialog = nullptr;
    InterstitialPacing myInterstitials;
    bool myScreensBuilt = false;
};

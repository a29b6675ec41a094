/*
 * Owns the run's state and managers and moves the player between screens. Construction goes in
 * stages: init() loads state and catalogs, initScene() adds the key listener and the frame update,
 * and loadGameAfterOpening() makes the footer and the first screens and sets myGameLoaded, which
 * gates most later work. From then on footer presses and digit keys go through footerCallback() to
 * showMenu(), while update() drives the built screens from the table. Screens are built lazily by
 * screenFor(), so code here that looks one up must cope with nullptr.
 */
#include "shop/GameScene.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/Game.h"
#include "frame/Language.h"
#include "frame/NumberedList.h"
#include "kitchen/KitchenKeys.h"
#include "kitchen/KitchenMenu.h"
#include "kitchen/MainMenu.h"
#include "kitchen/MatManager.h"
#include "office/Debt.h"
#include "office/OfficeKeys.h"
#include "office/VoiceManager.h"
#include "platform/AdvertisementManager.h"
#include "platform/CommonFunction.h"
#include "shop/AwayPanel.h"
#include "shop/Combination.h"
#include "shop/DessertManager.h"
#include "shop/InterstitialPacing.h"
#include "shop/MainFooter.h"
#include "shop/ShopFullAlert.h"
#include "shop/ShopKeys.h"
#include "shop/ShopMenu.h"
#include "shop/TutorialOverlay.h"
#include "town/FarmKeys.h"
#include "town/FarmMenu.h"
#include "town/FarmTables.h"
#include "town/StoreManager.h"
#include "town/StreetMenu.h"
#include "town/TownKeys.h"

namespace {

// Set in the constructor, so getInstance() already answers while init() is running.
GameScene* theInstance = nullptr;

constexpr int ALERT_Z = 7000;

}  // namespace

GameScene* GameScene::getInstance() {
    return theInstance;
}

engine::Scene* GameScene::scene(const ScreenTable& screens) {
    GameScene* layer = create(screens);
    if (!layer) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

// init() must succeed before initScene() runs, because screens are built from the context that
// init() creates. A layer that fails is deleted directly, as it has not been given to
// autorelease() yet.
GameScene* GameScene::create(const ScreenTable& screens) {
    auto* layer = new GameScene(screens);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->initScene();
    layer->autorelease();
    return layer;
}

// myScreens takes its size from myTable, so myTable must stay declared before it in the class.
// Every slot starts as nullptr, meaning "not built yet".
GameScene::GameScene(const ScreenTable& screens)
    : myTable(screens),
      myScreens(myTable.slotCount(), nullptr),
      myTutorialOverlay(std::make_unique<TutorialOverlay>(*this)) {
    theInstance = this;
}

GameScene::~GameScene() {
    // The screens and the managers reach the scene while they are torn down (none saves
    // then, but a lookup must not find a half-destroyed scene), so they go first.
    removeAllChildren();
    // The slots are plain pointers that removing the children may leave dangling. Nulling them
    // makes getScreen() and screen() answer nullptr while the managers are torn down.
    std::fill(myScreens.begin(), myScreens.end(), nullptr);
    myTutorialOverlay.reset();
    myVoiceManager.reset();
    myStoreManager.reset();
    myDessertManager.reset();
    myMatManager.reset();
    myCombination.reset();
    // If another scene was constructed in the meantime, the pointer belongs to that one and must
    // stay.
    if (theInstance == this) {
        theInstance = nullptr;
    }
}

bool GameScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    if (const char* problem = myTable.problem()) {
        engine::Log::info("GameScene: the screen table is not closed: %s", problem);
        return false;
    }
    myRunState.load();
    myGame = Game::getInstance();
    // Without a Game the ad manager stays null, which is why each use of it in this class is
    // guarded.
    myAdManager = myGame ? myGame->getAdManager() : nullptr;

    // The managers' callbacks are connected here, before any catalog loads, so a signal raised
    // during loading already reaches the scene. With no screens built, the handlers that need one
    // find nullptr and skip it.
    createManagers();
    myCombination->init();
    myMatManager->loadXMLData();
    myMatManager->initMatInStore();
    myDessertManager->loadXMLData();
    myDessertManager->initDessertInStore();
    myStoreManager->loadXMLData();
    myVoiceManager->loadXMLData();

    // Before any screen exists: showing the shop window may sell sweets at once, and each
    // sale writes the whole sold history, which must already hold the saved entries.
    myRunState.loadHistories();
    return true;
}

// Order matters: DessertManager is handed references to three other managers, and the context
// dereferences all of them, so each must exist before it is passed on.
void GameScene::createManagers() {
    myCombination = std::make_unique<Combination>();
    myMatManager = std::make_unique<MatManager>(myRunState);
    myVoiceManager = std::make_unique<VoiceManager>(myRunState);
    myDessertManager = std::make_unique<DessertManager>(myRunState, *myMatManager, *myCombination,
                                                        *myVoiceManager);
    myStoreManager = std::make_unique<StoreManager>(myRunState);
    myContext = std::make_unique<ScreenContext>(ScreenContext{*this, myRunState, *myMatManager,
                                                              *myDessertManager, *myStoreManager,
                                                              *myVoiceManager, *myCombination});
    // The callbacks capture `this`; that holds because the scene owns the managers and resets them
    // in its destructor.
    myMatManager->setMat70StockedCallback([this] { updateBookListInStore(); });
    myStoreManager->setCookMethodsChangedCallback([this] { checkCookMenuAvailability(); });
    myStoreManager->setFarmLevelRaisedCallback(
        [this](int area, int level) { setFarmLevel(area, level); });
    // Sweets put back into the window (help's reset undone) are drawn at once if it is shown;
    // a hidden window draws them when it shows.
    myDessertManager->setWindowRestockedCallback([this] {
        ShopMenu* shop = screen<ShopMenu>();
        if (shop && shop->isShown()) {
            shop->clearDessertsInStore();
            shop->initDessertsInStore();
        }
    });
}

void GameScene::initScene() {
    if (myScreensBuilt) {
        return;
    }
    // Also read by farmScreen(), which refuses to build the farm until this is set. That keeps a
    // scene that only ran init() free of screens.
    myScreensBuilt = true;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("7_foodstuff_list/7_foodstuff_list.plist");
    frames.addSpriteFramesWithFile("5_Sweets/smallsweet_default.plist");
    frames.addSpriteFramesWithFile("4_foodstuff/mat1-hd.plist");
    frames.addSpriteFramesWithFile("4_foodstuff/mat2-hd.plist");

    myTutorialOverlay->start();

    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    // The panels shown over a screen hear the window's keys first (PanelKeys); what reaches the
    // scene has no panel in the way: Escape asks what the back key asks, 1 to 5 press the
    // footer's buttons.
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
        // Back and Escape work at any time, even before the game is loaded. The digits are held
        // back until loading is done and while a dialog or tutorial shows; otherwise they take the
        // same path as a footer button.
        if (key == engine::KeyCode::BACK || key == engine::KeyCode::ESCAPE) {
            onBackKey();
        } else if (const int number =
                       MainFooter::numberOfDigitKey(key, myTable.footerButtons());
                   number >= 0) {
            if (myGameLoaded && !myDialogShowing && !myTutorialShowing) {
                footerCallback(number);
            }
        }
    };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, this);
    scheduleUpdate();
}

void GameScene::loadGameAfterOpening() {
    if (myGameLoaded) {
        return;
    }
    myFooter = MainFooter::addTo(this, myTable.footerButtons(),
                                 [this](int number) { footerCallback(number); });
    // Made before showMenu() below, since a full switch of screens hides the alert.
    myAlertDialog =
        ShopFullAlert::create([this](engine::Ref* sender) { alertOkBtnCallback(sender); });
    addChild(myAlertDialog, ALERT_Z);
    // Entries that share another entry's screen are skipped, and those not marked for the start
    // wait until screenFor() is first asked for them.
    for (const MainScreen& entry : myTable.entries()) {
        if (entry.ownsScreen() && entry.createdAtStart) {
            screenFor(entry.number);
        }
    }
    showMenu(MENU_SHOP);
    // showMenu() starts music only when the track differs from the current menu's. myCurrentMenu
    // begins as MENU_SHOP, so showing the shop first changes nothing and the music has to be
    // started here.
    AudioManager::stopAllSounds();
    AudioManager::playBGM(MainScreens::MAIN_MUSIC);
    myGameLoaded = true;
    // The window and the money as loaded, before the first frame sells what sold meanwhile.
    myAway.start(awaySnapshot());
}

// Several numbers can share one slot (4 and 6 both lead to the kitchen), so the screen is built
// once and found again under each of them.
MainMenu* GameScene::screenFor(int number) {
    const int slot = myTable.slotOf(number);
    if (slot < 0) {
        engine::Log::info("showMenu: no screen number %d in the game", number);
        return nullptr;
    }
    const MainScreen& entry = myTable.entries()[static_cast<size_t>(slot)];
    // A reference into the vector, so the assignment below fills the slot. It stays valid because
    // myScreens never changes size. While create() runs the slot is still null, so a lookup of
    // this screen from there finds nothing.
    MainMenu*& screen = myScreens[static_cast<size_t>(slot)];
    if (!screen) {
        screen = entry.create(getContext());
        // The slot stays null after a failure, so the next request tries to build the screen
        // again.
        if (!screen) {
            engine::Log::info("showMenu: screen %d could not be built", entry.number);
            return nullptr;
        }
        screen->setPosition(engine::Vec2::ZERO);
        addChild(screen, entry.zOrder);
    }
    return screen;
}

MainMenu* GameScene::getScreen(int number) const {
    const int slot = myTable.slotOf(number);
    return slot >= 0 ? myScreens[static_cast<size_t>(slot)] : nullptr;
}

MainMenu* GameScene::screenOfType(const std::type_info& type) const {
    const int slot = myTable.slotOfType(type);
    return slot >= 0 ? myScreens[static_cast<size_t>(slot)] : nullptr;
}

// Does nothing while the rating dialog shows or when the screen cannot be had. Otherwise the table
// entry decides how much happens: only a hook, a screen laid over the others, or a full switch.
void GameScene::showMenu(int number) {
    if (myRateShowing) {
        return;
    }
    MainMenu* target = screenFor(number);
    if (!target) {
        return;
    }
    // Safe to dereference, as screenFor() has already found the number. This is the number's own
    // entry, so two numbers sharing a screen can still differ in hook and way of showing.
    const MainScreen& entry = *myTable.entryOf(number);
    CommonFunction::getInstance()->hideWebViewAds(0);
    switch (entry.showing) {
        // The target is neither shown nor hidden and the music is left alone; the hook is the
        // whole effect. It is called without a test, so an entry of this kind must have one.
        case Showing::InPlace:
            entry.hook(*target);
            myCurrentMenu = entry.currentAfterShowing();
            return;
        // The other screens stay as they are underneath, and music and alert are untouched.
        case Showing::Over:
            target->show();
            if (entry.hook) {
                entry.hook(*target);
            }
            myCurrentMenu = entry.currentAfterShowing();
            return;
        case Showing::Switch:
            break;
    }
    // The target is hidden too if it was showing, so it goes through hide() and then show() again.
    for (MainMenu* screen : myScreens) {
        if (screen) {
            screen->hide();
        }
    }
    myDialogShowing = false;
    hideCookAlertMsg();

    const char* music = myTable.musicOf(number);
    // Comparing through std::string compares the text, not the addresses. Two screens with the
    // same track let it play on without a restart. myCurrentMenu must still hold the old number
    // here.
    if (std::string(music) != myTable.musicOf(myCurrentMenu)) {
        AudioManager::stopAllSounds();
        AudioManager::playBGM(music);
    }

    target->show();
    // Changed after show(), so during show() getCurrentMenu() still gives the previous menu, while
    // the hook below already sees the new one.
    myCurrentMenu = entry.currentAfterShowing();
    if (entry.hook) {
        entry.hook(*target);
    }
    // Only a full switch gets this far; the other two ways of showing return earlier.
    if (myRunState.myRecipeStatusCount == 3) {
        showRate();
    }
}

void GameScene::footerCallback(int number) {
    if (myTutorialShowing) {
        return;
    }
    // Pressing the button of the current menu costs nothing: no sound, no counted press, no save.
    if (myCurrentMenu == number) {
        return;
    }
    showMenu(number);
    AudioManager::playTapSound();
    showInterstitialAds();
    saveGame();
}

void GameScene::showInterstitialAds() {
    // The flag goes by reference: the pacing sets it, and checksellbackfrombackground() reads it
    // to decide whether to go back to the shop.
    InterstitialPacing::countFooterPress(myGame, myInterstitialShown);
}

void GameScene::showCookAlertMsg() {
    // Set even when no alert has been built. The flag blocks the digit keys and holds back the
    // away summary until hideCookAlertMsg() clears it.
    myDialogShowing = true;
    if (myAlertDialog) {
        myAlertDialog->setVisible(true);
    }
}

void GameScene::hideCookAlertMsg() {
    if (myAlertDialog) {
        myAlertDialog->setVisible(false);
    }
    myDialogShowing = false;
}

void GameScene::alertOkBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    hideCookAlertMsg();
}

void GameScene::saveGame() {
    if (FarmMenu* farm = screen<FarmMenu>()) {
        farm->saveData();
    }
}

void GameScene::checksellbackfrombackground() {
    if (myDessertManager) {
        myDessertManager->checkSellWhenBackFromBackground();
    }
    if (myGameLoaded) {
        // Only the time of return is noted now. Money and window count are read later, when the
        // summary is due, so they include the sales settled just above.
        myAway.arrive(awaySnapshot().time);
    }
    if (!myInterstitialShown && myGameLoaded) {
        showMenu(MENU_SHOP);
    }
}

void GameScene::onEnter() {
    engine::Layer::onEnter();
    if (myAdManager) {
        myAdManager->setCanShowWebViewIconAds(false);
        myAdManager->setcanShowIconAds(false);
        myAdManager->setCanShowHouseAds(false);
        myAdManager->setCanShowDialogAds(false);
        myAdManager->setCanShowBannerAds(true);
    }
    CommonFunction::getInstance()->showAdStirAds(true);
}

// An open web view takes the first press and closes; only the next press brings up the dialog. The
// key never switches screens.
void GameScene::onBackKey() {
    CommonFunction* bridge = CommonFunction::getInstance();
    if (bridge->isWebViewVisible()) {
        bridge->hideWebView();
    } else {
        bridge->showAidSDKDialog();
    }
}

// Ads, interstitial pacing and the overlay run on every frame, the screens only once the game is
// loaded, and everything after the tutorial test pauses during a tutorial.
void GameScene::update(float dt) {
    if (myAdManager) {
        myAdManager->tick(dt, this);
    }
    myInterstitials.update(dt, myGame, myInterstitialShown);
    // Has to come before the myGameLoaded test, because the opening that the overlay runs takes
    // place before the game is loaded.
    myTutorialOverlay->update(dt);
    if (!myGameLoaded) {
        return;
    }
    // The screens that run during a tutorial come first in this order.
    const std::vector<size_t>& order = myTable.updateOrder();
    // The order holds slot indexes, valid for both entries() and myScreens. `next` is shared by
    // the two loops: with flags true, true, false, false the first loop updates two screens and
    // stops at the third, where the second loop carries on.
    auto next = order.begin();
    for (; next != order.end() && myTable.entries()[*next].updatesDuringTutorial; ++next) {
        if (MainMenu* screen = myScreens[*next]) {
            screen->update(dt);
        }
    }
    // Tested after the first loop, so a tutorial started by one of those screens holds back the
    // rest in the same frame.
    if (myTutorialShowing) {
        return;
    }
    for (; next != order.end(); ++next) {
        if (MainMenu* screen = myScreens[*next]) {
            screen->update(dt);
        }
    }
    updateSharedForSale();
    updateSaleCountdown(dt);
    showAwaySummaryWhenDue(dt);
    if (FarmMenu* farm = screen<FarmMenu>()) {
        farm->AdsProcess();
    }
}

// Uses up the bridge's "shared" mark. A share not meant for a sale is just cleared. One made
// during a running sale is left pending, so it starts another sale once the current one is over.
void GameScene::updateSharedForSale() {
    CommonFunction* bridge = CommonFunction::getInstance();
    if (!bridge->isGameShared()) {
        return;
    }
    if (myRunState.myShareForSale) {
        if (myRunState.isInSaleTime()) {
            return;
        }
        bridge->resetGameShared();
        myRunState.startSaleTime(getReadyForDiscountMode());
        return;
    }
    bridge->resetGameShared();
}

void GameScene::updateSaleCountdown(float dt) {
    if (!myRunState.countSaleDown(dt)) {
        return;
    }
    if (StreetMenu* street = screen<StreetMenu>()) {
        street->mySaleDrawnFlag = false;
    }
}

bool GameScene::availableToCook() const {
    return myDessertManager && myDessertManager->availableToCook();
}

void GameScene::updateBookListInStore() {
    if (myStoreManager) {
        myStoreManager->checkBookAvailableInStore();
    }
}

void GameScene::updateToolListInStore() {
    if (myStoreManager) {
        myStoreManager->checkToolAvailableInStore();
    }
}

void GameScene::checkCookMenuAvailability() {
    if (KitchenMenu* kitchen = screen<KitchenMenu>()) {
        kitchen->checkCookMenuAvailability();
    }
}

void GameScene::setFarmLevel(int area, int level) {
    if (FarmMenu* farm = farmScreen()) {
        farm->setFarmLevel(area, level);
        return;
    }
    // A scene without screens (the rules alone) keeps what the farm reads when it is built:
    // the area's level, and the level's plot growing.
    if (level < 1 || level > 3) {
        return;
    }
    DataManager* data = DataManager::getInstance();
    data->saveData(FarmKeys::level(area), level);
    data->saveData(FarmKeys::status(area, level - 1), 1);
}

FarmMenu* GameScene::farmScreen() {
    if (!myScreensBuilt) {
        return nullptr;
    }
    // Called only to make sure the farm is built. If that fails, the typed lookup below gives
    // nullptr, which callers must expect.
    screenFor(MENU_FARM);
    return screen<FarmMenu>();
}

void GameScene::addMat(Mat* mat, int index, int count) {
    if (FarmMenu* farm = farmScreen()) {
        farm->addItemInInventory(mat, index, count);
    }
}

int GameScene::getFarmFieldLevel() const {
    constexpr int FIELD_AREA = 1;
    // Only looks the farm up and never builds it; until it exists the answer is level 1.
    const FarmMenu* farm = screen<FarmMenu>();
    return farm ? farm->getFarmLevel(FIELD_AREA) : 1;
}

int GameScene::getReadyForDiscountMode() const {
    const StreetMenu* street = screen<StreetMenu>();
    return street ? street->mySaleStore : -1;
}

float GameScene::getFooterHeight() const {
    return myFooter ? myFooter->getContentSize().height : 0.0f;
}

void GameScene::showTutorial(int step) {
    myTutorialOverlay->showTutorial(step);
}

void GameScene::turnTutorialOff() {
    myTutorialOverlay->turnTutorialOff();
}

void GameScene::didEnterBackground() {
    myTutorialOverlay->cutShort();
    saveGame();
    if (myGameLoaded) {
        // Pairs with arrive() in checksellbackfrombackground() under the same myGameLoaded
        // condition. Taken after the save, as the last step before leaving.
        myAway.leave(awaySnapshot());
    }
}

AwaySummary::Snapshot GameScene::awaySnapshot() const {
    AwaySummary::Snapshot now;
    now.time = CommonFunction::getInstance()->getCurrentTime();
    now.money = myRunState.getMoney();
    now.windowCount =
        myDessertManager ? static_cast<int>(myDessertManager->myDessertInStoreManager.size()) : 0;
    return now;
}

void GameScene::showAwaySummaryWhenDue(float dt) {
    if (!myAway.isDue()) {
        return;
    }
    myAway.tick(dt);
    // After what the game shows on return, never over the opening or a tutorial.
    if (!myAway.hasSettled() || myTutorialShowing || myDialogShowing ||
        getChildByName(AwayPanel::NAME) != nullptr) {
        return;
    }
    std::vector<int> ready;
    if (const FarmMenu* farm = screen<FarmMenu>()) {
        for (int area = 0; area < FarmTables::AREA_COUNT; ++area) {
            const auto& plots = farm->myPlotStatus[static_cast<size_t>(area)];
            // One ready plot is enough, so an area with three of them is still listed once.
            if (std::find(plots.begin(), plots.end(), FarmTables::PLOT_READY) != plots.end()) {
                ready.push_back(area);
            }
        }
    }
    const AwaySummary::Snapshot now = awaySnapshot();
    const bool streetOpen = myRunState.myBuyFirstBook != 0;
    AwaySummary::Report report = myAway.take(now, ready, false);
    // Needs awaySeconds from take(), and must be filled in before isEmpty() and linesOf() read the
    // report.
    report.townNews = streetOpen && report.awaySeconds >= StreetMenu::MISSION_VOICE_PAUSE;
    if (!report.isEmpty()) {
        addChild(AwayPanel::create(AwaySummary::linesOf(report)), AwayPanel::Z_ORDER);
    }
}

void GameScene::showRate() {
    myTutorialOverlay->showRate();
}

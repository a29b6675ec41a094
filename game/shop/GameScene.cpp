#include "shop/GameScene.h"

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
#include "frame/Util.h"
#include "kitchen/KitchenMenu.h"
#include "kitchen/MainMenu.h"
#include "kitchen/MatManager.h"
#include "kitchen/RecipeMenu.h"
#include "office/VoiceManager.h"
#include "platform/AdvertisementManager.h"
#include "platform/CommonFunction.h"
#include "shop/Combination.h"
#include "shop/DessertManager.h"
#include "shop/MainFooter.h"
#include "shop/ShopFullAlert.h"
#include "shop/ShopMenu.h"
#include "town/FarmMenu.h"
#include "town/StoreManager.h"

namespace {

GameScene* theInstance = nullptr;

constexpr const char* CLICK_SOUND = "sounds/S081-1308.mp3";
constexpr const char* MAIN_MUSIC = "sounds/450-05.mp3";
constexpr const char* STREET_MUSIC = "sounds/SC-7405.mp3";

constexpr int ALERT_Z = 7000;

std::string numbered(const char* key, int n) {
    return std::string(key) + "_" + std::to_string(n);
}

int screenZOrder(int number) {
    switch (number) {
        case GameScene::MENU_SHOP:
            return Util::LAYER_UI + 1050;
        case GameScene::MENU_FARM:
            return Util::LAYER_UI + 1100;
        case GameScene::MENU_STREET:
            return Util::LAYER_UI + 1150;
        case GameScene::MENU_RECIPE:
            return Util::LAYER_UI + 1001;
        case GameScene::MENU_OFFICE:
            return Util::LAYER_UI + 1200;
        default:
            return Util::LAYER_UI + 1000;  // the kitchen
    }
}

}  // namespace

GameScene* GameScene::getInstance() {
    return theInstance;
}

engine::Scene* GameScene::scene() {
    GameScene* layer = create();
    if (!layer) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

GameScene* GameScene::create() {
    auto* layer = new GameScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->initScene();
    layer->autorelease();
    return layer;
}

GameScene::GameScene() {
    theInstance = this;
}

GameScene::~GameScene() {
    // The screens and the managers reach the scene while they are torn down (none saves
    // then, but a lookup must not find a half-destroyed scene), so they go first.
    removeAllChildren();
    myVoiceManager.reset();
    myStoreManager.reset();
    myDessertManager.reset();
    myMatManager.reset();
    myCombination.reset();
    if (theInstance == this) {
        theInstance = nullptr;
    }
}

bool GameScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    DataManager* data = DataManager::getInstance();
    if (data->loadData("KEY_DEBT_VALUE", START_DEBT) > START_DEBT) {
        data->saveData("KEY_DEBT_VALUE", START_DEBT);
        setMoney(0);
    }
    loadSavedMembers();
    myGame = Game::getInstance();
    myAdManager = myGame ? myGame->getAdManager() : nullptr;
    // The level must be known before the shop window is rebuilt: marking the sweets that sold
    // while the game was closed compares the window's size with the level's threshold.
    if (data->loadData("KEY_SHOW_WINDOW_FLAG", 0) == 1) {
        myShowWindowLevel = 2;
    }
    if (data->loadData("KEY_SHOW_WINDOW_FLAG_2", 0) == 1) {
        myShowWindowLevel = 3;
    }

    myCombination = std::make_unique<Combination>();
    myCombination->init();
    myMatManager = std::make_unique<MatManager>();
    myMatManager->loadXMLData();
    myMatManager->initMatInStore();
    myDessertManager = std::make_unique<DessertManager>();
    myDessertManager->loadXMLData();
    myDessertManager->initDessertInStore();
    myStoreManager = std::make_unique<StoreManager>();
    myStoreManager->loadXMLData();
    myVoiceManager = std::make_unique<VoiceManager>();
    myVoiceManager->loadXMLData();

    // Before any screen exists: showing the shop window may sell sweets at once, and each
    // sale writes the whole sold history, which must already hold the saved entries.
    loadHistories();
    return true;
}

void GameScene::loadSavedMembers() {
    DataManager* data = DataManager::getInstance();
    myMoney = data->loadData("KEY_MONEY", START_MONEY);
    myBuyFirstBook = data->loadData("KEY_BUY_FIRST_BOOK", 0);
    myCookMethodFlags[0] = data->loadData(numbered("KEY_COOK_METHOD_FLAG", 1), 0);
    myCookMethodFlags[1] = data->loadData(numbered("KEY_COOK_METHOD_FLAG", 4), 0);
    myCookMethodFlags[2] = data->loadData(numbered("KEY_COOK_METHOD_FLAG", 5), 0);
    myFarmTutorialDone = data->loadData(numbered("KEY_TUTORIAL_FLAG", 8), 0);
    myMat70Flag = data->loadData("KEY_MAT_70_FLAG", 0);
    myRecipeStatusCount = data->loadData("KEY_RECIPE_STATUS_COUNT", 0);
}

void GameScene::loadHistories() {
    DataManager* data = DataManager::getInstance();
    mySoldHistory.clear();
    const int soldCount = data->loadData("KEY_SOLD_HISTORY", 0);
    for (int k = 1; k <= soldCount; ++k) {
        const int id = data->loadData(numbered("KEY_SOLD_HISTORY", k), 0);
        if (id != 0) {
            mySoldHistory.push_back(id);
        }
    }
    myVoiceHistory.clear();
    myMissionTypes.clear();
    const int voiceCount = data->loadData("KEY_VOICE_HISTORY", 0);
    for (int k = 1; k <= voiceCount; ++k) {
        const int id = data->loadData(numbered("KEY_VOICE_HISTORY", k), 0);
        if (id != 0) {
            myVoiceHistory.push_back(id);
        }
    }
    for (int k = 1; k <= voiceCount; ++k) {
        myMissionTypes.push_back(data->loadData(numbered("KEY_CURRENT_MISSION_TYPE", k), 0));
    }
}

void GameScene::initScene() {
    if (myScreensBuilt) {
        return;
    }
    myScreensBuilt = true;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("7_foodstuff_list/7_foodstuff_list.plist");
    frames.addSpriteFramesWithFile("5_Sweets/smallsweet_default.plist");
    frames.addSpriteFramesWithFile("4_foodstuff/mat1-hd.plist");
    frames.addSpriteFramesWithFile("4_foodstuff/mat2-hd.plist");

    // The opening is not built yet: every run starts as after it (state 2), without marking
    // it seen, so the first run shows it once it exists.
    myOpeningState = 2;
    loadGameAfterOpening();

    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::BACK) {
            onBackKey();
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
    buildFooter();
    buildAlert();
    screenFor(MENU_SHOP);
    screenFor(MENU_KITCHEN);
    showMenu(MENU_SHOP);
    AudioManager::stopAllSounds();
    AudioManager::playBGM(MAIN_MUSIC);
    myGameLoaded = true;
}

std::vector<MainMenu*> GameScene::allScreens() const {
    std::vector<MainMenu*> screens;
    for (MainMenu* screen :
         {static_cast<MainMenu*>(myShopMenu), static_cast<MainMenu*>(myKitchenMenu),
          static_cast<MainMenu*>(myFarmMenu), myStreetMenu, static_cast<MainMenu*>(myRecipeMenu),
          myOfficeMenu}) {
        if (screen) {
            screens.push_back(screen);
        }
    }
    return screens;
}

void GameScene::buildFooter() {
    myFooter = MainFooter::addTo(this, [this](int number) { footerCallback(number); });
}

void GameScene::buildAlert() {
    myAlertDialog =
        ShopFullAlert::create([this](engine::Ref* sender) { alertOkBtnCallback(sender); });
    addChild(myAlertDialog, ALERT_Z);
}

template <class Screen>
Screen* GameScene::addScreen(int number) {
    Screen* screen = Screen::create();
    if (!screen) {
        engine::Log::info("showMenu: screen %d could not be built", number);
        return nullptr;
    }
    screen->setPosition(engine::Vec2::ZERO);
    addChild(screen, screenZOrder(number));
    return screen;
}

MainMenu* GameScene::screenFor(int number) {
    switch (number) {
        case MENU_SHOP:
            if (!myShopMenu) {
                myShopMenu = addScreen<ShopMenu>(number);
            }
            return myShopMenu;
        case MENU_KITCHEN:
        case MENU_KITCHEN_AFTER_RECIPE:
        case MENU_KITCHEN_BUTTONS:
            if (!myKitchenMenu) {
                myKitchenMenu = addScreen<KitchenMenu>(MENU_KITCHEN);
            }
            return myKitchenMenu;
        case MENU_FARM:
            if (!myFarmMenu) {
                myFarmMenu = addScreen<FarmMenu>(number);
            }
            return myFarmMenu;
        case MENU_RECIPE:
            if (!myRecipeMenu) {
                myRecipeMenu = addScreen<RecipeMenu>(number);
            }
            return myRecipeMenu;
        case MENU_STREET:
        case MENU_OFFICE:
            engine::Log::info("showMenu: screen %d is not in the game yet", number);
            return nullptr;
        default:
            engine::Log::info("showMenu: no screen number %d", number);
            return nullptr;
    }
}

void GameScene::showMenu(int number) {
    if (myRateShowing) {
        return;
    }
    MainMenu* target = screenFor(number);
    if (!target) {
        return;
    }
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->hideWebViewAds(0);
    if (number == MENU_RECIPE) {
        myRecipeMenu->show();
        myRecipeMenu->showList(0);
        myRecipeMenu->myOpenedFromKitchen = true;
        myCurrentMenu = MENU_KITCHEN;
        return;
    }
    if (number == MENU_KITCHEN_BUTTONS) {
        myKitchenMenu->enableBtns();
        myCurrentMenu = MENU_KITCHEN_AFTER_RECIPE;
        return;
    }
    for (MainMenu* screen : allScreens()) {
        if (screen) {
            screen->hide();
        }
    }
    myDialogShowing = false;
    hideCookAlertMsg();

    const bool streetWasCurrent = myCurrentMenu == MENU_STREET;
    if (number == MENU_STREET) {
        if (!streetWasCurrent) {
            AudioManager::stopAllSounds();
            AudioManager::playBGM(STREET_MUSIC);
        }
    } else if (streetWasCurrent) {
        AudioManager::stopAllSounds();
        AudioManager::playBGM(MAIN_MUSIC);
    }

    target->show();
    myCurrentMenu = number;
    if (number == MENU_FARM && bridge->isNetworkAvailable()) {
        bridge->showWebViewAds(0);
    }
    if (myRecipeStatusCount == 3) {
        showRate();
    }
}

void GameScene::footerCallback(int number) {
    if (myTutorialShowing) {
        return;
    }
    if (myCurrentMenu == number) {
        return;
    }
    showMenu(number);
    AudioManager::playEff(CLICK_SOUND);
    showInterstitialAds();
    saveGame();
}

void GameScene::showInterstitialAds() {
    DataManager* data = DataManager::getInstance();
    const int count = data->loadData("INTERSTITIAL_COUNT", 0) + 1;
    data->saveData("INTERSTITIAL_COUNT", count);
    if (count % INTERSTITIAL_EVERY != 0) {
        return;
    }
    if (myGame) {
        myGame->showInterstitial(0);
    }
    if (!Language::isJapanese()) {
        myInterstitialShown = true;
    }
}

void GameScene::showCookAlertMsg() {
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
    AudioManager::playEff(CLICK_SOUND);
    hideCookAlertMsg();
}

void GameScene::startSaleTime(int kind) {
    mySaleKind = kind;
    mySaleTimeLeft = SALE_SECONDS;
    setSaleFlag(true);
}

void GameScene::saveGame() {
    if (myFarmMenu) {
        myFarmMenu->saveData();
    }
}

void GameScene::checksellbackfrombackground() {
    if (myDessertManager) {
        myDessertManager->checkSellWhenBackFromBackground();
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

void GameScene::onBackKey() {
    CommonFunction* bridge = CommonFunction::getInstance();
    if (bridge->isWebViewVisible()) {
        bridge->hideWebView();
    } else {
        bridge->showAidSDKDialog();
    }
}

void GameScene::update(float dt) {
    if (myAdManager) {
        myAdManager->tick(dt, this);
    }
    updateReturnInterstitial(dt);
    // The rating dialog's removal after its button joins here with the dialog.
    if (!myGameLoaded) {
        return;
    }
    for (MainMenu* screen : {myStreetMenu, static_cast<MainMenu*>(myFarmMenu)}) {
        if (screen) {
            screen->update(dt);
        }
    }
    if (myTutorialShowing) {
        return;
    }
    for (MainMenu* screen :
         {static_cast<MainMenu*>(myKitchenMenu), static_cast<MainMenu*>(myRecipeMenu), myOfficeMenu,
          static_cast<MainMenu*>(myShopMenu)}) {
        if (screen) {
            screen->update(dt);
        }
    }
    updateSharedForSale();
    updateSaleCountdown(dt);
    if (myFarmMenu) {
        myFarmMenu->AdsProcess();
    }
}

void GameScene::updateReturnInterstitial(float dt) {
    if (!myReturnedFromBackground) {
        return;
    }
    myReturnTimer += dt;
    if (myReturnTimer <= RETURN_INTERSTITIAL_DELAY) {
        return;
    }
    myReturnTimer = 0.0f;
    myReturnedFromBackground = false;
    if (myInterstitialShown) {
        myInterstitialShown = false;
        return;
    }
    if (myReturnInterstitialCount % 2 != 0 || !myGame) {
        return;
    }
    ++myReturnInterstitialCount;
    if (Language::isJapanese()) {
        myGame->showNendInterstitial();
    } else {
        myGame->showImobileInterstitial(1);
    }
}

void GameScene::updateSharedForSale() {
    CommonFunction* bridge = CommonFunction::getInstance();
    if (!bridge->isGameShared()) {
        return;
    }
    if (myShareForSale) {
        if (myInSaleTime) {
            return;
        }
        bridge->resetGameShared();
        startSaleTime(getReadyForDiscountMode());
        return;
    }
    bridge->resetGameShared();
}

void GameScene::updateSaleCountdown(float dt) {
    if (!myInSaleTime) {
        return;
    }
    if (mySaleTimeLeft > 0.0f) {
        mySaleTimeLeft -= dt;
        return;
    }
    // The street's discount mark is cleared here once the street is in the game.
    setSaleFlag(false);
}

void GameScene::setMoney(int money) {
    myMoney = money;
    DataManager::getInstance()->saveData("KEY_MONEY", money);
}

int GameScene::getWindowCapacity(int level) {
    switch (level) {
        case 1:
            return 20;
        case 2:
            return 40;
        case 3:
            return 60;
        default:
            return 0;
    }
}

bool GameScene::availableToCook() const {
    if (!myDessertManager) {
        return false;
    }
    return static_cast<int>(myDessertManager->myDessertInStoreManager.size()) <
           getWindowCapacity(myShowWindowLevel);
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
    if (myKitchenMenu) {
        myKitchenMenu->checkCookMenuAvailability();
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
    data->saveData(numbered("KEY_FARM_LEVEL", area), level);
    data->saveData(numbered(numbered("KEY_FARM_STATUS", area).c_str(), level - 1), 1);
}

FarmMenu* GameScene::farmScreen() {
    return myScreensBuilt ? static_cast<FarmMenu*>(screenFor(MENU_FARM)) : nullptr;
}

void GameScene::addMat(Mat* mat, int index, int count) {
    if (FarmMenu* farm = farmScreen()) {
        farm->addItemInInventory(mat, index, count);
    }
}

int GameScene::getFarmFieldLevel() const {
    constexpr int FIELD_AREA = 1;
    return myFarmMenu ? myFarmMenu->getFarmLevel(FIELD_AREA) : 1;
}

int GameScene::getReadyForDiscountMode() const {
    return -1;
}

float GameScene::getFooterHeight() const {
    return myFooter ? myFooter->getContentSize().height : 0.0f;
}

void GameScene::visitStore() {
    DataManager* data = DataManager::getInstance();
    data->saveData("KEY_VISIT_STORE_TIME", data->loadData("KEY_VISIT_STORE_TIME", 0) + 1);
}

int GameScene::getVisitStoreTime() const {
    return DataManager::getInstance()->loadData("KEY_VISIT_STORE_TIME", 0);
}

void GameScene::showTutorial(int step) {
    // The tutorials are not built yet: each ends as soon as it starts, for this run only, so
    // `myTutorialShowing` is already false when this returns. Screens that lock themselves
    // for a tutorial are unlocked here (the kitchen and the sweets list check the flag).
    constexpr int SHOP_TUTORIAL = 1;
    constexpr int FARM_TUTORIAL = 8;
    myTutorialStep = step;
    myTutorialShowing = false;
    if (step == SHOP_TUTORIAL && myShopMenu) {
        myShopMenu->endTutorial();
    } else if (step == FARM_TUTORIAL && myFarmMenu) {
        myFarmMenu->myTutorialFlag = false;
    }
}

void GameScene::showRate() {
    // The rating dialog is not built yet.
}

#include "shop/GameScene.h"

#include <string>

#include "frame/DataManager.h"
#include "kitchen/MatManager.h"
#include "office/VoiceManager.h"
#include "shop/Combination.h"
#include "shop/DessertManager.h"
#include "town/StoreManager.h"

namespace {

GameScene* theInstance = nullptr;

std::string numbered(const char* key, int n) {
    return std::string(key) + "_" + std::to_string(n);
}

}  // namespace

GameScene* GameScene::getInstance() {
    return theInstance;
}

GameScene::GameScene() {
    theInstance = this;
}

GameScene::~GameScene() {
    // The managers reach the scene while they are torn down (none saves then, but a lookup
    // must not find a half-destroyed scene), so they go first.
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
    DataManager* data = DataManager::getInstance();
    myMoney = data->loadData("KEY_MONEY", START_MONEY);
    myCookMethodFlags[0] = data->loadData(numbered("KEY_COOK_METHOD_FLAG", 1), 0);
    myCookMethodFlags[1] = data->loadData(numbered("KEY_COOK_METHOD_FLAG", 4), 0);
    myCookMethodFlags[2] = data->loadData(numbered("KEY_COOK_METHOD_FLAG", 5), 0);
    myMat70Flag = data->loadData("KEY_MAT_70_FLAG", 0);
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

    loadHistories();
    return true;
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

void GameScene::checkCookMenuAvailability() {}

void GameScene::setFarmLevel(int area, int level) {
    // What the farm keeps of a raised area: its level, and the level's plot growing. The farm
    // screen reads both when it is built.
    if (level < 1 || level > 3) {
        return;
    }
    DataManager* data = DataManager::getInstance();
    data->saveData(numbered("KEY_FARM_LEVEL", area), level);
    data->saveData(numbered(numbered("KEY_FARM_STATUS", area).c_str(), level - 1), 1);
}

#pragma once
// Shared set-up of the recipe screen tests: saved games written before launch, and the two
// screens put into the running main scene above the shop window, where the kitchen holds
// them in play.

#include <string>

#include "engine/core/Director.h"
#include "frame/DataManager.h"
#include "frame/Util.h"
#include "kitchen/MatManager.h"
#include "kitchen/SweetCreationList.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"

namespace recipes {

// Above the shop window and below the footer.
constexpr int TEST_SCREEN_Z = Util::LAYER_UI + 1900;

inline void saveMade(int sweetID) {
    DataManager::getInstance()->saveData("KEY_PRODUCT_MADE_FLAG_" + std::to_string(sweetID), 1);
    DataManager::getInstance()->saveData("KEY_RECIPE_STATUS_" + std::to_string(sweetID), 2);
}

inline void saveRecipeStatus(int sweetID, int status) {
    DataManager::getInstance()->saveData("KEY_RECIPE_STATUS_" + std::to_string(sweetID), status);
}

inline void saveStock(int matID, int stock) {
    DataManager::getInstance()->saveData("KEY_ITEM_IN_INVENTORY_" + std::to_string(matID), stock);
}

inline int savedStock(int matID) {
    return DataManager::getInstance()->loadData("KEY_ITEM_IN_INVENTORY_" + std::to_string(matID),
                                                -1);
}

inline GameScene& scene() {
    return *GameScene::getInstance();
}

inline int stock(int matID) {
    return scene().myMatManager->getMatInStocks(matID);
}

inline int sweetsOnSale() {
    return static_cast<int>(scene().myDessertManager->myDessertInStoreManager.size());
}

// The list placed as the kitchen's create page places it, and updated every frame as the
// kitchen updates it.
inline SweetCreationList* openSweetCreationList(int methodIndex) {
    SweetCreationList* list =
        SweetCreationList::create(GameScene::getInstance()->getContext(), methodIndex);
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    list->setPos(visible.width / 2.0f, visible.height - 150.0f - list->getFrameSize().height);
    scene().addChild(list, TEST_SCREEN_Z);
    list->scheduleUpdate();
    return list;
}

}  // namespace recipes

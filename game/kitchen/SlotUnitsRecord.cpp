/*
 * Keeps the kitchen slots' ingredient IDs as comma-separated text and turns that text back into
 * stock.
 */
#include "kitchen/SlotUnitsRecord.h"

#include <cstdlib>
#include <string>

#include "frame/DataManager.h"
#include "frame/SaturatingAdd.h"
#include "kitchen/MatManager.h"
#include "shop/GameScene.h"
#include "shop/ListText.h"

void SlotUnitsRecord::save(const std::array<int, 3>& slots) {
    std::string text;
    for (int id : slots) {
        // Empty slots are skipped: {5, 0, 12} is saved as "5,12", and three empty slots as "",
        // which restorePending reads as nothing pending.
        if (id > 0) {
            text += (text.empty() ? "" : ",") + std::to_string(id);
        }
    }
    DataManager::getInstance()->saveData(KEY, text);
}

int SlotUnitsRecord::restorePending() {
    DataManager* data = DataManager::getInstance();
    const std::string text = data->loadData(KEY, "");
    GameScene* scene = GameScene::getInstance();
    // Without a catalog the record stays untouched, so the units can still be returned later.
    if (text.empty() || !scene || !scene->myMatManager) {
        return 0;
    }
    int restored = 0;
    for (const std::string& piece : ListText::split(text)) {
        if (Mat* mat = scene->myMatManager->getMatByID(std::atoi(piece.c_str()))) {
            mat->setStock(saturatingAdd(mat->getStock(), 1));
            ++restored;
        }
    }
    data->saveData(KEY, "");
    return restored;
}

/*
 * Stores the slots as comma-separated IDs, so {4, 0, 7} becomes "4,7" and an empty slot leaves no
 * trace.
 */
#include "kitchen/SlotUnitsRecord.h"

#include <cstdlib>
#include <string>

#include "frame/DataManager.h"
#include "frame/SaturatingAdd.h"
#include "kitchen/MatManager.h"
#include "shop/ListText.h"

void SlotUnitsRecord::save(const std::array<int, 3>& slots) {
    std::string text;
    for (int id : slots) {
        if (id > 0) {
            text += (text.empty() ? "" : ",") + std::to_string(id);
        }
    }
    DataManager::getInstance()->saveData(KEY, text);
}

int SlotUnitsRecord::restorePending(const MatManager& mats) {
    DataManager* data = DataManager::getInstance();
    const std::string text = data->loadData(KEY, "");
    if (text.empty()) {
        return 0;
    }
    int restored = 0;
    for (const std::string& piece : ListText::split(text)) {
        // An ID with no ingredient is skipped and not counted; an ID listed twice gives back two
        // units.
        if (Mat* mat = mats.getMatByID(std::atoi(piece.c_str()))) {
            mat->setStock(saturatingAdd(mat->getStock(), 1));
            ++restored;
        }
    }
    // Without this a second call would give the same units back again.
    data->saveData(KEY, "");
    return restored;
}

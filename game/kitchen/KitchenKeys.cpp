/*
 * Turns an ingredient, recipe or method number into its save key through NumberedList::key();
 * changing a prefix here would leave values saved under the old key unread.
 */
#include "kitchen/KitchenKeys.h"

#include "frame/NumberedList.h"

std::string KitchenKeys::recipeStatus(int sweetID) {
    return NumberedList::key("KEY_RECIPE_STATUS", sweetID);
}

std::string KitchenKeys::cookMethodFlag(int method) {
    return NumberedList::key("KEY_COOK_METHOD_FLAG", method);
}

std::string KitchenKeys::stock(int matID) {
    return NumberedList::key("KEY_ITEM_IN_INVENTORY", matID);
}

std::string KitchenKeys::harvestFlag(int matID) {
    return NumberedList::key("KEY_MAT_HARVEST_FLAG", matID);
}

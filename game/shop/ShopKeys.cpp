/*
 * Builds a tutorial's saved key by numbering it with its first page.
 */
#include "shop/ShopKeys.h"

#include "frame/NumberedList.h"

std::string ShopKeys::tutorialFlag(int firstPage) {
    return NumberedList::key("KEY_TUTORIAL_FLAG", firstPage);
}

/*
 * Collects the buttons and their discount tags in two parallel vectors, then hands the buttons to
 * a ScrollList window in one go. Rows have to be added between begin() and build(), because
 * build() takes the content height from the rows present at that moment.
 */
#include "town/StoreList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MenuItem.h"
#include "engine/core/ScrollView.h"
#include "engine/render/Sprite.h"
#include "frame/Util.h"

void StoreList::begin(float viewHeight) {
    myViewHeight = viewHeight;
}

void StoreList::addRow(engine::MenuItem* button, engine::Sprite* discountTag) {
    myItems.push_back(button);
    myDiscountTags.push_back(discountTag);
}

void StoreList::build(engine::Node* parent, const engine::Vec2& place, int z,
                      engine::ScrollViewDelegate* delegate) {
    ScrollList::Window window;
    window.parent = parent;
    window.place = place;
    window.z = z;
    window.viewSize = engine::Size(Util::POINT_SCREEN.x, myViewHeight);
    window.contentHeight = std::max(static_cast<float>(myItems.size()) * myRowHeight,
                                    std::floor(myViewHeight));
    myWindow.open(window, myItems, delegate);
}

void StoreList::clear() {
    myWindow.close();
    myItems.clear();
    myDiscountTags.clear();
}

bool StoreList::contains(const engine::Node& button) const {
    const engine::ScrollView* view = myWindow.getScrollView();
    if (!view) {
        return false;
    }
    // With a view of 600 and content of 1000, an offset of -400 gives ty = 0 and accepts y from 0
    // up to, but not including, 600. An offset of 0 gives ty = -400 and accepts -400 up to 200.
    const float ty = myViewHeight - myWindow.getContentHeight() - view->getContentOffset().y;
    const float y = button.getPosition().y;
    return ty <= y && y < ty + myViewHeight;
}

void StoreList::showDiscountTags(bool shown) {
    for (engine::Sprite* tag : myDiscountTags) {
        tag->setVisible(shown);
    }
}

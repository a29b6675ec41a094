/*
 * Collects a store's buy buttons and discount tags row by row, wraps them in a vertical scroll
 * view and tells whether a button is in sight. A list goes through begin(), addRow() for each row
 * and build(), then clear() before the next begin(). The layer made by begin() has no parent until
 * build() hands it to the scroll view.
 */
#include "town/StoreList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layer.h"
#include "engine/core/MenuItem.h"
#include "engine/core/ScrollView.h"
#include "engine/render/Sprite.h"
#include "frame/Util.h"
#include "kitchen/ScrollMenu.h"

void StoreList::begin(float viewHeight) {
    myViewHeight = viewHeight;
    myListLayer = engine::Layer::create();
}

void StoreList::addRow(engine::MenuItem* button, engine::Sprite* discountTag) {
    myItems.push_back(button);
    myDiscountTags.push_back(discountTag);
}

void StoreList::build(engine::Node* parent, const engine::Vec2& place, int z,
                      engine::ScrollViewDelegate* delegate) {
    myContentHeight = std::max(static_cast<float>(myItems.size()) * myRowHeight,
                               std::floor(myViewHeight));
    myListMenu = ScrollMenu::createWithArray(myItems);
    myListMenu->setPosition(0.0f, myContentHeight - myViewHeight);
    myListLayer->addChild(myListMenu);

    const float width = Util::POINT_SCREEN.x;
    myScrollView = engine::ScrollView::createVertical(engine::Size(width, myViewHeight),
                                                      myContentHeight, myListLayer);
    myScrollView->setPosition(place);
    myScrollView->setDelegate(delegate);
    parent->addChild(myScrollView, z);
}

// The buttons are taken out while the view still holds them, since the stored pointers own nothing
// and could dangle once the view goes. Before build() there is no view to remove.
void StoreList::clear() {
    for (engine::MenuItem* item : myItems) {
        item->removeFromParent();
    }
    if (myScrollView) {
        myScrollView->setDelegate(nullptr);
        myScrollView->removeFromParent();
    }
    myScrollView = nullptr;
    myListMenu = nullptr;
    myListLayer = nullptr;
    myItems.clear();
    myDiscountTags.clear();
}

bool StoreList::contains(const engine::Node& button) const {
    if (!myScrollView) {
        return false;
    }
    // With a view of 500 and a content of 1200, offset -700 (first row at the top) gives ty = 500
    // - 1200 + 700 = 0, so y from 0 up to but not including 500 counts. Offset 0 gives ty = -700.
    const float ty = myViewHeight - myContentHeight - myScrollView->getContentOffset().y;
    const float y = button.getPosition().y;
    return ty <= y && y < ty + myViewHeight;
}

void StoreList::showDiscountTags(bool shown) {
    for (engine::Sprite* tag : myDiscountTags) {
        tag->setVisible(shown);
    }
}

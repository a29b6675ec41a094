/*
 * Keeps one scroll window at a time and remembers its heights, from which a row's place is worked
 * out at the current offset.
 */
#include "kitchen/ScrollList.h"

#include "engine/core/Layer.h"
#include "engine/core/MenuItem.h"
#include "engine/core/ScrollView.h"
#include "kitchen/ScrollMenu.h"

void ScrollList::open(const Window& window, const std::vector<engine::MenuItem*>& rows,
                      engine::ScrollViewDelegate* delegate) {
    close();
    myViewHeight = window.viewSize.height;
    myContentHeight = window.contentHeight;
    myRows = rows;
    myMenu = ScrollMenu::createWithArray(rows);
    myMenu->setPosition(0.0f, myContentHeight - myViewHeight);
    myLayer = engine::Layer::create();
    myLayer->addChild(myMenu);
    myScrollView =
        engine::ScrollView::createVertical(window.viewSize, myContentHeight, myLayer);
    myScrollView->setPosition(window.place);
    myScrollView->setDelegate(delegate);
    window.parent->addChild(myScrollView, window.z);
}

void ScrollList::close() {
    for (engine::MenuItem* row : myRows) {
        row->removeFromParent();
    }
    if (myScrollView) {
        myScrollView->setDelegate(nullptr);
        myScrollView->removeFromParent();
    }
    myScrollView = nullptr;
    myMenu = nullptr;
    myLayer = nullptr;
    myRows.clear();
}

void ScrollList::releaseDelegate() {
    if (myScrollView) {
        myScrollView->setDelegate(nullptr);
    }
}

float ScrollList::heightInWindow(const engine::Node& row) const {
    if (!myScrollView) {
        return 0.0f;
    }
    // The menu's lift in the content cancels the opening offset: with a view of 500, a content of
    // 800 and an offset of -300, a row placed at 405 gives 405 - 300 + 800 - 500 = 405. At an
    // offset of -200 it gives 505, above the top edge.
    return row.getPositionY() + myScrollView->getContentOffset().y + myContentHeight -
           myViewHeight;
}

/*
 * Turns touches on a layer into selecting and activating its menu items, through one swallowing
 * touch listener bound to the menu. A begin on an item starts tracking it, moves switch its
 * selected look on and off, and the end activates it if the finger is still over it. One touch is
 * tracked at a time, and the tracking fields are cleared before an end or cancel calls the item.
 */
#include "engine/core/Menu.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    // Layer's version is named explicitly: Menu::init() leads back here, so a virtual call would
    // recurse without end.
    if (!Layer::init())
        return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setPosition(Vec2::ZERO);
    int z = 0;
    // Null entries are skipped without using up a z: {A, null, B} gives A z 0 and B z 1.
    for (MenuItem* item : items) {
        if (item)
            addChild(item, z++);
    }
    myListener = EventListenerTouchOneByOne::create();
    myListener->setSwallowTouches(true);
    // The callbacks capture a plain `this`, so menu and listener do not keep each other alive.
    myListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    myListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    myListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    myListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    registerListener();
    return true;
}

void Menu::registerListener() {
    if (myListener && !myListener->isRegistered()) {
        Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            myListener.get(), this);
    }
}

void Menu::onEnter() {
    // Cleanup (removal from a parent) drops the listener; a menu added again listens again.
    registerListener();
    Layer::onEnter();
}

void Menu::setSwallowTouches(bool swallow) {
    if (myListener)
        myListener->setSwallowTouches(swallow);
}

bool Menu::isSwallowTouches() const {
    return myListener && myListener->isSwallowTouches();
}

// Searches from the last child to the first, so the later of two overlapping items wins. Hidden
// and disabled items are passed over and do not block one beneath them.
MenuItem* Menu::getItemForTouch(Touch* touch) const {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        if (item->containsWorldPoint(touch->getLocation()))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event* /*event*/) {
    // A second finger is refused while one is tracked; unclaimed, its touch goes on to the
    // listeners after this one.
    if (myTracking || !myEnabled || !isVisible())
        return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item)
        return false;
    myTracking = true;
    myTrackedItem = item;
    mySelectedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (!myTracking || !myTrackedItem)
        return;
    // Only the item the touch began on counts. Sliding onto a neighbour unselects it without
    // selecting the neighbour; sliding back selects it again.
    bool over = getItemForTouch(touch) == myTrackedItem.get();
    if (over && !mySelectedItem) {
        mySelectedItem = myTrackedItem;
        mySelectedItem->selected();
    } else if (!over && mySelectedItem) {
        Ptr<MenuItem> item = mySelectedItem;
        mySelectedItem.reset();
        item->unselected();
    }
}

void Menu::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (!myTracking)
        return;
    // Activating an item may remove the menu, so it is held until the method returns.
    Ptr<Menu> keep(this);
    // Both references move into locals and tracking ends before any item is called, so a handler
    // finds the menu ready for a new touch.
    Ptr<MenuItem> tracked = std::move(myTrackedItem);
    Ptr<MenuItem> selected = std::move(mySelectedItem);
    myTracking = false;
    if (!tracked)
        return;
    // Tested again at the end point, as the finger may have left since the last move. An item
    // hidden or disabled meanwhile is not found and so not activated.
    bool over = getItemForTouch(touch) == tracked.get();
    if (selected)
        selected->unselected();
    if (over)
        tracked->activate();
}

// Undoes the selected look and ends tracking, but activates nothing.
void Menu::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    if (!myTracking)
        return;
    Ptr<MenuItem> selected = std::move(mySelectedItem);
    myTrackedItem.reset();
    myTracking = false;
    if (selected)
        selected->unselected();
}

void Menu::describe(NodeDescription& out) const {
    Layer::describe(out);
    out.kind = "Menu";
}

}  // namespace engine

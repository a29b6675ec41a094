/*
 * Lets a drag begin on a button: the start of a touch is noted, moves are measured against it, and
 * the flag they leave decides whether the base menu hears a release or a cancel.
 */
#include "kitchen/ScrollMenu.h"

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/ScrollView.h"
#include "engine/core/Touch.h"

namespace {

// The scroll view whose window shows the menu, if any.
const engine::ScrollView* enclosingView(const engine::Node* menu) {
    // The walk passes through any nodes in between, so a menu nested in a row finds the same view
    // as the list's own menu.
    for (const engine::Node* node = menu->getParent(); node; node = node->getParent()) {
        if (const auto* view = dynamic_cast<const engine::ScrollView*>(node)) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace

ScrollMenu* ScrollMenu::createWithArray(const std::vector<engine::MenuItem*>& items) {
    auto* menu = new ScrollMenu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->setSwallowTouches(false);
    menu->autorelease();
    return menu;
}

ScrollMenu::~ScrollMenu() = default;

bool ScrollMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const engine::ScrollView* view = enclosingView(this);
    if (view && !view->containsWorldPoint(touch->getLocation())) {
        return false;
    }
    myMovedFlag = false;
    myStartLocation = touch->getLocationInView();
    return engine::Menu::onTouchBegan(touch, event);
}

void ScrollMenu::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    const engine::Vec2 d = touch->getLocationInView() - myStartLocation;
    // Squares are compared, so no root is needed: a move of (6, 8) gives 100 and counts. The flag
    // stays set until the next touch, so sliding back to the start does not press.
    if (d.x * d.x + d.y * d.y >= MOVE_THRESHOLD * MOVE_THRESHOLD) {
        myMovedFlag = true;
    }
    engine::Menu::onTouchMoved(touch, event);
}

void ScrollMenu::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (myMovedFlag) {
        engine::Menu::onTouchCancelled(touch, event);
    } else {
        engine::Menu::onTouchEnded(touch, event);
    }
}

void ScrollMenu::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    engine::Menu::onTouchCancelled(touch, event);
}

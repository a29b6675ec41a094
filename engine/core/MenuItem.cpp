/*
 * Holds a button's callback with its enabled and selected flags, and tells whether a world point
 * lies on it. The two flags are independent: selecting works on a disabled item too, and only
 * activate checks myEnabled before it runs the callback.
 */
#include "engine/core/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create() {
    return create(Callback());
}

MenuItem* MenuItem::create(const Callback& callback) {
    auto* item = new MenuItem();
    if (!item->initWithCallback(callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::init() {
    return initWithCallback(Callback());
}

bool MenuItem::initWithCallback(const Callback& callback) {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    myCallback = callback;
    myEnabled = true;
    mySelected = false;
    return true;
}

void MenuItem::activate() {
    if (!myEnabled || !myCallback)
        return;
    // The callback may drop the last other reference to this item, so this one keeps it alive
    // until the call returns.
    Ptr<MenuItem> keep(this);
    Callback callback = myCallback;  // the callback may replace itself
    callback(this);
}

void MenuItem::selected() {
    mySelected = true;
}

void MenuItem::unselected() {
    mySelected = false;
}

void MenuItem::setEnabled(bool enabled) {
    myEnabled = enabled;
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

void MenuItem::describe(NodeDescription& out) const {
    Node::describe(out);
    out.kind = "MenuItem";
    out.enabled = myEnabled ? 1 : 0;
}

}  // namespace engine

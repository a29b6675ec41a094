#include "engine/core/Layer.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    if (!Node::init())
        return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

void Layer::setModal(bool modal) {
    myModal = modal;
    if (modal && !myModalTouches) {
        myModalTouches = EventListenerTouchOneByOne::create();
        myModalTouches->setSwallowTouches(true);
        myModalTouches->onTouchBegan = [](Touch*, Event*) { return true; };
    }
    if (myModalTouches)
        myModalTouches->setEnabled(modal);
    registerModalListener();
}

void Layer::registerModalListener() {
    // Bound to the layer itself, the listener hears a touch after the layer's content and
    // before everything drawn beneath it.
    if (myModalTouches && !myModalTouches->isRegistered()) {
        Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            myModalTouches.get(), this);
    }
}

void Layer::onEnter() {
    // Cleanup (removal from a parent) drops the listener; a layer added again listens again.
    registerModalListener();
    Node::onEnter();
}

void Layer::describe(NodeDescription& out) const {
    Node::describe(out);
    out.kind = "Layer";
}

}  // namespace engine

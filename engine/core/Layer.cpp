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
        myModalScrolls = EventListenerScroll::create();
        myModalScrolls->onScroll = [](const Vec2&, const Vec2&) { return true; };
    }
    if (myModalTouches) {
        myModalTouches->setEnabled(modal);
        myModalScrolls->setEnabled(modal);
    }
    registerModalListeners();
}

void Layer::registerModalListeners() {
    // Bound to the layer itself, the listeners hear a touch or a scroll after the layer's
    // content and before everything drawn beneath it.
    EventDispatcher* dispatcher = Director::getInstance().getEventDispatcher();
    if (myModalTouches && !myModalTouches->isRegistered()) {
        dispatcher->addEventListenerWithSceneGraphPriority(myModalTouches.get(), this);
    }
    if (myModalScrolls && !myModalScrolls->isRegistered()) {
        dispatcher->addEventListenerWithSceneGraphPriority(myModalScrolls.get(), this);
    }
}

void Layer::onEnter() {
    // Cleanup (removal from a parent) drops the listeners; a layer added again listens again.
    registerModalListeners();
    Node::onEnter();
}

void Layer::describe(NodeDescription& out) const {
    Node::describe(out);
    out.kind = "Layer";
}

}  // namespace engine

/*
 * Supplies the default behaviour of a switchable screen: hidden after init(), with show() and
 * hide() keeping myShowFlag and visibility in step. Touch listening is optional, and one listener
 * held in myTouchListener forwards each event to the virtual handlers, so overrides in derived
 * screens are reached.
 */
#include "kitchen/MainMenu.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

MainMenu* MainMenu::create() {
    auto* object = new MainMenu();
    if (!object->init()) {
        // Deleted directly because the object has not been handed to the autorelease pool yet.
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

MainMenu::~MainMenu() {
    // The listener's lambdas capture this, so it must be gone from the dispatcher before the
    // screen is.
    stopListeningToTouches();
}

bool MainMenu::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setVisible(false);
    return true;
}

void MainMenu::show() {
    myShowFlag = true;
    setVisible(true);
}

void MainMenu::hide() {
    myShowFlag = false;
    setVisible(false);
}

void MainMenu::update(float /*dt*/) {}

bool MainMenu::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return false;
}

void MainMenu::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MainMenu::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MainMenu::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MainMenu::listenToTouches(int priority) {
    if (myTouchListener) {
        return;
    }
    myTouchListener = engine::EventListenerTouchOneByOne::create();
    myTouchListener->setSwallowTouches(false);
    myTouchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    myTouchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
        onTouchMoved(t, e);
    };
    myTouchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        onTouchEnded(t, e);
    };
    myTouchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelled(t, e);
    };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(
        myTouchListener.get(), priority);
}

void MainMenu::stopListeningToTouches() {
    if (myTouchListener) {
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(
            myTouchListener.get());
        // Dropping the pointer lets listenToTouches() start afresh and makes repeated stops
        // harmless.
        myTouchListener.reset();
    }
}

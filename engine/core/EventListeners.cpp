/*
 * Creates the three kinds of listener, each handed to the autorelease pool, so a caller that wants
 * to keep one must retain it or register it with the dispatcher, which holds a reference.
 */
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerScroll.h"
#include "engine/core/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerScroll* EventListenerScroll::create() {
    auto* listener = new EventListenerScroll();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

}  // namespace engine

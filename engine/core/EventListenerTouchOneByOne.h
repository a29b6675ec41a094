#pragma once
// A listener for one touch at a time. `onTouchBegan` returns whether the listener claims the
// touch: only a claiming listener hears that touch's moves and its end or cancel. When the
// listener swallows, a touch it claims is kept from every listener after it.

#include <functional>
#include <set>

#include "engine/core/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { mySwallowTouches = swallow; }
    bool isSwallowTouches() const { return mySwallowTouches; }

    BeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    bool mySwallowTouches = false;
    std::set<int> myClaimedTouches;
};

}  // namespace engine

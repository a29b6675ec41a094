#pragma once
// Mouse-wheel and touchpad scrolling at a point of the screen. `onScroll` gets the pointer's
// design location (y up) and the scroll in wheel steps, fractions allowed (a touchpad): x > 0
// to the right, y > 0 away from the player, so that content further right or further up
// comes into view. It returns whether it took the scroll; the first listener in dispatch
// order that takes it ends the dispatch. No touch is involved, so no button reacts.

#include <functional>

#include "engine/base/Types.h"
#include "engine/core/EventListener.h"

namespace engine {

class EventListenerScroll : public EventListener {
public:
    using ScrollCallback = std::function<bool(const Vec2& location, const Vec2& steps)>;

    static EventListenerScroll* create();

    ScrollCallback onScroll;

private:
    EventListenerScroll() : EventListener(Type::SCROLL) {}
};

}  // namespace engine

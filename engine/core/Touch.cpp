/*
 * Holds a finger's current, previous and start points; all three begin equal, so the delta is zero
 * until the first move.
 */
#include "engine/core/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location, float visibleHeight) {
    auto* touch = new Touch(id, location, visibleHeight);
    touch->autorelease();
    return touch;
}

Touch::Touch(int id, const Vec2& location, float visibleHeight)
    : myId(id),
      myLocation(location),
      myPreviousLocation(location),
      myStartLocation(location),
      myVisibleHeight(visibleHeight) {}

void Touch::moveTo(const Vec2& location) {
    // Must come first, or the delta would always be zero.
    myPreviousLocation = myLocation;
    myLocation = location;
}

}  // namespace engine

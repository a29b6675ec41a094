#pragma once
// One finger on the screen. Locations are design points: `getLocation` with the origin at the
// bottom-left of the visible area and y up; the `InView` forms with the origin at the top-left
// and y down (the same points, flipped against the visible height at the time of the touch).

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location, float visibleHeight);

    int getId() const { return myId; }
    Vec2 getLocation() const { return myLocation; }
    Vec2 getPreviousLocation() const { return myPreviousLocation; }
    Vec2 getStartLocation() const { return myStartLocation; }
    Vec2 getDelta() const { return myLocation - myPreviousLocation; }
    Vec2 getLocationInView() const { return toView(myLocation); }
    Vec2 getPreviousLocationInView() const { return toView(myPreviousLocation); }
    Vec2 getStartLocationInView() const { return toView(myStartLocation); }

    // Moves the touch (the dispatcher does this for each moved or ended event).
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location, float visibleHeight);
    Vec2 toView(const Vec2& p) const { return {p.x, myVisibleHeight - p.y}; }

    int myId;
    Vec2 myLocation;
    Vec2 myPreviousLocation;
    Vec2 myStartLocation;
    float myVisibleHeight;
};

}  // namespace engine

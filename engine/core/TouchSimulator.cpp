/*
 * Turns scripted gestures into calls on the director's event dispatcher. Taps and drags are built
 * from the single press, move and release steps, so they take the same route. No state is kept
 * here, so the caller must pass the same id throughout one gesture.
 */
#include "engine/core/TouchSimulator.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

EventDispatcher& dispatcher() {
    return *Director::getInstance().getEventDispatcher();
}

}  // namespace

void TouchSimulator::press(const Vec2& point, int id) {
    dispatcher().dispatchTouchBegan(id, point);
}

void TouchSimulator::move(const Vec2& point, int id) {
    dispatcher().dispatchTouchMoved(id, point);
}

void TouchSimulator::release(const Vec2& point, int id) {
    dispatcher().dispatchTouchEnded(id, point);
}

void TouchSimulator::cancel(const Vec2& point, int id) {
    dispatcher().dispatchTouchCancelled(id, point);
}

void TouchSimulator::tap(const Vec2& point, int id) {
    press(point, id);
    release(point, id);
}

void TouchSimulator::tapNode(const Node* node, int id) {
    if (!node)
        return;
    Rect box = node->getWorldBoundingBox();
    tap(Vec2(box.getMidX(), box.getMidY()), id);
}

void TouchSimulator::drag(const Vec2& from, const Vec2& to, int steps, float frameSeconds, int id) {
    // Zero or negative counts become one move, which also avoids dividing by zero below.
    steps = std::max(1, steps);
    press(from, id);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // From x 0 to 10 in 4 steps gives 2.5, 5, 7.5, 10. The last move uses the end point
        // itself, free of rounding.
        move(i == steps ? to : from + (to - from) * t, id);
        if (frameSeconds > 0.0f)
            Director::getInstance().tick(frameSeconds);
    }
    release(to, id);
}

}  // namespace engine

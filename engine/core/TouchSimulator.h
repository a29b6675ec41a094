#pragma once
// Scripted fingers for host scripts and tests: touches go through the director's event
// dispatcher exactly as the host's mouse does. Points are design coordinates, y up.

#include "engine/base/Types.h"

namespace engine {

class Node;

class TouchSimulator {
public:
    static void press(const Vec2& point, int id = 0);
    static void move(const Vec2& point, int id = 0);
    static void release(const Vec2& point, int id = 0);
    static void cancel(const Vec2& point, int id = 0);
    // A press and a release at the same point.
    static void tap(const Vec2& point, int id = 0);
    // A tap at the centre of the node's world bounding box.
    static void tapNode(const Node* node, int id = 0);
    // Press at `from`, `steps` equal moves ending at `to`, release at `to`. With
    // `frameSeconds` > 0 the director ticks one frame of that length after every move.
    static void drag(const Vec2& from, const Vec2& to, int steps, float frameSeconds = 0.0f,
                     int id = 0);
};

}  // namespace engine

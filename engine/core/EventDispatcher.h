#pragma once
// Delivers touches and keys to listeners, synchronously, on the main thread.
//
// Order for every event: fixed priorities below 0 (ascending), then listeners bound to nodes
// from the top-most drawn node down (the reverse of drawing order, so children with negative
// z come after their parent), then fixed priorities above 0 (ascending; 0 counts as above).
// Ties keep the order of registration. A node-bound listener hears nothing while its node is
// not running, is paused, or it or an ancestor is invisible; these checks decide whether a
// listener hears a touch begin, and a listener that claimed the touch hears its moves and end
// as long as it stays registered.
//
// Listeners may be added or removed during dispatch: a removed listener is not called again;
// one added is first called for the next event. The node of a listener being called is kept
// alive for the call, so a handler may remove its own node.

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/core/EventListenerKeyboard.h"

namespace engine {

class EventListener;
class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(const Node* node, bool recursive = false);
    void resumeEventListenersForTarget(const Node* node, bool recursive = false);
    size_t getListenerCount() const { return myListeners.size(); }

    // Entry points for the host and tests. Points are design coordinates, y up.
    void dispatchTouchBegan(int id, const Vec2& point);
    void dispatchTouchMoved(int id, const Vec2& point);
    void dispatchTouchEnded(int id, const Vec2& point);
    void dispatchTouchCancelled(int id, const Vec2& point);
    // A press and a release of the key.
    void dispatchKey(KeyCode key);
    // A wheel or touchpad scroll of `steps` (EventListenerScroll) with the pointer at `point`,
    // in the same order as touches, until a listener takes it. False when none took it.
    bool dispatchScroll(const Vec2& point, const Vec2& steps);
    // Touches that have begun and not yet ended.
    size_t getActiveTouchCount() const { return myTouches.size(); }
    // Forgets every active touch without telling anyone (director reset).
    void forgetTouches();

private:
    enum class Phase { BEGAN, MOVED, ENDED, CANCELLED };

    // `node` is null for a fixed-priority listener.
    void addListener(EventListener* listener, Node* node, int fixedPriority);
    void setPausedForTarget(const Node* node, bool recursive, bool paused);
    void dispatchTouch(Phase phase, int id, const Vec2& point);
    std::vector<Ptr<EventListener>> orderedListeners(EventListener::Type type) const;
    bool canHear(const EventListener* listener) const;

    std::vector<Ptr<EventListener>> myListeners;  // in registration order
    std::map<int, Ptr<Touch>> myTouches;
};

}  // namespace engine

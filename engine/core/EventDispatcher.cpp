/*
 * Keeps one list of registered listeners and turns each touch, scroll or key into calls on them. A
 * dispatch takes a sorted snapshot from orderedListeners(), which holds references, and tests the
 * listeners' flags just before calling them, so handlers may add or remove listeners while it
 * runs. For a touch, the begin decides which listeners claim its id; moves, end and cancel then go
 * by those claims and not by canHear(). An id must therefore begin before its other phases have
 * any effect.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventListenerScroll.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {

// The path from the root of a node's tree down to the node.
std::vector<const Node*> pathFromRoot(const Node* node) {
    // Collected upwards and then reversed, so index 0 is the root and two paths in one tree share
    // a prefix. A null node gives an empty path.
    std::vector<const Node*> path;
    for (const Node* n = node; n; n = n->getParent()) path.push_back(n);
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether the node at the end of path `a` is drawn before the one at the end of `b` (same
// tree). Only the two branches where the paths part are compared, so no walk of the tree is
// needed: a parent draws after its negative-z children and before the others; siblings draw
// by z, then arrival.
bool drawnBefore(const std::vector<const Node*>& a, const std::vector<const Node*>& b) {
    // Skips the shared ancestors: for {root, A, B} and {root, A, C}, i stops at 2 and B is
    // compared with C.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // The same node is not before itself. The sort needs false here, and listeners sharing a node
    // then keep their registration order.
    if (i == a.size() && i == b.size())
        return false;
    // `a` is an ancestor of `b`: a branch with z 0 is drawn after it, one with z -1 before it.
    if (i == a.size())
        return b[i]->getLocalZOrder() >= 0;
    if (i == b.size())
        return a[i]->getLocalZOrder() < 0;
    if (a[i]->getLocalZOrder() != b[i]->getLocalZOrder())
        return a[i]->getLocalZOrder() < b[i]->getLocalZOrder();
    return a[i]->getOrderOfArrival() < b[i]->getOrderOfArrival();
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Listeners may outlive the dispatcher through other references, so their registered flag and
    // node pointer are reset and not just dropped with the vector.
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A null node is ignored here, because addListener() would take it to mean a fixed priority of
    // 0.
    if (node)
        addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
    addListener(listener, nullptr, fixedPriority);
}

void EventDispatcher::addListener(EventListener* listener, Node* node, int fixedPriority) {
    if (!listener)
        return;
    // A listener has room for one node and one priority, so a second registration would overwrite
    // the first. It must be removed before it can be bound elsewhere.
    if (listener->myRegistered) {
        Log::info("EventDispatcher: listener already registered; ignored");
        return;
    }
    listener->myRegistered = true;
    listener->myNode = node;
    listener->myFixedPriority = fixedPriority;
    myListeners.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->myRegistered)
        return;
    // A dispatch already running still holds this listener in its snapshot; the cleared flag is
    // what makes it skip the call.
    listener->myRegistered = false;
    // Claims must not survive: if the listener were registered again, it would hear moves of a
    // touch it had claimed in its earlier registration.
    if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
        touch->myClaimedTouches.clear();
    }
    // Keep it alive until its fields are reset: the vector may hold the last reference.
    Ptr<EventListener> keep(listener);
    myListeners.erase(std::remove(myListeners.begin(), myListeners.end(), listener),
                      myListeners.end());
    listener->myNode = nullptr;
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    if (!node)
        return;
    // Matches are gathered first because removeEventListener() erases from myListeners, which
    // would invalidate the iterators of this loop.
    std::vector<Ptr<EventListener>> doomed;
    for (const auto& listener : myListeners) {
        if (listener->myNode == node)
            doomed.push_back(listener);
    }
    for (auto& listener : doomed) removeEventListener(listener.get());
    if (recursive) {
        for (const Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeAllEventListeners() {
    // Iterates over a copy, since each removal shrinks myListeners.
    std::vector<Ptr<EventListener>> all = myListeners;
    for (auto& listener : all) removeEventListener(listener.get());
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node, bool recursive) {
    setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node, bool recursive) {
    setPausedForTarget(node, recursive, false);
}

// Sets a plain flag on the listeners registered at this moment. Pauses are not counted, so one
// resume undoes several, and a listener added to the node afterwards is not affected.
void EventDispatcher::setPausedForTarget(const Node* node, bool recursive, bool paused) {
    if (!node)
        return;
    for (auto& listener : myListeners) {
        if (listener->myNode == node)
            listener->myPaused = paused;
    }
    if (recursive) {
        for (const Node* child : node->getChildren()) setPausedForTarget(child, true, paused);
    }
}

// Builds a fresh order on each call, so changes of z, parent or running scene count from the next
// dispatch on. Fixed priorities 5, -1 and 0 with one listener in the running scene give -1, the
// node's listener, 0, 5.
std::vector<Ptr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type) const {
    struct Entry {
        Ptr<EventListener> listener;
        int group;  // 0 fixed below zero, 1 node-bound in the running scene, 2 fixed zero and
                    // above, 3 node-bound outside the running scene
        std::vector<const Node*> path;
    };
    const Scene* scene = Director::getInstance().getRunningScene();
    std::vector<Entry> entries;
    for (const auto& listener : myListeners) {
        if (listener->myType != type)
            continue;
        Entry entry{listener, 0, {}};
        if (listener->myNode) {
            entry.path = pathFromRoot(listener->myNode);
            // The path holds at least the node itself, so front() is valid. Without a running
            // scene, `scene` is null, matches no root, and node-bound listeners fall into group 3.
            entry.group = entry.path.front() == scene ? 1 : 3;
        } else {
            entry.group = listener->myFixedPriority < 0 ? 0 : 2;
        }
        entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.group != b.group)
            return a.group < b.group;
        // The arguments are swapped to reverse drawing order: a parent with children at z -1 and z
        // 2 is heard as child 2, parent, child -1. Group 1 shares one root, as drawnBefore()
        // requires.
        if (a.group == 1)
            return drawnBefore(b.path, a.path);  // top-most drawn first
        if (a.group != 3 && a.listener->myFixedPriority != b.listener->myFixedPriority)
            return a.listener->myFixedPriority < b.listener->myFixedPriority;
        return false;  // registration order, kept by the stable sort
    });
    std::vector<Ptr<EventListener>> result;
    result.reserve(entries.size());
    for (auto& entry : entries) result.push_back(std::move(entry.listener));
    return result;
}

bool EventDispatcher::canHear(const EventListener* listener) const {
    // The registered flag has to be tested before the node: removal sets the node to null, which
    // below would pass for a fixed-priority listener.
    if (!listener->myRegistered || !listener->myEnabled || listener->myPaused)
        return false;
    const Node* node = listener->myNode;
    if (!node)
        return true;
    return node->isRunning() && !node->isPaused() && node->isEffectivelyVisible();
}

// Claims go together with the touches, so a new touch that reuses an id is not heard by listeners
// that claimed the old one. Later moves or ends of forgotten ids find no entry and are dropped.
void EventDispatcher::forgetTouches() {
    myTouches.clear();
    for (auto& base : myListeners) {
        if (base->myType == EventListener::Type::TOUCH_ONE_BY_ONE) {
            static_cast<EventListenerTouchOneByOne*>(base.get())->myClaimedTouches.clear();
        }
    }
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& point) {
    dispatchTouch(Phase::BEGAN, id, point);
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& point) {
    dispatchTouch(Phase::MOVED, id, point);
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& point) {
    dispatchTouch(Phase::ENDED, id, point);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& point) {
    dispatchTouch(Phase::CANCELLED, id, point);
}

void EventDispatcher::dispatchTouch(Phase phase, int id, const Vec2& point) {
    Ptr<Touch> touch;
    if (phase == Phase::BEGAN) {
        if (myTouches.count(id)) {
            // A begin for a finger that never ended: end the old touch as cancelled first.
            dispatchTouch(Phase::CANCELLED, id, myTouches[id]->getLocation());
        }
        touch = Touch::create(id, point, Director::getInstance().getVisibleSize().height);
        myTouches[id] = touch;
    } else {
        auto it = myTouches.find(id);
        if (it == myTouches.end())
            return;
        // The local reference keeps the touch alive for the callbacks after an end or cancel has
        // erased it from the map.
        touch = it->second;
        touch->moveTo(point);
        if (phase == Phase::ENDED || phase == Phase::CANCELLED)
            myTouches.erase(it);
    }

    std::vector<Ptr<EventListener>> listeners =
        orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    for (auto& base : listeners) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base.get());
        // Holds the node through the call, even if the handler removes it from its parent. It is
        // empty for fixed-priority listeners.
        Ptr<Node> nodeGuard(listener->myNode);
        Event event(Event::Type::TOUCH);
        event.setCurrentTarget(listener->myNode);
        if (phase == Phase::BEGAN) {
            if (!canHear(listener) || !listener->onTouchBegan)
                continue;
            bool claimed = listener->onTouchBegan(touch.get(), &event);
            // A handler that removed its own listener gets no claim recorded, and its swallowing
            // does not apply: the begin goes on to the next listener.
            if (claimed && listener->myRegistered) {
                listener->myClaimedTouches.insert(id);
                if (listener->mySwallowTouches)
                    break;
            }
        } else {
            // Pausing or hiding the node after the begin does not silence a claimed touch;
            // disabling or removing the listener does.
            if (!listener->myRegistered || !listener->myEnabled)
                continue;
            if (!listener->myClaimedTouches.count(id))
                continue;
            // Dropped before the callback runs, so the claim is already gone when the handler is
            // called.
            if (phase != Phase::MOVED)
                listener->myClaimedTouches.erase(id);
            const auto& callback = phase == Phase::MOVED   ? listener->onTouchMoved
                                   : phase == Phase::ENDED ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
            if (callback) {
                auto call = callback;  // the handler may replace its own callback
                call(touch.get(), &event);
            }
            if (listener->mySwallowTouches)
                break;
        }
        // The event is new for each listener, so the stop flag has to be read within the same
        // turn. A claim made in that turn stays valid.
        if (event.isStopped())
            break;
    }
    if (phase == Phase::ENDED || phase == Phase::CANCELLED) {
        // Clears claims the loop did not reach after a break or skipped on a disabled listener;
        // otherwise they would apply to the next touch with this id.
        for (auto& base : myListeners) {
            if (base->myType == EventListener::Type::TOUCH_ONE_BY_ONE) {
                static_cast<EventListenerTouchOneByOne*>(base.get())->myClaimedTouches.erase(id);
            }
        }
    }
}

// A listener that returns false, or has no callback, lets the scroll pass to the next one.
bool EventDispatcher::dispatchScroll(const Vec2& point, const Vec2& steps) {
    for (auto& base : orderedListeners(EventListener::Type::SCROLL)) {
        if (!canHear(base.get()))
            continue;
        auto* listener = static_cast<EventListenerScroll*>(base.get());
        Ptr<Node> nodeGuard(listener->myNode);
        if (listener->onScroll) {
            auto call = listener->onScroll;  // the handler may replace its own callback
            if (call(point, steps))
                return true;
        }
    }
    return false;
}

void EventDispatcher::dispatchKey(KeyCode key) {
    // Pass 0 is the press, pass 1 the release. The order is rebuilt between them, so a listener
    // added by a press handler can hear the release, and stopping the press does not stop the
    // release.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Ptr<EventListener>> listeners = orderedListeners(EventListener::Type::KEYBOARD);
        for (auto& base : listeners) {
            if (!canHear(base.get()))
                continue;
            auto* listener = static_cast<EventListenerKeyboard*>(base.get());
            Ptr<Node> nodeGuard(listener->myNode);
            Event event(Event::Type::KEYBOARD);
            event.setCurrentTarget(listener->myNode);
            auto callback = pass == 0 ? listener->onKeyPressed : listener->onKeyReleased;
            if (callback)
                callback(key, &event);
            if (event.isStopped())
                break;
        }
    }
}

}  // namespace engine

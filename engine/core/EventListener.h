#pragma once
// Base of the listeners the event dispatcher calls. A listener is registered once, either
// bound to a node (called in the node's drawing order, only while the node is running and
// visible) or with a fixed priority.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, SCROLL };

    Type getType() const { return myType; }
    // A disabled listener hears nothing until enabled again.
    void setEnabled(bool enabled) { myEnabled = enabled; }
    bool isEnabled() const { return myEnabled; }
    bool isRegistered() const { return myRegistered; }
    Node* getSceneGraphNode() const { return myNode; }
    int getFixedPriority() const { return myFixedPriority; }

protected:
    explicit EventListener(Type type) : myType(type) {}

private:
    friend class EventDispatcher;

    Type myType;
    bool myEnabled = true;
    bool myPaused = false;
    bool myRegistered = false;
    Node* myNode = nullptr;  // not retained; the node removes its listeners when it goes
    int myFixedPriority = 0;
};

}  // namespace engine

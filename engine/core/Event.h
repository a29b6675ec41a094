#pragma once
// What a listener is told besides the touch or key: the node its listener is bound to, and a
// way to stop later listeners from hearing this event.

namespace engine {

class Node;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD };

    explicit Event(Type type) : myType(type) {}
    Type getType() const { return myType; }
    // The node of the listener being called (nullptr for fixed-priority listeners).
    Node* getCurrentTarget() const { return myCurrentTarget; }
    void setCurrentTarget(Node* node) { myCurrentTarget = node; }
    void stopPropagation() { myStopped = true; }
    bool isStopped() const { return myStopped; }

private:
    Type myType;
    Node* myCurrentTarget = nullptr;
    bool myStopped = false;
};

}  // namespace engine

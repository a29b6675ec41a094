#pragma once
// Actions change a node over time. `Node::runAction` hands one to the action manager, which
// starts it at once (it captures the node's state then) and steps it once per frame with that
// frame's dt, beginning with the first frame after it was started. An action runs on one
// node at a time.
//
// Time is handed down as seconds (`advance`), not as fractions, so that a sequence can pass
// the time its finished step did not use to the next step in the same frame.

#include <limits>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Binds the action to `target` and captures its starting state; also restarts an action
    // that ran before.
    virtual void startWithTarget(Node* target);
    // Ends the action where it is (no end state is applied).
    virtual void stop();
    // One frame of `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return myTarget; }
    int getTag() const { return myTag; }
    void setTag(int tag) { myTag = tag; }

protected:
    Action() = default;

    Node* myTarget = nullptr;  // not retained here: the action manager retains running targets

private:
    int myTag = INVALID_TAG;
};

// An action with a duration in seconds (infinite for repeat-forever).
class FiniteTimeAction : public Action {
public:
    static constexpr float INFINITE_DURATION = std::numeric_limits<float>::infinity();

    float getDuration() const { return myDuration; }
    // Advances by `dt` seconds and returns the part of `dt` the action did not use: 0 while it
    // runs on, the rest of `dt` on the step that finishes it.
    virtual float advance(float dt) = 0;
    void step(float dt) override { advance(dt); }

protected:
    explicit FiniteTimeAction(float duration) : myDuration(duration) {}
    void setDuration(float duration) { myDuration = duration; }

private:
    float myDuration = 0.0f;
};

}  // namespace engine

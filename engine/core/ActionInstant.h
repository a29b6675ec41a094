#pragma once
// Actions that happen at once: on their first step they do their work, finish, and hand the
// whole dt back (so a sequence goes straight on to its next step).

#include <functional>

#include "engine/core/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float advance(float dt) override;
    bool isDone() const override { return myDone; }

protected:
    ActionInstant() : FiniteTimeAction(0.0f) {}
    virtual void execute() = 0;

private:
    bool myDone = false;
};

// Calls a function. The function may stop the action, remove the node or replace the scene.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);

protected:
    void execute() override;

private:
    explicit CallFunc(const std::function<void()>& function) : myFunction(function) {}
    std::function<void()> myFunction;
};

class Show : public ActionInstant {
public:
    static Show* create();

protected:
    void execute() override;

private:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();

protected:
    void execute() override;

private:
    Hide() = default;
};

// Removes the node from its parent (with cleanup by default, which also stops this action).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

protected:
    void execute() override;

private:
    explicit RemoveSelf(bool cleanup) : myCleanup(cleanup) {}
    bool myCleanup;
};

}  // namespace engine

#pragma once
// Repeats an action a number of times, or forever. Time left over when one round finishes
// starts the next round in the same frame. A round with no duration (instant actions only)
// runs once per frame under RepeatForever, so it cannot spin.

#include "engine/core/Action.h"

namespace engine {

class Repeat : public FiniteTimeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    bool isDone() const override { return myCount >= myTimes; }

private:
    Repeat(FiniteTimeAction* action, unsigned int times);
    Ptr<FiniteTimeAction> myInner;
    unsigned int myTimes;
    unsigned int myCount = 0;
};

class RepeatForever : public FiniteTimeAction {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(FiniteTimeAction* action);
    Ptr<FiniteTimeAction> myInner;
};

}  // namespace engine

/*
 * Plays one inner action a set number of times or without end on the same target. Both classes
 * feed each step's time to the inner action, restart it when it is done and carry the unused time
 * into the next round.
 */
#include "engine/core/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action)
        return nullptr;
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : FiniteTimeAction(action->getDuration() * static_cast<float>(times)),
      myInner(action),
      myTimes(times) {}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    myCount = 0;
    if (myTimes > 0)
        myInner->startWithTarget(target);
}

void Repeat::stop() {
    if (!isDone())
        myInner->stop();
    FiniteTimeAction::stop();
}

// With an inner action of 1 second, 3 times and a dt of 2.5, the first round leaves 1.5, the
// second leaves 0.5, and the third uses that up unfinished, so 0 is returned.
float Repeat::advance(float dt) {
    float remaining = dt;
    while (myCount < myTimes) {
        remaining = myInner->advance(remaining);
        if (!myTarget)
            return 0.0f;
        if (!myInner->isDone())
            return 0.0f;
        myInner->stop();
        ++myCount;
        if (myCount == myTimes)
            break;
        myInner->startWithTarget(myTarget);
        if (remaining <= 0.0f && myInner->getDuration() > 0.0f)
            return 0.0f;
    }
    return remaining;
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action)
        return nullptr;
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(FiniteTimeAction* action)
    : FiniteTimeAction(INFINITE_DURATION), myInner(action) {}

void RepeatForever::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    myInner->startWithTarget(target);
}

void RepeatForever::stop() {
    myInner->stop();
    FiniteTimeAction::stop();
}

float RepeatForever::advance(float dt) {
    float remaining = dt;
    for (;;) {
        remaining = myInner->advance(remaining);
        if (!myTarget)
            return 0.0f;
        if (!myInner->isDone())
            return 0.0f;
        myInner->stop();
        myInner->startWithTarget(myTarget);
        // An inner action of zero length never uses up time, so it gets one round per call;
        // otherwise this loop would not end.
        if (remaining <= 0.0f || myInner->getDuration() <= 0.0f)
            return 0.0f;
    }
}

}  // namespace engine

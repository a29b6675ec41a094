/*
 * Runs a list of actions one after another, handing each the time the previous one left unused. An
 * index and a started flag mark the current step: it is started on its first advance, and stopped
 * when done or when the sequence stops.
 */
#include "engine/core/Sequence.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<Ptr<FiniteTimeAction>> kept;
    float duration = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        kept.emplace_back(action);
        duration += action->getDuration();
    }
    return autoreleased(new Sequence(std::move(kept), duration));
}

Sequence::Sequence(std::vector<Ptr<FiniteTimeAction>> actions, float duration)
    : FiniteTimeAction(duration), myActions(std::move(actions)) {}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    myIndex = 0;
    myCurrentStarted = false;
}

void Sequence::stop() {
    if (myCurrentStarted && myIndex < myActions.size()) {
        myActions[myIndex]->stop();
    }
    myCurrentStarted = false;
    FiniteTimeAction::stop();
}

float Sequence::advance(float dt) {
    float remaining = dt;
    while (myIndex < myActions.size()) {
        Ptr<FiniteTimeAction> current = myActions[myIndex];
        if (!myCurrentStarted) {
            current->startWithTarget(myTarget);
            myCurrentStarted = true;
        }
        // With steps of 0.2 and 0.5 seconds, advancing by 0.3 finishes the first, which returns
        // 0.1 for the second.
        remaining = current->advance(remaining);
        if (!myTarget)
            return 0.0f;  // stopped by the step itself (node removed, actions stopped)
        if (!current->isDone())
            return 0.0f;
        current->stop();
        myCurrentStarted = false;
        ++myIndex;
    }
    // Past the last step, the unused time goes to the caller.
    return remaining;
}

}  // namespace engine

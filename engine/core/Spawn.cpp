/*
 * Runs a group of actions side by side. Starting the group starts every member, and each frame
 * gives the full dt to every member still unfinished. The group is done once none is left running,
 * and it then returns the time its last finishers did not use, so an enclosing sequence can pass
 * that on.
 */
#include "engine/core/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<Ptr<FiniteTimeAction>> kept;
    float duration = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        kept.emplace_back(action);
        duration = std::max(duration, action->getDuration());
    }
    return autoreleased(new Spawn(std::move(kept), duration));
}

Spawn::Spawn(std::vector<Ptr<FiniteTimeAction>> actions, float duration)
    : FiniteTimeAction(duration), myActions(std::move(actions)) {}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    myDone = false;
    for (auto& action : myActions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (auto& action : myActions) {
        // Members that have already finished get no stop call.
        if (!action->isDone())
            action->stop();
    }
    FiniteTimeAction::stop();
}

float Spawn::advance(float dt) {
    if (myDone)
        return dt;
    // What is left after the longest member: the smallest leftover of those finishing now.
    float leftover = dt;
    bool allDone = true;
    for (size_t i = 0; i < myActions.size(); ++i) {
        // This reference keeps the member alive while its own advance runs.
        Ptr<FiniteTimeAction> action = myActions[i];
        if (action->isDone())
            continue;
        float rest = action->advance(dt);
        // A null target here ends the frame at once, with later members not advanced.
        if (!myTarget)
            return 0.0f;
        if (action->isDone()) {
            // With dt 0.5, members leaving 0.3 and 0.1 give 0.1. An empty group gives back all of
            // dt.
            leftover = std::min(leftover, rest);
        } else {
            allDone = false;
        }
    }
    if (!allDone)
        return 0.0f;
    myDone = true;
    return leftover;
}

}  // namespace engine

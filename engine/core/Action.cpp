/*
 * Sets the target pointer on start and clears it on stop.
 */
#include "engine/core/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    myTarget = target;
}

void Action::stop() {
    myTarget = nullptr;
}

}  // namespace engine

#include "engine/core/ActionInstant.h"

#include "engine/core/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    myDone = false;
}

float ActionInstant::advance(float dt) {
    if (myDone)
        return dt;
    myDone = true;
    // Keep this action alive through its own work: the work may stop it (dropping the
    // manager's reference) or remove its node.
    Ptr<ActionInstant> self(this);
    execute();
    return dt;
}

CallFunc* CallFunc::create(const std::function<void()>& function) {
    return autoreleased(new CallFunc(function));
}

void CallFunc::execute() {
    if (myFunction) {
        std::function<void()> function = myFunction;
        function();
    }
}

Show* Show::create() {
    return autoreleased(new Show());
}

void Show::execute() {
    if (myTarget)
        myTarget->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}

void Hide::execute() {
    if (myTarget)
        myTarget->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return autoreleased(new RemoveSelf(cleanup));
}

void RemoveSelf::execute() {
    if (myTarget)
        myTarget->removeFromParentAndCleanup(myCleanup);
}

}  // namespace engine

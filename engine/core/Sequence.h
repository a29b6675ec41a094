#pragma once
// Runs actions one after another. The time a finished step did not use goes to the next step
// in the same frame, so a chain of steps loses no time (and instant steps after a finished
// step happen in that same frame). Each step is started when it is reached, so it begins from
// the state the previous steps left.

#include <vector>

#include "engine/core/Action.h"

namespace engine {

class Sequence : public FiniteTimeAction {
public:
    // Null entries are skipped, so a trailing nullptr is allowed.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    bool isDone() const override { return myIndex >= myActions.size(); }

private:
    explicit Sequence(std::vector<Ptr<FiniteTimeAction>> actions, float duration);

    std::vector<Ptr<FiniteTimeAction>> myActions;
    size_t myIndex = 0;
    bool myCurrentStarted = false;
};

}  // namespace engine

#pragma once
// Runs actions together; it finishes when the longest has finished. All start at once.

#include <vector>

#include "engine/core/Action.h"

namespace engine {

class Spawn : public FiniteTimeAction {
public:
    // Null entries are skipped, so a trailing nullptr is allowed.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    bool isDone() const override { return myDone; }

private:
    Spawn(std::vector<Ptr<FiniteTimeAction>> actions, float duration);

    std::vector<Ptr<FiniteTimeAction>> myActions;
    bool myDone = false;
};

}  // namespace engine

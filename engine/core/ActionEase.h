#pragma once
// Easing wrappers: they run an interval action with its time fraction reshaped. The wrapped
// action keeps its duration; the end state stays exact (the curves pass through 0 and 1).

#include "engine/core/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float fraction) override;
    ActionInterval* getInnerAction() const { return myInner.get(); }

protected:
    explicit ActionEase(ActionInterval* inner);
    // The curve inside 0 < fraction < 1; at and beyond the ends the inner action gets 0 or 1.
    virtual float ease(float fraction) const = 0;

private:
    Ptr<ActionInterval> myInner;
};

// Elastic curves; `period` (in fractions of the duration) sets the wobble, 0.3 by default.
class EaseElasticIn : public ActionEase {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);

protected:
    float ease(float fraction) const override;

private:
    EaseElasticIn(ActionInterval* action, float period) : ActionEase(action), myPeriod(period) {}
    float myPeriod;
};

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);

protected:
    float ease(float fraction) const override;

private:
    EaseElasticOut(ActionInterval* action, float period) : ActionEase(action), myPeriod(period) {}
    float myPeriod;
};

}  // namespace engine

/*
 * Drives an inner interval action by handing it a curved time fraction; only the wrapper's clock
 * is advanced here, while start and stop are passed on so the inner action can capture its
 * target's state.
 */
#include "engine/core/ActionEase.h"

#include <cmath>

namespace engine {

namespace {

constexpr float TWO_PI = 6.28318530718f;

}  // namespace

ActionEase::ActionEase(ActionInterval* inner)
    : ActionInterval(inner->getDuration()), myInner(inner) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    myInner->startWithTarget(target);
}

void ActionEase::stop() {
    myInner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float fraction) {
    myInner->update(fraction <= 0.0f ? 0.0f : fraction >= 1.0f ? 1.0f : ease(fraction));
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    // The constructor reads the inner action's duration, so null has to be turned away before it
    // runs.
    if (!action)
        return nullptr;
    return autoreleased(new EaseElasticIn(action, period));
}

float EaseElasticIn::ease(float t) const {
    if (myPeriod <= 0.0f)
        return t;
    // The quarter-period shift makes the sine -1 at u = 0, so the negated result is 1 there.
    float s = myPeriod / 4.0f;
    float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * TWO_PI / myPeriod);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    if (!action)
        return nullptr;
    return autoreleased(new EaseElasticOut(action, period));
}

float EaseElasticOut::ease(float t) const {
    if (myPeriod <= 0.0f)
        return t;
    // With period 0.3, s is 0.075: the curve first reaches 1 at t = 0.075 and overshoots to about
    // 1.35 at t = 0.15.
    float s = myPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TWO_PI / myPeriod) + 1.0f;
}

}  // namespace engine

/*
 * Turns elapsed time into a fraction and lets each action write the matching state to its target
 * node. Starting an action resets the clock and captures the node's current state, so
 * startWithTarget has to come before advance or update. Every update computes an absolute state
 * from that captured start, not from the previous step, so rounding errors do not pile up and a
 * wrapper may pass fractions in any order.
 */
#include "engine/core/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {

float lerp(float from, float to, float fraction) {
    // Fractions outside 0..1 extrapolate. At 1 the float result may still miss `to` slightly,
    // which is why some callers treat 1 separately.
    return from + (to - from) * fraction;
}

}  // namespace

// A negative duration becomes 0, so such an action ends on its first step.
ActionInterval::ActionInterval(float duration) : FiniteTimeAction(std::max(0.0f, duration)) {}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    myElapsed = 0.0f;
    myDone = false;
}

float ActionInterval::advance(float dt) {
    if (myDone)
        return dt;
    myElapsed += dt;
    float duration = getDuration();
    if (myElapsed >= duration) {
        // The unused time goes back to the caller: with duration 1, elapsed 0.75 and dt 0.5, the
        // leftover is 0.25.
        float leftover = myElapsed - duration;
        myElapsed = duration;
        // Set before the final update, so code reached from it already sees the action as done.
        myDone = true;
        update(1.0f);
        return leftover;
    }
    // The duration is above 0 here for any dt that is not negative, since a zero duration takes
    // the branch above.
    update(myElapsed / duration);
    return 0.0f;
}

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    myStart = target->getPosition();
}

void MoveTo::update(float fraction) {
    if (!myTarget)
        return;
    // Writes the stored end point itself, so no interpolation error is left in the final position.
    if (fraction == 1.0f) {
        myTarget->setPosition(myEnd);
        return;
    }
    myTarget->setPosition(
        Vec2(lerp(myStart.x, myEnd.x, fraction), lerp(myStart.y, myEnd.y, fraction)));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    myStart = target->getPosition();
}

void MoveBy::update(float fraction) {
    if (myTarget)
        myTarget->setPosition(myStart + myDelta * fraction);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return autoreleased(new ScaleTo(duration, scale, scale));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    myStartX = target->getScaleX();
    myStartY = target->getScaleY();
}

void ScaleTo::update(float fraction) {
    if (!myTarget)
        return;
    if (fraction == 1.0f) {
        myTarget->setScale(myEndX, myEndY);
        return;
    }
    myTarget->setScale(lerp(myStartX, myEndX, fraction), lerp(myStartY, myEndY, fraction));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return autoreleased(new ScaleBy(duration, factor, factor));
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoreleased(new ScaleBy(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The end scale is known only now. Starting again multiplies the scale the node has at that
    // moment: 2 with factor 1.5 ends at 3, and a second run ends at 4.5.
    myEndX = myStartX * myFactorX;
    myEndY = myStartY * myFactorY;
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    myStart = target->getOpacity();
}

void FadeTo::update(float fraction) {
    if (!myTarget)
        return;
    float value = std::round(lerp(myStart, myEnd, fraction));
    // An overshooting ease can leave 0..255, and converting such a float to uint8_t is undefined,
    // hence the clamp first.
    myTarget->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)));
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    myStart = target->getRotation();
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough.
    // From 350 to 10 the difference is -340, which becomes +20.
    float delta = std::fmod(myEnd - myStart, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    if (delta < -180.0f)
        delta += 360.0f;
    myDelta = delta;
}

void RotateTo::update(float fraction) {
    if (!myTarget)
        return;
    // The sweep may end a whole turn away from the requested angle (350 + 20 = 370), so the last
    // step writes 10 itself.
    myTarget->setRotation(fraction == 1.0f ? myEnd : myStart + myDelta * fraction);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    myStart = target->getRotation();
}

void RotateBy::update(float fraction) {
    if (myTarget)
        myTarget->setRotation(myStart + myDelta * fraction);
}

}  // namespace engine

#pragma once
// Actions that take time. Each step adds dt to the elapsed time and applies the state at
// fraction elapsed/duration; the step at which the elapsed time reaches the duration applies
// the exact end state and finishes the action. A duration of 0 finishes on its first step.

#include "engine/base/Types.h"
#include "engine/core/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float advance(float dt) override;
    bool isDone() const override { return myDone; }
    float getElapsed() const { return myElapsed; }
    // Applies the state at `fraction` of the way (0 start, 1 end; easing may pass values
    // outside 0..1).
    virtual void update(float fraction) = 0;

protected:
    explicit ActionInterval(float duration);

private:
    float myElapsed = 0.0f;
    bool myDone = false;
};

// Does nothing for its duration (a pause inside a sequence).
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}

private:
    using ActionInterval::ActionInterval;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), myEnd(position) {}
    Vec2 myStart;
    Vec2 myEnd;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), myDelta(delta) {}
    Vec2 myStart;
    Vec2 myDelta;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;

protected:
    ScaleTo(float duration, float sx, float sy)
        : ActionInterval(duration), myEndX(sx), myEndY(sy) {}
    float myStartX = 1.0f, myStartY = 1.0f;
    float myEndX, myEndY;
};

// Scales to the starting scale times the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    ScaleBy(float duration, float fx, float fy)
        : ScaleTo(duration, 1.0f, 1.0f), myFactorX(fx), myFactorY(fy) {}
    float myFactorX, myFactorY;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), myEnd(opacity) {}

private:
    uint8_t myStart = 255;
    uint8_t myEnd;
};

// To full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// To full transparency.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

// Turns (clockwise degrees) the short way round to the given angle; ends at exactly it.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), myEnd(degrees) {}
    float myStart = 0.0f;
    float myDelta = 0.0f;
    float myEnd;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), myDelta(degrees) {}
    float myStart = 0.0f;
    float myDelta;
};

}  // namespace engine

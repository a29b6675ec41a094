#pragma once
// The base of every full screen the main scene switches between. Contract:
// - A screen is created once (by GameScene, at start or on first use as its entry in
//   shop/MainScreens says, or by the screen that owns it), added to its parent at (0, 0) and
//   kept for the rest of the run.
// - `show()` and `hide()` of a derived screen first call the base's (visibility and
//   `myShowFlag`), then do their own work.
// - `update(dt)` is called by the main scene once a frame on every existing screen of its
//   table, shown or not, except that while a tutorial shows only the entries marked to run
//   during one are updated; a screen's per-frame work and its touch handlers check
//   `myShowFlag` and do nothing while it is false. The engine's scheduler does not drive
//   screens: only the main scene does, so one frame updates each screen at most once.
// - A screen starts hidden: it is invisible until its first `show()`.
// - A screen that must hear touches it does not own (a swipe or a drag that may start on
//   anything) calls `listenToTouches(priority)`, typically from `show()`: one listener at that
//   fixed priority that claims nothing from others and hands each touch to the four
//   `onTouch...` handlers below, until `stopListeningToTouches()`, which `hide()` of such a
//   screen calls, or the screen's end. A touch is the screen's when its `onTouchBegan` returns
//   true; only then does it hear that touch's moves and its end or cancel.

#include "engine/core/Layer.h"

class MainMenu : public engine::Layer {
public:
    static MainMenu* create();
    bool init() override;

    // Builds the screen's elements; empty here. Screens call it from their own init.
    virtual void initGUI() {}
    virtual void show();
    virtual void hide();
    void update(float dt) override;

    bool isShown() const { return myShowFlag; }

    // The touches of `listenToTouches`; a screen overrides those it uses. By default a
    // screen takes no touch, and a cancelled touch is simply forgotten.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    bool myShowFlag = false;
    // Vertical content offset of the screen's scroll list, kept across a rebuild of the list,
    // and the request that the next rebuild scroll back to it (clamped, no animation).
    float mySavedScrollY = 0.0f;
    bool myRestoreScrollFlag = false;

protected:
    MainMenu() = default;
    ~MainMenu() override;

    // Starts the listener (once: a second call while listening changes nothing).
    void listenToTouches(int priority);
    void stopListeningToTouches();
    bool isListeningToTouches() const { return myTouchListener != nullptr; }

private:
    engine::Ptr<engine::EventListenerTouchOneByOne> myTouchListener;
};

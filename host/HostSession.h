#pragma once
// The application as the host sees it: launch, the lifecycle events, frames and input.
// Window mode and the headless driver both go through here, so the two behave alike.
//
// Every host event (a touch, a key, a lifecycle event) is bracketed by the settings store's
// beginBatch()/commit(), so what a handler writes is committed at the end of that event in
// one transaction. Frames are bracketed by the director's own hooks.

#include <memory>
#include <string>

#include "engine/base/Types.h"
#include "engine/core/EventListenerKeyboard.h"
#include "host/Application.h"

namespace host {

class HostSession {
public:
    explicit HostSession(std::unique_ptr<Application> application);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Calls didFinishLaunching(); false when the application cannot start.
    bool launch();
    // Both return false (and do nothing) when already in that state.
    bool enterBackground();
    bool enterForeground();
    bool isInBackground() const { return myInBackground; }
    // The background event unless already in the background, then a full sync of the store.
    // Safe to call more than once.
    void shutdown();

    // One frame of `dt` seconds through the director.
    void frame(float dt);

    // One finger, `id`, at a design point (y up).
    void touchBegan(int id, const engine::Vec2& point);
    void touchMoved(int id, const engine::Vec2& point);
    void touchEnded(int id, const engine::Vec2& point);
    void touchCancelled(int id, const engine::Vec2& point);
    void keyBack() { key(engine::KeyCode::BACK); }
    // A key as the game's keyboard listeners hear it (pressed, then released).
    void key(engine::KeyCode code);
    // A mouse-wheel or touchpad scroll of `steps` (x right, y up; fractions from a touchpad)
    // with the pointer at a design point; true when a scroll view (or the like) took it.
    bool scroll(const engine::Vec2& point, const engine::Vec2& steps);
    // Keyboard input for the focused edit box; false when no box has the focus.
    bool typeText(const std::string& utf8);
    bool deleteBackward();
    bool sendReturn();
    bool endEditing();

private:
    template <class Event>
    void asHostEvent(const Event& event);

    std::unique_ptr<Application> myApplication;
    bool myLaunched = false;
    bool myInBackground = false;
    bool myShutDown = false;
};

}  // namespace host

/*
 * Passes launch, lifecycle and input events from the host to the application and the engine, and
 * keeps track of whether the application is launched, in the background or shut down. Events go
 * through asHostEvent(), which wraps the handler in one store batch and then asks for a redraw;
 * frames go straight to the director. The lifecycle flags make repeated or untimely calls do
 * nothing, and shutdown() also runs from the destructor.
 */
#include "host/HostSession.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/EditBox.h"

namespace host {

namespace {

engine::EventDispatcher& dispatcher() {
    return *engine::Director::getInstance().getEventDispatcher();
}

}  // namespace

HostSession::HostSession(std::unique_ptr<Application> application)
    : myApplication(std::move(application)) {}

HostSession::~HostSession() {
    shutdown();
}

template <class Event>
void HostSession::asHostEvent(const Event& event) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.beginBatch();
    event();
    store.commit();
    // What a handler changes raises the mark itself; a host event draws the next frame
    // anyway, so that nothing a handler shows can be missed for want of a setter.
    engine::Director::getInstance().markPictureChanged();
}

bool HostSession::launch() {
    bool launched = false;
    asHostEvent([&] { launched = myApplication->didFinishLaunching(); });
    // Stays false after a failed launch, so enterBackground() and enterForeground() then refuse,
    // and shutdown() sends the application no background event.
    myLaunched = launched;
    return launched;
}

bool HostSession::enterBackground() {
    if (!myLaunched || myInBackground) {
        return false;
    }
    // Set before the handler runs, so isInBackground() is already true inside it and a nested call
    // returns false.
    myInBackground = true;
    asHostEvent([&] { myApplication->didEnterBackground(); });
    // Must follow asHostEvent(), whose commit has by then passed on what the background handler
    // wrote.
    engine::UserDefault::getInstance().syncFully();
    return true;
}

bool HostSession::enterForeground() {
    if (!myLaunched || !myInBackground) {
        return false;
    }
    myInBackground = false;
    asHostEvent([&] { myApplication->willEnterForeground(); });
    return true;
}

void HostSession::shutdown() {
    if (myShutDown) {
        return;
    }
    myShutDown = true;
    // Its result does not matter: when the session is already in the background or was never
    // launched, the store is still synced below.
    enterBackground();
    engine::UserDefault::getInstance().syncFully();
}

void HostSession::frame(float dt) {
    engine::Director::getInstance().tick(dt);
}

void HostSession::touchBegan(int id, const engine::Vec2& point) {
    asHostEvent([&] { dispatcher().dispatchTouchBegan(id, point); });
}

void HostSession::touchMoved(int id, const engine::Vec2& point) {
    asHostEvent([&] { dispatcher().dispatchTouchMoved(id, point); });
}

void HostSession::touchEnded(int id, const engine::Vec2& point) {
    asHostEvent([&] { dispatcher().dispatchTouchEnded(id, point); });
}

void HostSession::touchCancelled(int id, const engine::Vec2& point) {
    asHostEvent([&] { dispatcher().dispatchTouchCancelled(id, point); });
}

bool HostSession::scroll(const engine::Vec2& point, const engine::Vec2& steps) {
    bool taken = false;
    asHostEvent([&] { taken = dispatcher().dispatchScroll(point, steps); });
    return taken;
}

void HostSession::key(engine::KeyCode code) {
    asHostEvent([&] { dispatcher().dispatchKey(code); });
}

bool HostSession::typeText(const std::string& utf8) {
    // Checked outside the host event, so refused text opens no batch and causes no redraw. The
    // three functions below do the same.
    if (engine::EditBox::getFocused() == nullptr) {
        return false;
    }
    asHostEvent([&] { engine::EditBox::getFocused()->insertText(utf8); });
    return true;
}

bool HostSession::deleteBackward() {
    if (engine::EditBox::getFocused() == nullptr) {
        return false;
    }
    asHostEvent([&] { engine::EditBox::getFocused()->deleteBackward(); });
    return true;
}

bool HostSession::sendReturn() {
    if (engine::EditBox::getFocused() == nullptr) {
        return false;
    }
    asHostEvent([&] { engine::EditBox::getFocused()->sendReturn(); });
    return true;
}

bool HostSession::endEditing() {
    if (engine::EditBox::getFocused() == nullptr) {
        return false;
    }
    asHostEvent([&] { engine::EditBox::getFocused()->closeKeyboard(); });
    return true;
}

}  // namespace host

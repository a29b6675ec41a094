#include "host/HostSession.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/services/UserDefault.h"

namespace host {

namespace {

engine::EventDispatcher& dispatcher() {
    return *engine::Director::getInstance().getEventDispatcher();
}

}  // namespace

HostSession::HostSession(std::unique_ptr<Application> application)
    : myApplication(std::move(application)) {}

HostSession::~HostSession() { shutdown(); }

template <class Event>
void HostSession::asHostEvent(const Event& event) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.beginBatch();
    event();
    store.commit();
}

bool HostSession::launch() {
    bool launched = false;
    asHostEvent([&] { launched = myApplication->didFinishLaunching(); });
    myLaunched = launched;
    return launched;
}

bool HostSession::enterBackground() {
    if (!myLaunched || myInBackground) {
        return false;
    }
    myInBackground = true;
    asHostEvent([&] { myApplication->didEnterBackground(); });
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
    enterBackground();
    engine::UserDefault::getInstance().syncFully();
}

void HostSession::frame(float dt) { engine::Director::getInstance().tick(dt); }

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

void HostSession::keyBack() {
    asHostEvent([&] { dispatcher().dispatchKey(engine::KeyCode::BACK); });
}

}  // namespace host

// The screen base's touch listener (MainMenu::listenToTouches): a screen that listens hears a
// touch it takes to its end, shares it with whatever listens beneath, hears nothing once it
// stops or is gone, and keeps one listener however often it starts. The farm and the
// made-sweets file listen this way; their own tests show what they do with the touches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine_core/CoreFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "kitchen/MainMenu.h"

namespace {

using Log = std::vector<std::string>;

// A screen that logs the touches of its listener; it takes a touch when `myTakes` says so.
class LoggingScreen : public MainMenu {
public:
    static LoggingScreen* create(Log& log, bool takes, bool hearsCancel) {
        auto* screen = new LoggingScreen(log, takes, hearsCancel);
        screen->init();
        screen->autorelease();
        return screen;
    }
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        myLog.push_back("began");
        return myTakes;
    }
    void onTouchMoved(engine::Touch*, engine::Event*) override { myLog.push_back("moved"); }
    void onTouchEnded(engine::Touch*, engine::Event*) override { myLog.push_back("ended"); }
    void onTouchCancelled(engine::Touch* t, engine::Event* e) override {
        if (myHearsCancel) {
            myLog.push_back("cancelled");
        } else {
            MainMenu::onTouchCancelled(t, e);
        }
    }
    using MainMenu::isListeningToTouches;
    using MainMenu::listenToTouches;
    using MainMenu::stopListeningToTouches;

private:
    LoggingScreen(Log& log, bool takes, bool hearsCancel)
        : myLog(log), myTakes(takes), myHearsCancel(hearsCancel) {}
    Log& myLog;
    bool myTakes;
    bool myHearsCancel;
};

class ScreenTouchesTest : public CoreTest {
protected:
    engine::EventDispatcher& dispatcher() {
        return *engine::Director::getInstance().getEventDispatcher();
    }
    void touch(bool cancel) {
        dispatcher().dispatchTouchBegan(0, {10, 10});
        dispatcher().dispatchTouchMoved(0, {20, 10});
        if (cancel) {
            dispatcher().dispatchTouchCancelled(0, {20, 10});
        } else {
            dispatcher().dispatchTouchEnded(0, {20, 10});
        }
    }
    // A listener beneath the screen's priority that takes every touch and logs its end.
    void listenBeneath(Log& log, int priority) {
        auto* below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [&log](engine::Touch*, engine::Event*) { return true; };
        below->onTouchEnded = [&log](engine::Touch*, engine::Event*) { log.push_back("below"); };
        dispatcher().addEventListenerWithFixedPriority(below, priority);
    }
};

TEST_F(ScreenTouchesTest, AListeningScreenHearsTheTouchesItTakesToTheirEnd) {
    struct Case {
        const char* name;
        bool takes;
        bool hearsCancel;
        bool cancel;
        Log expected;
    };
    const Case cases[] = {
        {"taken and ended", true, false, false, {"began", "moved", "ended"}},
        {"taken and cancelled", true, true, true, {"began", "moved", "cancelled"}},
        {"cancel forgotten by default", true, false, true, {"began", "moved"}},
        {"refused", false, true, false, {"began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        engine::Ptr<LoggingScreen> screen = LoggingScreen::create(log, c.takes, c.hearsCancel);
        const size_t before = dispatcher().getListenerCount();
        screen->listenToTouches(100);
        screen->listenToTouches(100);  // listening again keeps the one listener
        EXPECT_TRUE(screen->isListeningToTouches());
        EXPECT_EQ(dispatcher().getListenerCount(), before + 1);
        touch(c.cancel);
        EXPECT_EQ(log, c.expected);
        screen->stopListeningToTouches();
    }
}

TEST_F(ScreenTouchesTest, TheScreenClaimsNothingFromWhatListensBeneath) {
    Log screenLog;
    Log belowLog;
    engine::Ptr<LoggingScreen> screen = LoggingScreen::create(screenLog, true, false);
    screen->listenToTouches(100);
    listenBeneath(belowLog, 200);
    touch(false);
    EXPECT_EQ(screenLog, (Log{"began", "moved", "ended"}));
    EXPECT_EQ(belowLog, (Log{"below"}));
}

TEST_F(ScreenTouchesTest, AScreenThatStoppedOrIsGoneHearsNothing) {
    Log log;
    engine::Ptr<LoggingScreen> screen = LoggingScreen::create(log, true, true);
    const size_t before = dispatcher().getListenerCount();
    screen->listenToTouches(100);
    screen->stopListeningToTouches();
    EXPECT_FALSE(screen->isListeningToTouches());
    EXPECT_EQ(dispatcher().getListenerCount(), before);
    touch(false);
    EXPECT_TRUE(log.empty());

    // Gone while listening: its listener goes with it, so a later touch reaches no dead screen.
    screen->listenToTouches(100);
    screen.reset();
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(dispatcher().getListenerCount(), before);
    touch(false);
    EXPECT_TRUE(log.empty());
}

}  // namespace

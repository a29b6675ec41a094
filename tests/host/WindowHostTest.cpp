// The window host on SDL's dummy video driver: mouse, keys and window events pushed into
// SDL's queue must reach the application as touches at the right design points, the back
// key and lifecycle events; F12 must save the frame; quitting must run the background event.
// A screen where nothing changes must present no frame, and a touch or an action must.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerScroll.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Repeat.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/services/UserDefault.h"
#include "host/HostSession.h"
#include "host/Options.h"
#include "host/WindowHost.h"

namespace {

using ::testing::ElementsAre;

// Drives host::WindowHost from start to quit without a display: a test opens the window, drops the
// driver's own events, queues SDL events before or during the run, and run() loops until an
// SDL_QUIT pushed by the application or the test's step. ListeningApplication records what arrives
// in a Heard owned by the test, which reads it after the run; TickingApplication calls the test on
// each tick instead, to count presented frames. The fixture gives each test its own writable
// folder and a reset Director. WindowPlaceTest adds runs that hand place and fullscreen state on
// through the saved WindowGeometry.
struct Heard {
    std::vector<std::string> lifecycle;
    std::vector<std::string> touches;
    std::vector<engine::Vec2> points;
    std::vector<engine::Vec2> scrollPoints;
    std::vector<engine::Vec2> scrollSteps;
    std::vector<engine::KeyCode> keys;
};

// Listens to everything, and ends the run by pushing SDL_QUIT after `quitAfter` seconds of
// frames, as the window's close button would.
class ListeningApplication : public host::Application {
public:
    // Only a reference to the Heard is kept, so it must outlive the session that owns this
    // application.
    ListeningApplication(Heard& heard, float quitAfter) : myHeard(heard), myQuitAfter(quitAfter) {}

    bool didFinishLaunching() override {
        myHeard.lifecycle.push_back("launch");
        engine::Director& director = engine::Director::getInstance();
        director.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FIXED_WIDTH);
        engine::Scene* scene = engine::Scene::create();
        director.runWithScene(scene);
        // SDL's queue is first in, first out, and this quit is pushed only once the scene ticks,
        // so it stands behind the events a test queued before run().
        scene->scheduleOnce(
            [](float) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            },
            myQuitAfter, "quit");

        auto* touches = engine::EventListenerTouchOneByOne::create();
        // Phase and point are pushed together, so touches[i] and points[i] belong to the same
        // event.
        auto record = [this](const char* phase, engine::Touch* t) {
            myHeard.touches.push_back(phase);
            myHeard.points.push_back(t->getLocation());
        };
        touches->onTouchBegan = [record](engine::Touch* t, engine::Event*) {
            record("began", t);
            return true;
        };
        touches->onTouchMoved = [record](engine::Touch* t, engine::Event*) { record("moved", t); };
        touches->onTouchEnded = [record](engine::Touch* t, engine::Event*) { record("ended", t); };
        director.getEventDispatcher()->addEventListenerWithFixedPriority(touches, -1);

        auto* scrolls = engine::EventListenerScroll::create();
        scrolls->onScroll = [this](const engine::Vec2& point, const engine::Vec2& steps) {
            myHeard.scrollPoints.push_back(point);
            myHeard.scrollSteps.push_back(steps);
            return true;
        };
        director.getEventDispatcher()->addEventListenerWithFixedPriority(scrolls, -1);

        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
            myHeard.keys.push_back(key);
        };
        director.getEventDispatcher()->addEventListenerWithFixedPriority(keys, -1);
        return true;
    }
    void didEnterBackground() override { myHeard.lifecycle.push_back("background"); }
    void willEnterForeground() override { myHeard.lifecycle.push_back("foreground"); }

private:
    Heard& myHeard;
    float myQuitAfter;
};

// A scene with one box, and a step called on every tick with the tick's number (from 1).
class TickingApplication : public host::Application {
public:
    using Step = std::function<void(int tick, engine::Node* box)>;
    explicit TickingApplication(Step step) : myStep(std::move(step)) {}

    bool didFinishLaunching() override {
        engine::Director& director = engine::Director::getInstance();
        director.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FIXED_WIDTH);
        engine::Scene* scene = engine::Scene::create();
        auto* box = engine::LayerColor::create(engine::Color4B(200, 80, 80, 255), 100, 100);
        box->setPosition(270, 500);
        scene->addChild(box);
        director.runWithScene(scene);
        scene->schedule([this, box](float) { myStep(++myTicks, box); }, 0.0f, "step");
        auto* touches = engine::EventListenerTouchOneByOne::create();
        // Takes the touch and changes nothing in the scene, so a frame presented after a touch is
        // due to the touch itself.
        touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        director.getEventDispatcher()->addEventListenerWithFixedPriority(touches, -1);
        return true;
    }
    void didEnterBackground() override {}
    void willEnterForeground() override {}

private:
    Step myStep;
    int myTicks = 0;
};

class WindowHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these when it starts video and audio, so they must be set before a window
        // opens; the 1 overwrites a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pastelia-window-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so `pattern` holds the real path
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        myFolder = pattern;
        // Screenshots then land in the test's own folder, where the F12 test counts them and which
        // TearDown removes.
        engine::FileUtils::getInstance().setWritablePath(myFolder);
        engine::UserDefault::reopen(myFolder);
        engine::Director::getInstance().reset();
        // With a design width of 640 and FIXED_WIDTH, this frame has scale 640 / 640 = 1 and shows
        // 640 × 1136 design points, which the expected touch points below rest on.
        engine::Director::getInstance().setFrameSize({640, 1136});
    }
    void TearDown() override {
        // The Director is reset before the pool is drained, so that whatever the reset leaves in
        // the pool goes too.
        engine::Director::getInstance().reset();
        engine::AutoreleasePool::getInstance().drain();
        engine::UserDefault::reopen(myFolder);
        std::filesystem::remove_all(myFolder);
    }

    // Positions are window pixels with y counted downwards. Motion and button data are different
    // members of the SDL_Event union, so the type decides which is filled; a motion reports the
    // left button as held, making it a drag.
    static void pushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL copies the event into its queue, so a local one is enough.
        SDL_PushEvent(&e);
    }
    // The whole steps are the precise ones cut towards zero: -1.5 gives y = -1. A host that read
    // only the whole steps would lose the half and fail the wheel test.
    static void pushWheel(int x, int y, float preciseX, float preciseY) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        e.wheel.preciseX = preciseX;
        e.wheel.preciseY = preciseY;
        e.wheel.x = static_cast<Sint32>(preciseX);
        e.wheel.y = static_cast<Sint32>(preciseY);
        SDL_PushEvent(&e);
    }
    // Queues a key-down and no key-up, while ListeningApplication records onKeyReleased: the host
    // has to report the release from the press alone.
    static void pushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = modifiers;
        SDL_PushEvent(&e);
    }
    static void pushWindow(SDL_Window* window, Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window);
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    std::string myFolder;
    host::Options myOptions;
};

TEST_F(WindowHostTest, MouseKeysAndWindowEventsReachTheApplication) {
    Heard heard;
    // Locals are destroyed in reverse order: the window first, then the session with its
    // application, and last the Heard that the application refers to. Keep the declarations in
    // this order.
    host::HostSession session(std::make_unique<ListeningApplication>(heard, 0.3f));
    host::WindowHost window(myOptions, session);
    std::string error;
    ASSERT_TRUE(window.open(error)) << error;
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the driver's own window events

    int w = 0;
    int h = 0;
    // The positions below are fractions of the real size, so they mean the same design points if
    // the window came out smaller than asked for.
    SDL_GetWindowSize(window.window(), &w, &h);
    ASSERT_GT(w, 0);
    pushKey(SDLK_F12);
    pushMouse(SDL_MOUSEBUTTONDOWN, w / 2, h / 2);
    pushMouse(SDL_MOUSEMOTION, w / 4, h / 4);
    pushMouse(SDL_MOUSEBUTTONUP, w / 4, h / 4);
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_RETURN);
    pushKey(SDLK_3);
    pushKey(SDLK_KP_5);
    pushKey(SDLK_6);  // no screen of the footer: not a key of the game
    pushWindow(window.window(), SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(window.window(), SDL_WINDOWEVENT_RESTORED);
    // With Alt held, Return must toggle fullscreen and not reach the game: the expected keys hold
    // ENTER once, from the plain Return above.
    pushKey(SDLK_RETURN, KMOD_LALT);
    EXPECT_EQ(window.run(), 0);
    EXPECT_NE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u)
        << "Alt+Enter toggles fullscreen";

    EXPECT_THAT(heard.touches, ElementsAre("began", "moved", "ended"));
    ASSERT_EQ(heard.points.size(), 3u);
    // The window shows the 640 × 1136 visible area, whatever size the display allowed.
    EXPECT_NEAR(heard.points[0].x, 320.0f, 2.0f);
    // The tolerance takes up the rounding of w / 2 and h / 4 to whole pixels, which weighs more
    // when the window is smaller than the design.
    EXPECT_NEAR(heard.points[0].y, 568.0f, 2.0f);
    EXPECT_NEAR(heard.points[2].x, 160.0f, 2.0f);
    // Design points count y upwards, so a quarter down the window is three quarters up the scene:
    // 1136 × 3 / 4 = 852, while x is 640 / 4 = 160.
    EXPECT_NEAR(heard.points[2].y, 852.0f, 2.0f);
    // Escape is the window's own key, not the device's back key; 1 to 5 choose screens.
    EXPECT_THAT(heard.keys, ElementsAre(engine::KeyCode::ESCAPE, engine::KeyCode::ENTER,
                                        engine::KeyCode::DIGIT_3, engine::KeyCode::DIGIT_5));
    // Minimising gives the first "background" and restoring the "foreground"; the last
    // "background" comes from quitting.
    EXPECT_THAT(heard.lifecycle, ElementsAre("launch", "background", "foreground", "background"));

    int screenshots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(myFolder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        if (name.rfind("pastelia-", 0) == 0 && entry.path().extension() == ".png") {
            ++screenshots;
        }
    }
    EXPECT_EQ(screenshots, 1);
}

TEST_F(WindowHostTest, TheWheelScrollsAtTheDesignPointUnderThePointerAndIsNoTouch) {
    Heard heard;
    host::HostSession session(std::make_unique<ListeningApplication>(heard, 0.3f));
    host::WindowHost window(myOptions, session);
    std::string error;
    ASSERT_TRUE(window.open(error)) << error;
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    pushWheel(w / 2, h / 2, 0.0f, -1.5f);  // a touchpad's fraction, towards the player
    pushWheel(w / 4, h / 4, 2.0f, 0.0f);   // a sideways wheel
    EXPECT_EQ(window.run(), 0);
    EXPECT_TRUE(heard.touches.empty());
    ASSERT_EQ(heard.scrollSteps.size(), 2u);
    // Both step values are exact in binary and must arrive unscaled, so they are compared exactly;
    // the points are converted from pixels and need a tolerance.
    EXPECT_EQ(heard.scrollSteps[0], engine::Vec2(0.0f, -1.5f));
    EXPECT_EQ(heard.scrollSteps[1], engine::Vec2(2.0f, 0.0f));
    EXPECT_NEAR(heard.scrollPoints[0].x, 320.0f, 2.0f);
    EXPECT_NEAR(heard.scrollPoints[0].y, 568.0f, 2.0f);
    EXPECT_NEAR(heard.scrollPoints[1].x, 160.0f, 2.0f);
    EXPECT_NEAR(heard.scrollPoints[1].y, 852.0f, 2.0f);
}

TEST_F(WindowHostTest, APressOnTheBarsIsNoTouch) {
    myOptions.width = 1200;  // a wide window around the 640 × 1136 design frame
    myOptions.height = 600;
    engine::Director::getInstance().setFrameSize({640, 1136});
    Heard heard;
    host::HostSession session(std::make_unique<ListeningApplication>(heard, 0.2f));
    host::WindowHost window(myOptions, session);
    std::string error;
    ASSERT_TRUE(window.open(error)) << error;
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    ASSERT_GT(w, h) << "the window must be wide for this test";
    // In a 1200 × 600 window the design frame fitted to the height is 600 × 640 / 1136, about 338
    // wide, which leaves some 431 pixels on each side. So x = 2 and x = w - 3 are far outside the
    // scene.
    pushMouse(SDL_MOUSEBUTTONDOWN, 2, h / 2);  // on the left side
    // The move and the release are inside the scene, yet must stay silent: a touch that did not
    // begin there cannot be entered by dragging.
    pushMouse(SDL_MOUSEMOTION, w / 2, h / 2);
    pushMouse(SDL_MOUSEBUTTONUP, w / 2, h / 2);
    pushMouse(SDL_MOUSEBUTTONDOWN, w - 3, h / 3);  // a click on the right side's art
    pushMouse(SDL_MOUSEBUTTONUP, w - 3, h / 3);
    pushWheel(w - 3, h / 2, 0.0f, -1.0f);
    EXPECT_EQ(window.run(), 0);
    EXPECT_TRUE(heard.touches.empty());
    EXPECT_TRUE(heard.scrollSteps.empty());
}

TEST_F(WindowHostTest, AnIdleScreenPresentsNothingUntilATouchOrAnActionChangesIt) {
    // The step needs the window, but the window needs the session that holds the step. The lambda
    // therefore captures this pointer by reference, and it is filled in before open().
    host::WindowHost* window = nullptr;
    // As each count is taken before the tick's own frame, presented[b] - presented[a] is what
    // ticks a to b - 1 presented.
    std::map<int, unsigned long> presented;  // frames presented before the tick's own
    int windowW = 0;
    int windowH = 0;
    auto step = [&](int tick, engine::Node* box) {
        presented[tick] = window->presentedFrames();
        if (tick == 20) {
            // Press and release are queued together, so both should be handled ahead of the same
            // frame: the rise expected below is one, not two.
            pushMouse(SDL_MOUSEBUTTONDOWN, windowW / 2, windowH / 2);
            pushMouse(SDL_MOUSEBUTTONUP, windowW / 2, windowH / 2);
        } else if (tick == 25) {
            box->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360.0f)));
        } else if (tick == 35) {
            box->stopAllActions();
        } else if (tick == 40) {
            box->setPosition(box->getPosition());  // the same value: nothing to draw
        } else if (tick == 50) {
            // The count for tick 50 is already stored at the top of the step, so quitting here
            // does not lose it.
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    host::HostSession session(std::make_unique<TickingApplication>(step));
    host::WindowHost host(myOptions, session);
    window = &host;
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_GetWindowSize(host.window(), &windowW, &windowH);
    EXPECT_EQ(host.run(), 0);
    // operator[] would insert a zero for a tick that never ran, so a run that ended early has to
    // be caught before the counts are compared.
    ASSERT_GE(presented.size(), 50u);

    // Start-up may take more than one frame, so only a minimum is asked for, and tick 5 serves as
    // the baseline for the idle check.
    EXPECT_GE(presented[5], 1u) << "the first picture is presented";
    EXPECT_EQ(presented[20], presented[5]) << "fifteen idle ticks present nothing";
    EXPECT_EQ(presented[25], presented[20] + 1) << "a touch presents the next frame";
    // Started in tick 25, the action is stepped from tick 26 on, and no more in tick 35.
    EXPECT_EQ(presented[35], presented[25] + 9) << "a running action presents every tick";
    // Covers ticks 35 to 49. The stop happens in tick 35 after its count is taken, so not even
    // that tick may present a frame.
    EXPECT_EQ(presented[50], presented[35]) << "stopped, setting a value it has: idle again";
}

}  // namespace

namespace {

// Runs windows one after another within a test, all on the same settings folder: savePlace writes
// a starting place, runWindow opens and closes a window on it, and loading the geometry again
// shows what that window stored.
class WindowPlaceTest : public WindowHostTest {
protected:
    // Stands in for an earlier run. The rectangle is the windowed place even when `fullscreen` is
    // true.
    static void savePlace(int x, int y, int width, int height, bool fullscreen) {
        host::WindowGeometry saved;
        saved.window = {x, y, width, height};
        saved.fullscreen = fullscreen;
        saved.save();
    }
    static host::ScreenRect placeOf(SDL_Window* window) {
        host::ScreenRect place;
        SDL_GetWindowPosition(window, &place.x, &place.y);
        SDL_GetWindowSize(window, &place.width, &place.height);
        return place;
    }
    static bool isFullscreen(SDL_Window* window) {
        // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so a non-zero
        // result covers both kinds of fullscreen.
        return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }
    // Runs a window for a moment, with `before` pushing its events; returns it closed.
    void runWindow(const std::function<void(host::WindowHost&)>& before = {}) {
        Heard heard;
        host::HostSession session(std::make_unique<ListeningApplication>(heard, 0.2f));
        host::WindowHost window(myOptions, session);
        std::string error;
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_TRUE(window.open(error)) << error;
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (before) {
            // Runs between open() and run(): it sees the place the window was opened at, and the
            // events it pushes come after the flush and are kept.
            before(window);
        }
        EXPECT_EQ(window.run(), 0);
    }
};

TEST_F(WindowPlaceTest, TheWindowComesBackWhereItWasAndRemembersFullscreen) {
    savePlace(40, 30, 300, 500, false);
    runWindow([&](host::WindowHost& window) {
        const host::ScreenRect place = placeOf(window.window());
        EXPECT_EQ(place.x, 40);
        EXPECT_EQ(place.y, 30);
        EXPECT_EQ(place.width, 300);
        EXPECT_EQ(place.height, 500);
        EXPECT_FALSE(isFullscreen(window.window()));
        pushKey(SDLK_RETURN, KMOD_LALT);
    });
    host::WindowGeometry saved;
    ASSERT_TRUE(host::WindowGeometry::load(saved));
    EXPECT_TRUE(saved.fullscreen);
    EXPECT_EQ(saved.window.x, 40) << "the windowed place is kept while fullscreen";
    EXPECT_EQ(saved.window.width, 300);
    EXPECT_EQ(saved.window.height, 500);

    // The first window is gone, so fullscreen can only come from the saved settings, and so can
    // the windowed place that must still be there after switching back.
    runWindow([&](host::WindowHost& window) {
        EXPECT_TRUE(isFullscreen(window.window()));
        pushKey(SDLK_RETURN, KMOD_LALT);
    });
    ASSERT_TRUE(host::WindowGeometry::load(saved));
    EXPECT_FALSE(saved.fullscreen);
    EXPECT_EQ(saved.window.y, 30);
    EXPECT_EQ(saved.window.height, 500);
}

TEST_F(WindowPlaceTest, APlaceOffEveryDisplayComesBackOnScreen) {
    // Video is started only to ask for the display's usable area and stopped again, leaving the
    // host to start it for itself.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Wrong in both position and size, so moving alone is not enough. On a display of 1024 × 768
    // at 0, 0 this saves 1924 × 1368 at 5000, 4000, which has to be shrunk as well as brought
    // back.
    savePlace(usable.x + 5000, usable.y + 4000, usable.w + 900, usable.h + 600, false);
    runWindow([&](host::WindowHost& window) {
        const host::ScreenRect place = placeOf(window.window());
        EXPECT_GE(place.x, usable.x);
        EXPECT_GE(place.y, usable.y);
        EXPECT_LE(place.x + place.width, usable.x + usable.w);
        EXPECT_LE(place.y + place.height, usable.y + usable.h);
        // A window shrunk to almost nothing would pass the four checks above, so a lower bound is
        // needed too.
        EXPECT_GE(place.width, host::WindowGeometry::MIN_SIZE);
    });
}

TEST_F(WindowPlaceTest, AGivenSizeWinsOverTheSavedPlace) {
    // Saved as fullscreen and 300 wide, so the given 320 × 568 has to win over both the saved
    // state and the saved size.
    savePlace(40, 30, 300, 500, true);
    myOptions.sizeGiven = true;
    myOptions.width = 320;
    myOptions.height = 568;
    runWindow([&](host::WindowHost& window) {
        EXPECT_FALSE(isFullscreen(window.window()));
        EXPECT_EQ(placeOf(window.window()).width, 320);
    });
}

}  // namespace

// The headless driver against the real director, dispatcher and store, with an application
// that records its lifecycle calls and a listener that records the touches it hears.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerScroll.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/EditBox.h"
#include "host/HeadlessDriver.h"
#include "host/HostSession.h"

namespace {

using host::Command;
using host::CommandKind;
using ::testing::ElementsAre;

// Where the virtual clock starts. It is a whole second, so waiting half a second from here gains 0
// whole seconds. The tests compare against it rather than against real time.
constexpr int64_t EPOCH = 1700000000;

// Kept outside the application, because the session takes ownership of that object and the tests
// still need to read the calls after shutdown.
struct Calls {
    std::vector<std::string> lifecycle;
};

// Runs an empty scene and writes a key from its background event, as the game saves then.
class RecordingApplication : public host::Application {
public:
    // Only a reference is kept, so the Calls object must outlive the application.
    explicit RecordingApplication(Calls& calls) : myCalls(calls) {}
    bool didFinishLaunching() override {
        myCalls.lifecycle.push_back("launch");
        // The scene has no nodes of its own, so the touches a test records come from the listeners
        // it registered and nothing in the scene reacts to them.
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        return true;
    }
    void didEnterBackground() override {
        myCalls.lifecycle.push_back("background");
        // Reads the stored count and adds one, so the value tells how many background events were
        // saved: two events leave 2.
        engine::UserDefault::getInstance().setIntegerForKey(
            "BACKGROUNDS", engine::UserDefault::getInstance().getIntegerForKey("BACKGROUNDS") + 1);
        engine::UserDefault::getInstance().flush();
    }
    void willEnterForeground() override { myCalls.lifecycle.push_back("foreground"); }

private:
    Calls& myCalls;
};

// Gives each test its own folder and store, a virtual clock, a freshly reset director, a launched
// session and a driver on top of it. Tests send commands through run() and then compare myTouches,
// myCalls, the clock or the frame count.
class HeadlessDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a modifiable
        // string; afterwards it holds the real folder's name.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pastelia-driver-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        myFolder = pattern;
        // The writable path, store, clock and director are set up before the launch, so that
        // everything the application does from its first call on uses this test's folder and time.
        engine::FileUtils::getInstance().setWritablePath(myFolder);
        engine::UserDefault::reopen(myFolder);
        engine::Clock::useVirtual(EPOCH);
        engine::Director::getInstance().reset();
        mySession =
            std::make_unique<host::HostSession>(std::make_unique<RecordingApplication>(myCalls));
        ASSERT_TRUE(mySession->launch());
        // The driver is built on the session, so it is made after a successful launch and
        // destroyed first in TearDown.
        myDriver = std::make_unique<host::HeadlessDriver>(*mySession, 640, 1136);
        // Registered after the director's reset, so the listener goes to the dispatcher the
        // driver's commands will use.
        listenToTouches();
    }

    void TearDown() override {
        // Teardown runs against the order of construction: the driver, then the session it was
        // built on, then the director. The folder is removed last, once nothing writes there.
        myDriver.reset();
        mySession.reset();
        engine::Director::getInstance().reset();
        engine::Clock::useReal();
        engine::AutoreleasePool::getInstance().drain();
        engine::UserDefault::reopen(myFolder);  // let go of the files before removing them
        std::filesystem::remove_all(myFolder);
    }

    // A fixed-priority listener that claims every touch and records "phase x y".
    void listenToTouches() {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Each handler below gets its own copy of this lambda, which holds just the fixture
        // pointer, so it stays usable after this method returns. Coordinates are cut to whole
        // numbers, which keeps the expected strings short.
        auto record = [this](const char* phase, engine::Touch* touch) {
            myTouches.push_back(std::string(phase) + " " +
                                std::to_string(static_cast<int>(touch->getLocation().x)) + " " +
                                std::to_string(static_cast<int>(touch->getLocation().y)));
        };
        listener->onTouchBegan = [record](engine::Touch* t, engine::Event*) {
            record("began", t);
            // Claiming the touch is what brings the later moved, ended and cancelled calls to this
            // listener.
            return true;
        };
        listener->onTouchMoved = [record](engine::Touch* t, engine::Event*) { record("moved", t); };
        listener->onTouchEnded = [record](engine::Touch* t, engine::Event*) { record("ended", t); };
        listener->onTouchCancelled = [record](engine::Touch* t, engine::Event*) {
            record("cancelled", t);
        };
        engine::Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(
            listener, -1);
    }

    // Fills one Command for any kind; which arguments count depends on the kind. Wait and Clock
    // use seconds, Drag goes from x1, y1 to x2, y2 within seconds, Wheel takes a point and then
    // its steps, and Text uses text. The rest stay at zero or empty.
    host::CommandReply run(CommandKind kind, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 0,
                           double seconds = 0, const std::string& text = "") {
        Command c;
        c.kind = kind;
        c.x1 = x1;
        c.y1 = y1;
        c.x2 = x2;
        c.y2 = y2;
        c.seconds = seconds;
        c.text = text;
        return myDriver->execute(c);
    }

    std::string myFolder;
    Calls myCalls;
    // Touches in the order heard, for example "began 10 20".
    std::vector<std::string> myTouches;
    // Declared after myCalls, which the application inside the session refers to, so on
    // destruction the session goes first.
    std::unique_ptr<host::HostSession> mySession;
    std::unique_ptr<host::HeadlessDriver> myDriver;
};

struct WaitCase {
    double seconds;
    // The wait at 60 frames a second, rounded to the nearest frame: 0.999 s is 59.94 frames and
    // becomes 60.
    unsigned long frames;
    int64_t clockGain;  // whole seconds the virtual clock moves
};

// GoogleTest finds this overload by argument type and uses it to show the parameter; without it
// the struct would appear as raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << "wait " << c.seconds;
}

// The fixture derives from plain ::testing::Test, so the parameter is mixed in through
// WithParamInterface instead of TestWithParam.
class HeadlessDriverWait : public HeadlessDriverTest,
                           public ::testing::WithParamInterface<WaitCase> {};

TEST_P(HeadlessDriverWait, RunsRoundedFramesAndAdvancesTheClockWithThem) {
    // The director's counter runs on from the launch, so only the difference belongs to the wait.
    const unsigned long before = engine::Director::getInstance().getTotalFrames();
    ASSERT_TRUE(run(CommandKind::Wait, 0, 0, 0, 0, GetParam().seconds).ok);
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames() - before, GetParam().frames);
    // Both clocks must gain the same whole seconds. A fraction is not rounded up: 150 frames are
    // 2.5 s and show as 2.
    EXPECT_EQ(engine::Clock::wallSeconds() - EPOCH, GetParam().clockGain);
    EXPECT_EQ(engine::Clock::calendarSeconds() - EPOCH, GetParam().clockGain);
}

// The 0.999 row shows that time follows the frames and not the number asked for: its 60 frames
// move the clock a full second.
INSTANTIATE_TEST_SUITE_P(Table, HeadlessDriverWait,
                         ::testing::Values(WaitCase{0.0, 0, 0}, WaitCase{1.0 / 60.0, 1, 0},
                                           WaitCase{0.5, 30, 0}, WaitCase{1.0, 60, 1},
                                           WaitCase{0.999, 60, 1}, WaitCase{2.5, 150, 2},
                                           WaitCase{10.0, 600, 10}));

TEST_F(HeadlessDriverTest, FramesReportsTheWallTimeOfTheFramesSinceItWasLastAsked) {
    ASSERT_TRUE(run(CommandKind::Wait, 0, 0, 0, 0, 0.5).ok);
    const host::CommandReply first = run(CommandKind::Frames);
    ASSERT_TRUE(first.ok);
    const nlohmann::json report = nlohmann::json::parse(first.json);
    // Half a second at 60 frames a second.
    EXPECT_EQ(report["frames"], 30);
    EXPECT_GE(report["worst_ms"].get<double>(), report["mean_ms"].get<double>());
    EXPECT_GT(report["mean_ms"].get<double>(), 0.0);
    EXPECT_GE(report["worst_cpu_ms"].get<double>(), 0.0);
    // The 1 ms of slack allows for small differences between the measurements of CPU time and wall
    // time.
    EXPECT_LE(report["worst_cpu_ms"].get<double>(), report["worst_ms"].get<double>() + 1.0);
    // Asking starts a new count, so a second report straight away covers no frames and must carry
    // no worst value over from the first.
    const nlohmann::json again = nlohmann::json::parse(run(CommandKind::Frames).json);
    EXPECT_EQ(again["frames"], 0);
    EXPECT_EQ(again["worst_ms"], 0.0);
}

TEST_F(HeadlessDriverTest, ClockJumpsWithoutFrames) {
    const unsigned long before = engine::Director::getInstance().getTotalFrames();
    // One day. Waiting that long would run 86400 x 60 = 5184000 frames; the jump must run none.
    ASSERT_TRUE(run(CommandKind::Clock, 0, 0, 0, 0, 86400).ok);
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames(), before);
    EXPECT_EQ(engine::Clock::wallSeconds(), EPOCH + 86400);
}

TEST_F(HeadlessDriverTest, DragMovesOncePerFrameAlongTheLineAndEndsAtTheEnd) {
    const unsigned long before = engine::Director::getInstance().getTotalFrames();
    // Four frames split the line into steps of 10 across and 50 up: 10 150, 20 200, 30 250, 40
    // 300. The last move is already at the end point, and the release repeats it.
    ASSERT_TRUE(run(CommandKind::Drag, 0, 100, 40, 300, 4.0 / 60.0).ok);
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames() - before, 4u);
    EXPECT_THAT(myTouches, ElementsAre("began 0 100", "moved 10 150", "moved 20 200",
                                       "moved 30 250", "moved 40 300", "ended 40 300"));
}

TEST_F(HeadlessDriverTest, AZeroLengthDragStillMovesOnceToTheEnd) {
    // Zero seconds give no frames to spread the line over, yet a handler must still see a move to
    // the end point before the touch ends.
    ASSERT_TRUE(run(CommandKind::Drag, 5, 5, 50, 60, 0).ok);
    EXPECT_THAT(myTouches, ElementsAre("began 5 5", "moved 50 60", "ended 50 60"));
}

TEST_F(HeadlessDriverTest, OneFingerRulesAreEnforced) {
    // Move and Release need a finger that is down. A refused command must also deliver nothing,
    // which the list at the end of the test confirms.
    EXPECT_FALSE(run(CommandKind::Move, 1, 1).ok);
    EXPECT_FALSE(run(CommandKind::Release, 1, 1).ok);
    EXPECT_TRUE(run(CommandKind::Press, 10, 20).ok);
    // Press, Tap and Drag would each begin a second touch while the first is still held, so all
    // three are refused.
    EXPECT_FALSE(run(CommandKind::Press, 10, 20).ok);
    EXPECT_FALSE(run(CommandKind::Tap, 10, 20).ok);
    EXPECT_FALSE(run(CommandKind::Drag, 10, 20, 30, 40, 0.1).ok);
    EXPECT_TRUE(run(CommandKind::Move, 15, 25).ok);
    // Release carries its own point: the touch ends at 16 26 with no extra move from 15 25.
    EXPECT_TRUE(run(CommandKind::Release, 16, 26).ok);
    EXPECT_TRUE(run(CommandKind::Tap, 7, 8).ok);
    EXPECT_THAT(myTouches,
                ElementsAre("began 10 20", "moved 15 25", "ended 16 26", "began 7 8", "ended 7 8"));
}

TEST_F(HeadlessDriverTest, LifecycleEventsAlternateAndShutdownBacksGroundOnce) {
    // A launched session is already in the foreground, so there is nothing to return from.
    EXPECT_FALSE(run(CommandKind::Foreground).ok);
    EXPECT_TRUE(run(CommandKind::Background).ok);
    EXPECT_FALSE(run(CommandKind::Background).ok);
    EXPECT_TRUE(run(CommandKind::Foreground).ok);
    mySession->shutdown();
    // The second call must change nothing: the list below has just one background entry after the
    // foreground one.
    mySession->shutdown();
    EXPECT_THAT(myCalls.lifecycle, ElementsAre("launch", "background", "foreground", "background"));
    // What the background event wrote is in the file, not only in memory.
    engine::UserDefault::reopen(myFolder);
    // One event came from the Background command and one from the first shutdown.
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey("BACKGROUNDS"), 2);
}

TEST_F(HeadlessDriverTest, TheBackgroundCancelsTheFingerAndRefusesInput) {
    ASSERT_TRUE(run(CommandKind::Press, 10, 20).ok);
    ASSERT_TRUE(run(CommandKind::Move, 30, 40).ok);
    // The held finger is cancelled at its last position, 30 40, and the touch never reaches its
    // ended handler.
    ASSERT_TRUE(run(CommandKind::Background).ok);
    for (CommandKind input :
         {CommandKind::Tap, CommandKind::Press, CommandKind::Move, CommandKind::Release,
          CommandKind::Drag, CommandKind::Wheel, CommandKind::Key, CommandKind::Text}) {
        // One set of arguments serves all the kinds, since each must be refused whatever it
        // carries. The error has to mention the background, which tells this refusal from others,
        // such as a Release with no finger down.
        const host::CommandReply reply = run(input, 1, 1, 2, 2, 0.1, "x");
        EXPECT_FALSE(reply.ok);
        EXPECT_NE(reply.error.find("background"), std::string::npos) << reply.error;
    }
    EXPECT_TRUE(run(CommandKind::Wait, 0, 0, 0, 0, 0.5).ok) << "time still passes";
    ASSERT_TRUE(run(CommandKind::Foreground).ok);
    EXPECT_TRUE(run(CommandKind::Tap, 5, 6).ok) << "the cancelled finger is up again";
    EXPECT_THAT(myTouches, ElementsAre("began 10 20", "moved 30 40", "cancelled 30 40", "began 5 6",
                                       "ended 5 6"));
}

TEST_F(HeadlessDriverTest, TheWheelScrollsAtItsPointAndTouchesNothing) {
    std::vector<std::string> scrolls;
    auto* listener = engine::EventListenerScroll::create();
    listener->onScroll = [&](const engine::Vec2& point, const engine::Vec2& steps) {
        scrolls.push_back(std::to_string(static_cast<int>(point.x)) + " " +
                          std::to_string(static_cast<int>(point.y)) + " " +
                          std::to_string(steps.x) + " " + std::to_string(steps.y));
        return true;
    };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(
        listener, -1);
    // The first pair is the point and the second the scroll steps. The value -1.5 is exact in
    // binary, and std::to_string prints six decimals, hence "-1.500000".
    EXPECT_TRUE(run(CommandKind::Wheel, 320, 500, 0, -1.5f).ok);
    EXPECT_THAT(scrolls, ElementsAre("320 500 0.000000 -1.500000"));
    EXPECT_TRUE(myTouches.empty());
}

TEST_F(HeadlessDriverTest, ShutdownInTheBackgroundDoesNotRepeatTheEvent) {
    EXPECT_TRUE(run(CommandKind::Background).ok);
    mySession->shutdown();
    // The command has already sent the background event, so shutdown must not send another.
    EXPECT_THAT(myCalls.lifecycle, ElementsAre("launch", "background"));
}

// A touch handler that writes two keys and flushes after each: both must wait for the end of
// the touch event and then be committed together, not one by one inside the handler.
TEST_F(HeadlessDriverTest, WritesOfATouchHandlerCommitTogetherAtTheEndOfTheEvent) {
    std::vector<bool> pendingInside;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&pendingInside](engine::Touch*, engine::Event*) {
        engine::UserDefault& store = engine::UserDefault::getInstance();
        store.setIntegerForKey("MONEY", 100);
        store.flush();
        // Still pending although flush was just called: during a touch event the store holds the
        // write back. The same is sampled again after the second key.
        pendingInside.push_back(store.hasPendingWrites());
        store.setIntegerForKey("STOCK", 3);
        store.flush();
        pendingInside.push_back(store.hasPendingWrites());
        return false;
    };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(
        listener, -2);
    ASSERT_TRUE(run(CommandKind::Tap, 1, 1).ok);
    EXPECT_THAT(pendingInside, ElementsAre(true, true));
    // Once the tap command has returned, both writes must have been committed.
    EXPECT_FALSE(engine::UserDefault::getInstance().hasPendingWrites());
}

TEST_F(HeadlessDriverTest, TextGoesIntoTheFocusedEditBoxOnly) {
    // Without a focused box the text has nowhere to go, and the command reports failure instead of
    // dropping it silently.
    EXPECT_FALSE(run(CommandKind::Text, 0, 0, 0, 0, 0, "ignored").ok);
    engine::EditBox* box = engine::EditBox::create(engine::Size(300, 60), "");
    ASSERT_NE(box, nullptr);
    engine::Director::getInstance().getRunningScene()->addChild(box);
    // Gives the box the focus directly, with no tap needed.
    box->openKeyboard();
    ASSERT_EQ(engine::EditBox::getFocused(), box);
    EXPECT_TRUE(run(CommandKind::Text, 0, 0, 0, 0, 0, "ケーキ").ok);
    // Text is added after what the box already holds. The first piece is multi-byte UTF-8 and has
    // to arrive whole.
    EXPECT_TRUE(run(CommandKind::Text, 0, 0, 0, 0, 0, " shop").ok);
    EXPECT_EQ(box->getText(), "ケーキ shop");
}

}  // namespace

/*
 * Checks what the director does within one frame and across scene changes, by calling tick and
 * looking at the state left behind. Replacing a scene is a request carried out at the end of the
 * next tick, so the tests read the running scene on both sides of that tick. A scene that is
 * examined after being replaced is held by a Ptr, because the director lets go of it. Counters and
 * logs filled by callbacks show which stages ran. Frame hooks survive a director reset, so a test
 * that adds one has to remove it before its captured locals disappear.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Layer.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionFade.h"

using namespace engine;

// Frame size and policy go in and the visible size comes out; the design size is 640 by 960 for
// every row, set in the test body.
struct ResolutionCase {
    // Ends up in the test name, where gtest does not accept spaces or punctuation.
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    Size visible;
};

class DesignResolution : public CoreTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(DesignResolution, VisibleSizeFollowsThePolicyAndTheScreenAspect) {
    const ResolutionCase& c = GetParam();
    director().setFrameSize(c.frame);
    director().setDesignResolutionSize(640.0f, 960.0f, c.policy);
    // The tolerance is for aspect ratios that do not divide evenly, such as 1920 / 1080.
    EXPECT_NEAR(director().getVisibleSize().width, c.visible.width, 1e-3f);
    EXPECT_NEAR(director().getVisibleSize().height, c.visible.height, 1e-3f);
    EXPECT_EQ(director().getVisibleOrigin(), Vec2::ZERO);
    EXPECT_EQ(director().getWinSize(), director().getVisibleSize());
    // A scene made now covers the visible area.
    EXPECT_EQ(Scene::create()->getContentSize(), director().getVisibleSize());
}

// FIXED_WIDTH holds 640 and derives the height, FIXED_HEIGHT holds 960 and derives the width. For
// 1080 by 1920 that is 640 * 1920 / 1080 = 1137.7778; for 1024 by 768 it is 960 * 1024 / 768 =
// 1280, and for 768 by 1024 it is 720.
INSTANTIATE_TEST_SUITE_P(
    Policies, DesignResolution,
    ::testing::Values(
        ResolutionCase{"Phone3to2", {640, 960}, ResolutionPolicy::FIXED_WIDTH, {640, 960}},
        ResolutionCase{"Phone16to9", {640, 1136}, ResolutionPolicy::FIXED_WIDTH, {640, 1136}},
        ResolutionCase{
            "PhoneHiDpi", {1080, 1920}, ResolutionPolicy::FIXED_WIDTH, {640, 1137.7778f}},
        ResolutionCase{"Tablet4to3", {1024, 768}, ResolutionPolicy::FIXED_HEIGHT, {1280, 960}},
        ResolutionCase{"TabletPortrait", {768, 1024}, ResolutionPolicy::FIXED_HEIGHT, {720, 960}}),
    [](const ::testing::TestParamInfo<ResolutionCase>& param) { return param.param.name; });

using DirectorTest = CoreTest;

TEST_F(DirectorTest, DefaultsAndResetRestoreThem) {
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
    // Together with the next call this makes the visible size 1280 by 960, so reading 640 by 960
    // after the reset shows that the pair no longer applies.
    director().setFrameSize({1024, 768});
    director().setDesignResolutionSize(640, 960, ResolutionPolicy::FIXED_HEIGHT);
    director().stopAnimation();
    runScene();
    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getVisibleSize(), Size(640, 960));
    EXPECT_TRUE(director().isAnimationRunning());
    EXPECT_EQ(director().getTotalFrames(), 0u);
}

TEST_F(DirectorTest, StoppedAnimationTicksNothing) {
    Node* node = Node::create();
    runScene()->addChild(node);
    int updates = 0, hooks = 0;
    node->schedule([&updates](float) { ++updates; }, 0.0f, "u");
    node->runAction(MoveBy::create(1.0f, Vec2(10.0f, 0.0f)));
    int hook = director().addFrameHook(FramePhase::BeginFrame, [&hooks] { ++hooks; });
    director().stopAnimation();
    EXPECT_FALSE(director().isAnimationRunning());
    tick(0.5f);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(director().getTotalFrames(), 0u);
    director().startAnimation();
    // Time that passed while stopped is dropped, not caught up: this half second alone moves the
    // node, 10 * 0.5 = 5, and a single frame is counted.
    tick(0.5f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(hooks, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);
    EXPECT_EQ(director().getTotalFrames(), 1u);
    // The hook writes to a local counter, so it has to go before the test returns.
    director().removeFrameHook(hook);
}

TEST_F(DirectorTest, FrameRunsHooksSchedulerActionsDrawingInThatOrderThenDrainsThePool) {
    std::vector<std::string> order;
    Scene* scene = runScene();
    // Logs its update and draw calls into the test's list, so the scheduler and drawing stages
    // show up beside the hooks and the action.
    struct Probe : Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
        void draw(Renderer&, const AffineTransform&) override { order->push_back("draw"); }
    };
    auto* probe = new Probe();
    // Made with new, so it has to be put in the pool by hand; being a child of the scene is what
    // keeps it alive past the drain at the end of the frame.
    probe->autorelease();
    probe->order = &order;
    scene->addChild(probe);
    probe->scheduleUpdate();
    probe->runAction(CallFunc::create([&order] { order.push_back("action"); }));
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    size_t poolAtEnd = 99;
    int begin =
        director().addFrameHook(FramePhase::BeginFrame, [&order] { order.push_back("begin"); });
    int end = director().addFrameHook(FramePhase::EndFrame, [&order, &poolAtEnd] {
        order.push_back("end");
        Node::create();  // autoreleased during the frame: drained at its very end
        poolAtEnd = AutoreleasePool::getInstance().size();
    });
    tick();  // the action started between frames: it steps in this one
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "update", "action", "draw", "end"}));
    EXPECT_GE(poolAtEnd, 1u);
    // The drain has to come after the EndFrame hooks, or the node made in the hook above would
    // still be in the pool here.
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
    director().removeFrameHook(begin);
    director().removeFrameHook(end);
    order.clear();
    tick();
    // The CallFunc finished in the first frame and both hooks are gone, so updating and drawing
    // are what remains.
    EXPECT_EQ(order, (std::vector<std::string>{"update", "draw"}));
}

TEST_F(DirectorTest, AHookMayRemoveItselfAndAddOthersThatWaitForTheNextFrame) {
    int selfCalls = 0, addedCalls = 0;
    int selfId = 0;
    int addedId = 0;
    // Capturing by reference matters: selfId gets its value after addFrameHook returns, and a copy
    // taken here would still hold 0.
    selfId = director().addFrameHook(FramePhase::EndFrame, [&] {
        ++selfCalls;
        director().removeFrameHook(selfId);
        // Added to the very phase that is being run, the new hook must not be picked up by the
        // pass in progress: its count is 0 after this frame and 1 after the next.
        addedId = director().addFrameHook(FramePhase::EndFrame, [&addedCalls] { ++addedCalls; });
    });
    tick();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(addedCalls, 0);
    tick();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(addedCalls, 1);
    director().removeFrameHook(addedId);  // hooks outlive director resets
}

TEST_F(DirectorTest, ReplaceSceneSwapsOnTheNextTickAndCleansTheOldScene) {
    Scene* first = runScene();
    EXPECT_TRUE(first->isRunning());
    Ptr<Scene> keepFirst(first);
    int oldCalls = 0;
    first->schedule([&oldCalls](float) { ++oldCalls; }, 0.0f, "old");
    Scene* second = Scene::create();
    director().replaceScene(second);
    EXPECT_EQ(director().getRunningScene(), first);
    tick();
    EXPECT_EQ(oldCalls, 1);  // the old scene still ran this frame
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    // keepFirst still holds the scene, so the callback is gone because of the clean-up and not
    // because the scene was destroyed.
    EXPECT_FALSE(director().getScheduler()->isScheduled("old", first));
}

TEST_F(DirectorTest, FadeTransitionCoversTheOldSceneThenRevealsTheNewOneWhichEntersAtTheEnd) {
    Scene* first = runScene();
    Ptr<Scene> keepFirst(first);
    Scene* second = Scene::create();
    Ptr<Scene> keepSecond(second);
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    // The cover rises to full at half time and falls again. After 0.1 s of 0.4 s the alpha is 0.25
    // * 2 * 255 = 127.5, after 0.2 s it is 255, after 0.3 s 127.5 again. The frame in which the
    // fade takes over adds nothing to its time, so it needs five ticks of 0.1 s and not four.
    director().replaceScene(second, 0.4f);
    tick(0.1f);  // the transition takes over at the end of this frame
    auto* fade = dynamic_cast<TransitionFade*>(director().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(second->isRunning());
    tick(0.1f);  // a quarter in: half covered
    // Ends the test here if nothing was drawn, since back() on an empty vector is undefined.
    ASSERT_FALSE(renderer.fills.empty());
    EXPECT_NEAR(renderer.fills.back().color.a, 128, 1);
    EXPECT_EQ(renderer.fills.back().color.r, 0);
    tick(0.1f);  // half-way: fully black
    EXPECT_EQ(renderer.fills.back().color.a, 255);
    tick(0.1f);
    EXPECT_NEAR(renderer.fills.back().color.a, 128, 1);
    EXPECT_FALSE(second->isRunning());
    tick(0.1f);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_TRUE(second->isRunning());
}

TEST_F(DirectorTest, ReplacingTheRunningSceneByItselfKeepsItRunningWithItsActions) {
    Scene* scene = runScene();
    scene->runAction(MoveBy::create(1.0f, Vec2(10.0f, 0.0f)));
    // Treated as an ordinary swap, this would clean up the very scene that is to go on running and
    // take its action with it.
    director().replaceScene(scene);
    tick(0.5f);
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
}

TEST_F(DirectorTest, AChangeDuringAFadeStartsFromTheSceneThatWasComingIn) {
    Scene* first = runScene();
    Ptr<Scene> keepFirst(first);
    Ptr<Scene> second(Scene::create());
    Ptr<Scene> third(Scene::create());
    int firstCalls = 0;
    first->schedule([&firstCalls](float) { ++firstCalls; }, 0.0f, "first");
    director().replaceScene(second.get(), 1.0f);
    tick(0.1f);
    // The fade is the running scene now, with `first` going out and `second` coming in. The new
    // request gives up the fade, and neither of the two may stay running or scheduled once `third`
    // has entered.
    director().replaceScene(third.get());
    tick(0.1f);
    EXPECT_EQ(director().getRunningScene(), third.get());
    EXPECT_TRUE(third->isRunning());
    EXPECT_FALSE(second->isRunning());
    EXPECT_FALSE(director().getScheduler()->isScheduled("first", first));  // cleaned up
    tick(0.1f);
    // The one call dates from the first tick, before the fade took over.
    EXPECT_EQ(firstCalls, 1);
}

TEST_F(DirectorTest, ResetDuringAFadeTearsDownBothScenes) {
    Scene* first = runScene();
    Ptr<Scene> keepFirst(first);
    Ptr<Scene> second(Scene::create());
    Node* mover = Node::create();
    second->addChild(mover);
    // This action sits on a node whose scene has not entered yet. Cleaning the outgoing scene
    // would not reach it, so the reset has to clean the incoming one as well.
    mover->runAction(MoveBy::create(5.0f, Vec2(1.0f, 0.0f)));
    director().replaceScene(second.get(), 1.0f);
    tick(0.1f);
    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(mover->getNumberOfRunningActions(), 0u);
}

/*
 * Checks when keyed callbacks and per-frame updates run, with ticks driven by hand in place of
 * real time. Callbacks are registered per node under a key, and updates are ordered by priority. A
 * node's work is held while it is outside the running scene. Some tests change the schedule or the
 * tree from inside a callback, while the scheduler is still walking its entries.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Scheduler.h"

using namespace engine;

using SchedulerTest = CoreTest;

TEST_F(SchedulerTest, UpdatesRunByPriorityThenSchedulingOrder) {
    Scene* scene = runScene();
    std::vector<std::string> log;
    auto* late = RecordingNode::create("late", &log);
    auto* first = RecordingNode::create("first", &log);
    auto* second = RecordingNode::create("second", &log);
    auto* early = RecordingNode::create("early", &log);
    for (Node* n : {static_cast<Node*>(late), static_cast<Node*>(first), static_cast<Node*>(second),
                    static_cast<Node*>(early)}) {
        scene->addChild(n);
    }
    // Scheduled in a different order from the one expected: -3 runs ahead of the default 0, 5 runs
    // last, and the two equal priorities keep their order.
    late->scheduleUpdate(5);
    first->scheduleUpdate();
    second->scheduleUpdate();
    early->scheduleUpdate(-3);
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "first", "second", "late"}));
}

TEST_F(SchedulerTest, IntervalDelayAndOnceFireAtTheirTimesWithTheElapsedTime) {
    Node* node = Node::create();
    runScene()->addChild(node);
    std::vector<float> every, once;
    node->schedule([&every](float dt) { every.push_back(dt); }, 0.25f, "every");
    node->scheduleOnce([&once](float dt) { once.push_back(dt); }, 0.3f, "once");
    // The interval starts afresh at each firing and does not carry the excess over. If it did,
    // calls at 0.3, 0.5, 0.8 and 1.0 would make four instead of three.
    for (int i = 0; i < 10; ++i) tick(0.1f);
    // Every 0.25 s checked at 0.1 s frames: fires at 0.3, 0.6, 0.9 with the time since last.
    ASSERT_EQ(every.size(), 3u);
    EXPECT_NEAR(every[0], 0.3f, 1e-5f);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_NEAR(once[0], 0.3f, 1e-5f);
    // A one-time callback loses its entry once it has fired.
    EXPECT_FALSE(director().getScheduler()->isScheduled("once", node));
    EXPECT_TRUE(director().getScheduler()->isScheduled("every", node));
}

TEST_F(SchedulerTest, TheSameKeyReplacesAndUnscheduleFromInsideTheCallbackStops) {
    Node* node = Node::create();
    runScene()->addChild(node);
    int a = 0, b = 0;
    node->schedule([&a](float) { ++a; }, 0.0f, "k");
    node->schedule(
        [&b, node](float) {
            // The second call removes the callback's own entry, so the last three of the five
            // ticks call nothing.
            if (++b == 2)
                node->unschedule("k");
        },
        0.0f, "k");
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
}

TEST_F(SchedulerTest, NodesOutsideTheRunningSceneAreHeld) {
    engine::Ptr<Node> node(Node::create());  // survives the frame's pool drain
    int calls = 0;
    node->schedule([&calls](float) { ++calls; }, 0.0f, "k");
    tick();
    EXPECT_EQ(calls, 0);
    Scene* scene = runScene();
    scene->addChild(node.get());
    tick();
    EXPECT_EQ(calls, 1);
    // Without cleanup the entry survives, but it is held again because the node has left the
    // running scene.
    node->removeFromParentAndCleanup(false);
    tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, ANodeRemovingItselfOrItsNeighbourInUpdateIsSafe) {
    // `self` removes itself; `killer` removes `victim`, which would update after it.
    struct Remover : Node {
        // May be the node itself; null removes nothing.
        Node* victim = nullptr;
        int updates = 0;
        void update(float) override {
            ++updates;
            if (victim)
                victim->removeFromParent();
        }
    };
    Scene* scene = runScene();
    auto* self = new Remover();
    self->autorelease();
    self->victim = self;
    auto* killer = new Remover();
    killer->autorelease();
    auto* victim = new Remover();
    victim->autorelease();
    killer->victim = victim;
    scene->addChild(self);
    scene->addChild(killer);
    scene->addChild(victim);
    self->scheduleUpdate();
    killer->scheduleUpdate();
    victim->scheduleUpdate();
    // `killer` calls removeFromParent() on the victim again in the second tick, so the victim must
    // outlive its removal from the scene.
    engine::Ptr<Remover> watchVictim(victim);
    tick();  // drains the pool too: `self` is freed here
    EXPECT_EQ(victim->updates, 0);
    EXPECT_EQ(victim->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    tick();
    EXPECT_EQ(killer->updates, 2);
}

TEST_F(SchedulerTest, UpdatesScheduledDuringAWalkStartNextFrame) {
    Scene* scene = runScene();
    std::vector<std::string> log;
    auto* starter = RecordingNode::create("starter", &log);
    auto* joiner = RecordingNode::create("joiner", &log);
    scene->addChild(starter);
    scene->addChild(joiner);
    // Priority -100 does not let `joiner` slip into the current frame. This callback also runs in
    // the second tick and schedules `joiner` again, which still gives a single update.
    starter->schedule([joiner](float) { joiner->scheduleUpdate(-100); }, 0.0f, "join");
    tick();
    EXPECT_TRUE(log.empty());
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"joiner"}));
}

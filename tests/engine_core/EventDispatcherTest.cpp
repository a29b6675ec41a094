/*
 * Sends simulated touches and keys through the dispatcher and compares what the listeners log with
 * the exact sequence expected. A touch is first offered through onTouchBegan: a listener that
 * returns true claims it and hears its later phases, one that returns false hears no more of it.
 * Listeners with a negative fixed priority are asked first, then those tied to nodes from the
 * top-most down, then those with a positive priority. The fixture's helpers build the nodes and
 * listeners and write to one shared log, so the order across listeners is checked too.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchSimulator.h"

using namespace engine;

// A scene with named nodes, each able to carry a touch listener that logs its phases.
class DispatchTest : public CoreTest {
protected:
    // The scene has to be run after the base set-up, whose reset would remove it.
    void SetUp() override {
        CoreTest::SetUp();
        scene = runScene();
    }
    EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }

    // Returns a listener that is not registered yet, so a test can still replace a callback or
    // choose the priority. `claim` is the answer given to onTouchBegan; `swallow` has an effect
    // only on a touch that was claimed. With the defaults, a tap logs name:began and name:ended.
    EventListenerTouchOneByOne* listen(const std::string& name, bool claim = true,
                                       bool swallow = false) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // name and claim are copied because the callback runs after this method has returned; the
        // log is reached through the fixture.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) {
            log.push_back(name + ":cancelled");
        };
        return listener;
    }
    Node* child(Node* parent, const std::string& name, int z = 0) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }
    // The log name is copied from the node at this moment, so the node has to be named before it
    // is bound.
    void bind(Node* node, bool claim = true, bool swallow = false) {
        dispatcher().addEventListenerWithSceneGraphPriority(listen(node->getName(), claim, swallow),
                                                            node);
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(DispatchTest, FixedNegativeThenTopMostNodeDownThenFixedPositive) {
    Node* back = child(scene, "back", 0);
    Node* front = child(scene, "front", 1);
    Node* under = child(front, "under", -1);  // drawn before `front`, so below it
    Node* onTop = child(front, "onTop", 0);
    Node* tie = child(scene, "tie", 1);  // same z as `front`, arrived later: drawn above it
    // All of them decline, so no later phase gets into the log and the entries show the pure order
    // of asking.
    for (Node* n : {back, front, under, onTop, tie}) bind(n, false);
    // The order of registration differs from the order of priority, so the expected list cannot
    // come from insertion alone: -20, -5, the nodes, 1, 10.
    dispatcher().addEventListenerWithFixedPriority(listen("fixed10", false), 10);
    dispatcher().addEventListenerWithFixedPriority(listen("fixed-5", false), -5);
    dispatcher().addEventListenerWithFixedPriority(listen("fixed1", false), 1);
    dispatcher().addEventListenerWithFixedPriority(listen("fixed-20", false), -20);
    TouchSimulator::tap({1, 1});
    // Nodes are asked in reverse drawing order. They are drawn as back, under, front, onTop, tie,
    // so tie comes first and back last. A child with z 0 counts as above its parent, one with a
    // negative z as below it.
    EXPECT_EQ(log, (std::vector<std::string>{"fixed-20:began", "fixed-5:began", "tie:began",
                                             "onTop:began", "front:began", "under:began",
                                             "back:began", "fixed1:began", "fixed10:began"}));
}

TEST_F(DispatchTest, SwallowingKeepsAClaimedTouchFromLaterListenersForAllPhases) {
    Node* top = child(scene, "top", 2);
    Node* middle = child(scene, "middle", 1);
    Node* bottom = child(scene, "bottom", 0);
    bind(top, false, true);    // declines: swallowing does not apply
    bind(middle, true, true);  // claims and swallows
    bind(bottom, true, false);
    // One step puts a single moved phase between began and ended. `bottom` would claim the touch,
    // but is not asked because `middle` has already swallowed it.
    TouchSimulator::drag({5, 5}, {6, 6}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "middle:began", "middle:moved",
                                             "middle:ended"}));
}

TEST_F(DispatchTest, NonSwallowingClaimsShareTheTouch) {
    Node* top = child(scene, "top", 1);
    Node* bottom = child(scene, "bottom", 0);
    bind(top, true, false);
    bind(bottom, true, false);
    TouchSimulator::drag({5, 5}, {9, 9}, 1);
    // A phase goes to all claimants before the next one starts, in the order in which they were
    // asked at the beginning.
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "bottom:began", "top:moved",
                                             "bottom:moved", "top:ended", "bottom:ended"}));
}

TEST_F(DispatchTest, InvisibleOrNotRunningOrPausedNodesHearNothing) {
    Node* hiddenParent = child(scene, "hiddenParent");
    Node* underHidden = child(hiddenParent, "underHidden");
    Node* hidden = child(scene, "hidden");
    Node* paused = child(scene, "paused");
    Ptr<Node> loose(Node::create());
    loose->setName("loose");
    Node* visible = child(scene, "visible");
    // Each of these listeners would claim the touch if asked, so a condition that fails to hold
    // one back shows up as an extra entry. `loose` is registered although it has no parent.
    for (Node* n : {underHidden, hidden, paused, loose.get(), visible}) bind(n);
    // underHidden itself is not changed, so the dispatcher has to take a node's ancestors into
    // account.
    hiddenParent->setVisible(false);
    hidden->setVisible(false);
    paused->pause();
    TouchSimulator::tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"visible:began", "visible:ended"}));
}

TEST_F(DispatchTest, ListenersAddedOrRemovedDuringDispatchTakeEffectSafely) {
    Node* a = child(scene, "a", 3);
    Node* b = child(scene, "b", 2);
    Node* c = child(scene, "c", 1);
    auto* first = listen("a", false);
    EventListenerTouchOneByOne* forC = listen("c", true);
    first->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("a:began");
        // Remove a later listener and add a new one: neither is called for this touch.
        dispatcher().removeEventListener(forC);
        // `b` lies between `a` and `c`, so this listener would be next in line if the dispatch in
        // progress could see it.
        dispatcher().addEventListenerWithSceneGraphPriority(listen("late", true), b);
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(first, a);
    dispatcher().addEventListenerWithSceneGraphPriority(forC, c);
    TouchSimulator::tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"a:began"}));
    log.clear();
    // The handler runs again and adds another late listener, which has to wait as well. That is
    // why late:began appears once, from the listener added during the first tap.
    TouchSimulator::tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "late:began", "late:ended"}));
}

TEST_F(DispatchTest, ANodeRemovedByItsOwnHandlerStopsHearingAndIsFreedSafely) {
    Node* node = child(scene, "node");
    auto* listener = listen("node");
    listener->onTouchEnded = [this, node](Touch*, Event*) {
        log.push_back("node:ended");
        node->removeFromParent();  // drops the listener and the node's last owner
        log.push_back(node->getName() + ":still-readable");
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    TouchSimulator::tap({1, 1});
    // No frame is ticked here, so the pool is emptied by hand. The second tap then shows that the
    // removed node no longer hears anything.
    AutoreleasePool::getInstance().drain();
    TouchSimulator::tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"node:began", "node:ended", "node:still-readable"}));
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

TEST_F(DispatchTest, TouchReportsDesignAndViewLocationsStartAndDelta) {
    director().setFrameSize({640, 1136});
    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&seen](Touch* t, Event*) {
        // Overwritten on each move, so the values checked below belong to the second one.
        seen = {t->getLocation(),         t->getLocationInView(), t->getStartLocation(),
                t->getPreviousLocation(), t->getDelta(),          t->getStartLocationInView()};
    };
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    TouchSimulator::press({100, 1000});
    TouchSimulator::move({110, 990});
    TouchSimulator::move({130, 960});
    TouchSimulator::release({130, 960});
    ASSERT_EQ(seen.size(), 6u);
    // Design y grows upwards while view y grows downwards from the top of the 1136 high frame, so
    // the start at 1000 reads 1136 - 1000 = 136 in the view. Previous location and delta refer to
    // the move before, not to the press: (130 - 110, 960 - 990) = (20, -30).
    EXPECT_EQ(seen[0], Vec2(130, 960));
    EXPECT_EQ(seen[1], Vec2(130, 176));  // 1136 - 960
    EXPECT_EQ(seen[2], Vec2(100, 1000));
    EXPECT_EQ(seen[3], Vec2(110, 990));
    EXPECT_EQ(seen[4], Vec2(20, -30));
    EXPECT_EQ(seen[5], Vec2(100, 136));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(DispatchTest, RemovingTheTargetsListenersAndDisablingStopDelivery) {
    Node* node = child(scene, "node");
    Node* inner = child(node, "inner");
    bind(node);
    bind(inner);
    auto* fixed = listen("fixed");
    dispatcher().addEventListenerWithFixedPriority(fixed, 1);
    // Silenced but still registered, so the first tap tests the two node listeners alone and the
    // second shows that this one survived.
    fixed->setEnabled(false);
    // Passing true extends the removal to descendants; otherwise `inner` would still log.
    dispatcher().removeEventListenersForTarget(node, true);
    TouchSimulator::tap({1, 1});
    EXPECT_TRUE(log.empty());
    fixed->setEnabled(true);
    TouchSimulator::tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"fixed:began", "fixed:ended"}));
}

TEST_F(DispatchTest, BackKeyReachesKeyboardListenersUntilOneStopsIt) {
    std::vector<std::string> keys;
    Node* node = child(scene, "node");
    auto* stopper = EventListenerKeyboard::create();
    // No onKeyPressed is set here, so the press goes past this listener to `later`.
    stopper->onKeyReleased = [&keys](KeyCode key, Event* e) {
        keys.push_back(key == KeyCode::BACK ? "stopper:back" : "stopper:other");
        e->stopPropagation();
    };
    auto* later = EventListenerKeyboard::create();
    later->onKeyPressed = [&keys](KeyCode, Event*) { keys.push_back("later:pressed"); };
    later->onKeyReleased = [&keys](KeyCode, Event*) { keys.push_back("later:released"); };
    dispatcher().addEventListenerWithSceneGraphPriority(stopper, node);
    dispatcher().addEventListenerWithFixedPriority(later, 5);
    // One call delivers a press and then a release. `stopper` is tied to a node and so comes
    // before priority 5; stopping the release keeps it from `later`, which has had the press by
    // then.
    dispatcher().dispatchKey(KeyCode::BACK);
    EXPECT_EQ(keys, (std::vector<std::string>{"later:pressed", "stopper:back"}));
}

TEST_F(DispatchTest, ABeginForAFingerStillDownCancelsTheOldTouchFirst) {
    Node* node = child(scene, "node");
    bind(node);
    TouchSimulator::press({1, 1});
    // With no release in between, the finger counts as still down. The first claim is closed by a
    // cancel before the new began, so a listener never holds two open touches for one finger and
    // the release ends the second touch alone.
    TouchSimulator::press({2, 2});
    TouchSimulator::release({2, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"node:began", "node:cancelled", "node:began",
                                             "node:ended"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

/*
 * Drives actions with hand-picked frame times and checks what they leave on a node, so the
 * expected numbers can be worked out from the ticks above them. A test gives a node an action
 * through runAction and then calls tick, which is what makes time pass. The parameterized suite
 * takes one action per row through a common timeline, while the other tests cover how actions
 * combine, carry time over, wait, stop and restart. A node has to hang below the running scene
 * before its actions advance, so the tests run a scene first and add the node to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "CoreFixture.h"
#include "engine/core/ActionEase.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Repeat.h"
#include "engine/core/Sequence.h"
#include "engine/core/Spawn.h"

using namespace engine;

class ActionTest : public CoreTest {
protected:
    // The base set-up resets the director, so it has to come first; called after runScene it would
    // tear down the scene just made.
    void SetUp() override {
        CoreTest::SetUp();
        node = Node::create();
        runScene()->addChild(node);
    }
    // Not an owning pointer: the scene tree keeps the node alive, so a test that removes it from
    // its parent must hold a Ptr to look at it afterwards.
    Node* node = nullptr;
};

// One interval action per row: what it changes, and the value it must end on exactly.
struct EndStateCase {
    // Becomes the suffix of the test name, so it has to be alphanumeric and unique among the rows.
    std::string name;
    std::function<void(Node*)> prepare;
    // A factory rather than an action, because the rows are built before the test has reset the
    // director or made a node.
    std::function<FiniteTimeAction*()> make;
    std::function<float(const Node*)> read;
    float midway;  // value after half the duration
    // Compared with EXPECT_EQ, so the action must write its target itself on the last step and not
    // a sum of rounded steps.
    float end;
    float tolerance;  // for the midway value
};

class IntervalEndState : public CoreTest, public ::testing::WithParamInterface<EndStateCase> {};

TEST_P(IntervalEndState, HalfwayAtHalfTimeAndExactEndOnTheStepThatReachesTheDuration) {
    const EndStateCase& c = GetParam();
    Node* node = Node::create();
    runScene()->addChild(node);
    c.prepare(node);
    // Steps of 0.1 s accumulate float error; the end must still be exact.
    node->runAction(c.make());
    // 0.5 is exact in binary, so one large step lands precisely on half the duration and the
    // tolerance has to cover just the action's own arithmetic and rounding.
    tick(0.5f);
    EXPECT_NEAR(c.read(node), c.midway, c.tolerance) << c.name;
    for (int i = 0; i < 4; ++i) tick(0.1f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << c.name;  // elapsed 0.9 s
    tick(0.1f);                                                  // reaches 1 s (about)
    if (node->getNumberOfRunningActions() != 0)
        tick(0.001f);  // float sum just under 1
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name;
    EXPECT_EQ(c.read(node), c.end) << c.name;
}

// ScaleBy multiplies, so 2.0 * 1.5 ends at 3.0 and passes 2.5 half-way. RotateTo from 350 to 10
// climbs 20 degrees through 360, yet must finish on 10 and not on 370. A tolerance of 0.6 around
// 127.5 accepts either 127 or 128 from a whole-number opacity. The elastic-out row overshoots: at
// half time the curve gives 1 + 2^-5 * sin(150 degrees) = 1.0156, above its final 1.0.
INSTANTIATE_TEST_SUITE_P(
    Actions, IntervalEndState,
    ::testing::Values(
        EndStateCase{"MoveTo", [](Node* n) { n->setPosition(0.1f, 0.0f); },
                     [] { return MoveTo::create(1.0f, Vec2(0.3f, 7.0f)); },
                     [](const Node* n) { return n->getPositionX(); }, 0.2f, 0.3f, 1e-4f},
        EndStateCase{"MoveBy", [](Node* n) { n->setPosition(10.0f, 0.0f); },
                     [] { return MoveBy::create(1.0f, Vec2(0.0f, -30.0f)); },
                     [](const Node* n) { return n->getPositionY(); }, -15.0f, -30.0f, 1e-4f},
        EndStateCase{"ScaleTo", [](Node* n) { n->setScale(0.1f); },
                     [] { return ScaleTo::create(1.0f, 0.7f); },
                     [](const Node* n) { return n->getScaleX(); }, 0.4f, 0.7f, 1e-4f},
        EndStateCase{"ScaleBy", [](Node* n) { n->setScale(2.0f); },
                     [] { return ScaleBy::create(1.0f, 1.5f); },
                     [](const Node* n) { return n->getScaleY(); }, 2.5f, 3.0f, 1e-4f},
        EndStateCase{
            "FadeOut", [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(1.0f); },
            [](const Node* n) { return static_cast<float>(n->getOpacity()); }, 100.0f, 0.0f, 0.6f},
        EndStateCase{"FadeIn", [](Node* n) { n->setOpacity(0); },
                     [] { return FadeIn::create(1.0f); },
                     [](const Node* n) { return static_cast<float>(n->getOpacity()); }, 127.5f,
                     255.0f, 0.6f},
        EndStateCase{
            "FadeTo", [](Node* n) { n->setOpacity(100); }, [] { return FadeTo::create(1.0f, 50); },
            [](const Node* n) { return static_cast<float>(n->getOpacity()); }, 75.0f, 50.0f, 0.6f},
        EndStateCase{"RotateToTakesTheShortWay", [](Node* n) { n->setRotation(350.0f); },
                     [] { return RotateTo::create(1.0f, 10.0f); },
                     [](const Node* n) { return n->getRotation(); }, 360.0f, 10.0f, 1e-3f},
        EndStateCase{"RotateBy", [](Node* n) { n->setRotation(10.0f); },
                     [] { return RotateBy::create(1.0f, -90.0f); },
                     [](const Node* n) { return n->getRotation(); }, -35.0f, -80.0f, 1e-3f},
        EndStateCase{"ElasticOutScale", [](Node* n) { n->setScale(0.0f); },
                     [] { return EaseElasticOut::create(ScaleTo::create(1.0f, 1.0f), 0.3f); },
                     [](const Node* n) { return n->getScaleX(); }, 1.0156f, 1.0f, 0.002f},
        EndStateCase{"ElasticInLongPeriod", [](Node* n) { n->setScale(1.0f); },
                     [] { return EaseElasticIn::create(ScaleTo::create(1.0f, 0.0f), 100.0f); },
                     [](const Node* n) { return n->getScaleX(); }, 0.9688f, 0.0f, 0.002f}),
    [](const ::testing::TestParamInfo<EndStateCase>& param) { return param.param.name; });

// Compares two kinds of start. An action handed over between frames gets the whole dt of the next
// tick, 60 * 0.25 = 15; one handed over by a scheduler callback gets nothing from the frame it
// starts in.
TEST_F(ActionTest, FirstStepIsTheFrameAfterRunActionAndItsDtCounts) {
    node->setPosition(0.0f, 0.0f);
    node->runAction(MoveBy::create(1.0f, Vec2(60.0f, 0.0f)));
    EXPECT_EQ(node->getPositionX(), 0.0f);
    tick(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15.0f);

    // Started inside a frame (from an update): not stepped until the next frame.
    Node* other = Node::create();
    node->getParent()->addChild(other);
    // Interval 0 calls back on every frame, so this must be unscheduled after one tick, or a
    // second MoveBy would join the first and spoil the expected 50.
    node->schedule([other](float) { other->runAction(MoveBy::create(1.0f, Vec2(0.0f, 100.0f))); },
                   0.0f, "start");
    tick(0.5f);
    node->unschedule("start");
    EXPECT_EQ(other->getPositionY(), 0.0f);
    tick(0.5f);
    EXPECT_FLOAT_EQ(other->getPositionY(), 50.0f);
}

TEST_F(ActionTest, SequenceHandsLeftoverTimeToTheNextStepInTheSameFrame) {
    node->setPosition(0.0f, 0.0f);
    int called = 0;
    // The list may end in nullptr, as here, or simply stop at the last action, as in the other
    // tests.
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(50.0f, 0.0f)),
                                     CallFunc::create([&called] { ++called; }),
                                     MoveBy::create(0.5f, Vec2(0.0f, 50.0f)), nullptr));
    tick(0.3f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
    tick(0.3f);  // 0.2 s finishes the first move, 0.1 s goes to the second
    // An exact comparison: the first move has to be closed on its end value before the callback
    // and the second move run in this same tick.
    EXPECT_EQ(node->getPositionX(), 50.0f);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(node->getPositionY(), 10.0f, 1e-4f);
    tick(0.4f);
    EXPECT_EQ(node->getPositionY(), 50.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// If a boundary swallowed the rest of its frame, the 0.25 s tick would finish one delay and the
// 0.06 s tick would not get past the second. With time carried over, 0.25 s leaves 0.05 s of the
// third delay, which 0.06 s covers.
TEST_F(ActionTest, ChainOfDelaysLosesNoTimeOverManyFrames) {
    int fired = 0;
    node->runAction(Sequence::create(DelayTime::create(0.1f), DelayTime::create(0.1f),
                                     DelayTime::create(0.1f),
                                     CallFunc::create([&fired] { ++fired; })));
    tick(0.25f);
    EXPECT_EQ(fired, 0);
    tick(0.06f);  // 0.31 s in total
    EXPECT_EQ(fired, 1);
}

TEST_F(ActionTest, SpawnEndsWithItsLongestMemberAndPassesOnTheRest) {
    node->setPosition(0.0f, 0.0f);
    node->setOpacity(255);
    int after = 0;
    node->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.2f, Vec2(20.0f, 0.0f)), FadeTo::create(0.4f, 55)),
        MoveBy::create(1.0f, Vec2(0.0f, 100.0f)), CallFunc::create([&after] { ++after; })));
    tick(0.3f);
    // The move ended at 0.2 s, but the next step has to wait for the fade, which lasts until 0.4
    // s, so y is still 0.
    EXPECT_EQ(node->getPositionX(), 20.0f);
    EXPECT_EQ(node->getPositionY(), 0.0f);
    tick(0.2f);  // spawn done at 0.4 s; 0.1 s of the move
    EXPECT_EQ(node->getOpacity(), 55);
    EXPECT_NEAR(node->getPositionY(), 10.0f, 1e-3f);
    EXPECT_EQ(after, 0);
}

// A round starts where the last one stopped, so 0.75 s is 1.5 rounds and 1.5 * 10 = 15. The second
// tick brings the total to 1.75 s, beyond the 1.5 s that three rounds need, and the surplus must
// not start a fourth.
TEST_F(ActionTest, RepeatRunsItsRoundsWithCarriedTimeAndEnds) {
    node->setPosition(0.0f, 0.0f);
    node->runAction(Repeat::create(MoveBy::create(0.5f, Vec2(10.0f, 0.0f)), 3));
    tick(0.75f);  // one round and a half
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-4f);
    tick(1.0f);  // past the end
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A round without duration uses up no time, so repeating until the frame is spent would never
// return; the rule is one call per tick.
TEST_F(ActionTest, RepeatForeverNeverEndsAndInstantRoundsRunOncePerFrame) {
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&calls] { ++calls; })));
    auto* spin = RepeatForever::create(RotateBy::create(1.0f, 360.0f));
    node->runAction(spin);
    tick(0.1f);
    tick(2.5f);
    EXPECT_EQ(calls, 2);
    // 2.6 s at 360 degrees per second makes 936; fmod drops two full turns and leaves 216, so the
    // check holds whether or not the node wraps its rotation.
    EXPECT_NEAR(std::fmod(node->getRotation(), 360.0f), 216.0f, 0.01f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
}

TEST_F(ActionTest, StopAllActionsLeavesTheStateWhereItIs) {
    node->setPosition(0.0f, 0.0f);
    node->runAction(MoveTo::create(1.0f, Vec2(100.0f, 0.0f)));
    auto* tagged = FadeOut::create(1.0f);
    tagged->setTag(7);
    node->runAction(tagged);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(7), tagged);
    tick(0.5f);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // A full second would have completed both actions. x stays at the half-way 50 and the opacity
    // short of 0, so stopping neither finishes nor undoes them.
    tick(1.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    EXPECT_NE(node->getOpacity(), 0);
}

// Time spent waiting is lost, not saved up. At 10 units per second, 0.5 s outside the scene gives
// 0, 0.5 s inside gives 5, 0.5 s paused adds nothing, and a last 0.25 s gives 7.5.
TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOutsideTheRunningScene) {
    Node* loose = Node::create();
    loose->runAction(MoveBy::create(1.0f, Vec2(10.0f, 0.0f)));
    tick(0.5f);
    EXPECT_EQ(loose->getPositionX(), 0.0f);
    node->addChild(loose);
    tick(0.5f);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 5.0f);
    loose->pause();
    tick(0.5f);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 5.0f);
    loose->resume();
    tick(0.25f);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 7.5f);
}

TEST_F(ActionTest, RemoveSelfAndCallbacksThatRemoveTheirNodeEndTheSequenceSafely) {
    int later = 0;
    // Removal drops the tree's hold on the node, so this Ptr is what makes the checks after the
    // tick possible.
    engine::Ptr<Node> watch(node);
    node->runAction(
        Sequence::create(RemoveSelf::create(), CallFunc::create([&later] { ++later; })));
    Node* other = Node::create();
    node->getParent()->addChild(other);
    // The zero-length move could run in the same frame as the callback, so the sequence has to
    // notice that its node was removed before it takes the next step.
    other->runAction(Sequence::create(CallFunc::create([other] { other->removeFromParent(); }),
                                      MoveBy::create(0.0f, Vec2(5.0f, 0.0f))));
    tick(0.1f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(later, 0);  // cleanup stopped the rest of the sequence
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    tick(0.1f);  // `other` is freed by now; nothing may touch it
}

TEST_F(ActionTest, HideAndShowAreInstant) {
    node->runAction(Sequence::create(Hide::create(), DelayTime::create(0.5f), Show::create()));
    tick(0.1f);
    EXPECT_FALSE(node->isVisible());
    // The delay ends at 0.5 s with no time left over, and Show still has to run in this tick
    // because it needs none.
    tick(0.4f);
    EXPECT_TRUE(node->isVisible());
}

// MoveBy takes its starting point afresh on each run, so the reused object goes from 0 to 10 and
// then from 10 to 20. Had the duplicate start been accepted, two actions would be counted.
TEST_F(ActionTest, AnActionAlreadyRunningIsNotStartedTwiceButMayRunAgainOnceDone) {
    node->setPosition(0.0f, 0.0f);
    Ptr<MoveBy> move(MoveBy::create(0.5f, Vec2(10.0f, 0.0f)));  // outlives its first run
    node->runAction(move.get());
    node->runAction(move.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    tick(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    node->runAction(move.get());  // finished: free to run again, from where the node is now
    tick(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20.0f);
}

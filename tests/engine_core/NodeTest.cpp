/*
 * Exercises the scene graph node: child and drawing order, transforms, cascaded colour and
 * opacity, running state, removal, and the mark that tells the director the picture has changed.
 * Trees are built by hand, and tests about entering, exiting or scheduling attach them to a
 * running scene, because nodes start running there. Nodes are reference counted and pass through
 * an autorelease pool, so several tests hold a Ptr to a node they still want to look at after its
 * removal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CoreFixture.h"
#include "support/PictureMarkCases.h"
#include "engine/core/Layer.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// Gives the child names in the order the parent keeps them, which is by z and then by arrival.
std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (const Node* child : parent->getChildren()) out.push_back(child->getName());
    return out;
}

// The node returned is held by the autorelease pool alone, so a parent or a Ptr must take it
// before the pool is drained.
Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

}  // namespace

using NodeTest = CoreTest;

TEST_F(NodeTest, EqualZKeepsArrivalOrderAndReorderMovesToTheBackOfItsZ) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), 0);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), -1);
    parent->addChild(named("e"), 0);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "b", "e", "a", "c"}));

    // A reordered child arrives anew: after the children already at its z.
    parent->reorderChild(parent->getChildByName("b"), 1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "e", "a", "c", "b"}));
    // `a` already has z 1, yet setting the same value counts as a reorder and sends it behind `b`.
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "e", "c", "b", "a"}));
}

TEST_F(NodeTest, NegativeZChildrenDrawBeforeTheirParentAndInvisibleSubtreesDoNot) {
    std::vector<std::string> log;
    auto* root = RecordingNode::create("root", &log);
    auto* behind = RecordingNode::create("behind", &log);
    auto* front = RecordingNode::create("front", &log);
    auto* hidden = RecordingNode::create("hidden", &log);
    auto* underHidden = RecordingNode::create("underHidden", &log);
    // Added out of z order, so arrival order alone could not produce the expected log.
    root->addChild(front, 2);
    root->addChild(behind, -1);
    root->addChild(hidden, 1);
    hidden->addChild(underHidden);
    hidden->setVisible(false);
    RecordingRenderer renderer;
    root->visit(renderer, engine::AffineTransform::IDENTITY);
    EXPECT_EQ(log, (std::vector<std::string>{"behind", "root", "front"}));
    // `underHidden` was not hidden itself; the answer comes from its parent.
    EXPECT_FALSE(underHidden->isEffectivelyVisible());
    EXPECT_TRUE(front->isEffectivelyVisible());
}

TEST_F(NodeTest, WorldTransformAppliesAnchorScaleRotationAndParents) {
    Node* parent = Node::create();
    parent->setPosition(100.0f, 50.0f);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize({20.0f, 10.0f});
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(10.0f, 0.0f);
    child->setRotation(90.0f);  // clockwise
    parent->addChild(child);

    // Child's centre sits at its position, which the parent scales and moves.
    Vec2 centre = child->convertToWorldSpace({10.0f, 5.0f});
    // The anchor, at (10, 5) in the child, maps to the child's position (10, 0) and then to 100 +
    // 2 * 10 = 120 and 50 + 2 * 0 = 50. The tolerance absorbs float error from the rotation.
    EXPECT_NEAR(centre.x, 120.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 50.0f, 1e-4f);
    // The child's right edge turns clockwise to point down.
    Vec2 right = child->convertToWorldSpace({20.0f, 5.0f});
    // The edge lies 10 to the right of the anchor. The turn makes that 10 downwards, giving (10,
    // -10) in the parent and 50 - 2 * 10 = 30 in the world.
    EXPECT_NEAR(right.x, 120.0f, 1e-4f);
    EXPECT_NEAR(right.y, 30.0f, 1e-4f);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 20.0f, 1e-4f);
    EXPECT_NEAR(back.y, 5.0f, 1e-4f);
    // The AR variant measures from the anchor instead of the lower left corner, so the centre
    // comes out as zero.
    Vec2 ar = child->convertToNodeSpaceAR(centre);
    EXPECT_NEAR(ar.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ar.y, 0.0f, 1e-4f);

    // Turned a quarter: 10 wide, 20 high in the parent, centred on (10, 0).
    Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 5.0f, 1e-4f);
    EXPECT_NEAR(box.getMinY(), -10.0f, 1e-4f);
    EXPECT_NEAR(box.size.width, 10.0f, 1e-4f);
    EXPECT_NEAR(box.size.height, 20.0f, 1e-4f);
    Rect world = child->getWorldBoundingBox();
    // The parent scales and moves the box above: its left side becomes 100 + 2 * 5 = 110 and its
    // height 2 * 20 = 40.
    EXPECT_NEAR(world.getMinX(), 110.0f, 1e-4f);
    EXPECT_NEAR(world.size.height, 40.0f, 1e-4f);
}

TEST_F(NodeTest, LayerPositionPlacesItsCornerWhileScalingAboutItsCentre) {
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(layer->getContentSize(), director().getVisibleSize());
    layer->setPosition(10.0f, 20.0f);
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(10.0f, 20.0f));
    // Scaling leaves the centre of the 640 x 960 layer where it was, at (330, 500), so at half
    // size the lower left corner moves from (10, 20) to (170, 260).
    layer->setScale(0.5f);
    Rect box = layer->getBoundingBox();
    EXPECT_NEAR(box.getMidX(), 10.0f + 320.0f, 1e-3f);
    EXPECT_NEAR(box.getMidY(), 20.0f + 480.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, 320.0f, 1e-3f);
}

TEST_F(NodeTest, OpacityAndColourCascadeThroughAncestors) {
    Node* grand = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    grand->addChild(parent);
    parent->addChild(child);
    grand->setOpacity(255);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    // Opacities multiply as fractions of 255 in integer arithmetic: 128 * 128 / 255 gives 64, and
    // the grandparent's 255 changes nothing.
    EXPECT_EQ(child->getDisplayedOpacity(), 128 * 128 / 255);
    grand->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);

    // Each channel multiplies in the same way: red 255 * 128 / 255 = 128, green 128 * 255 / 255 =
    // 128, and the parent's zero blue removes the child's.
    parent->setColor({255, 128, 0});
    child->setColor({128, 255, 255});
    engine::Color3B shown = child->getDisplayedColor();
    EXPECT_EQ(shown.r, 128);
    EXPECT_EQ(shown.g, 128);
    EXPECT_EQ(shown.b, 0);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    engine::Scene* scene = runScene();
    Node* branch = Node::create();
    Node* leaf = Node::create();
    // The branch is not running yet, so the leaf has to wait until the scene takes the branch.
    branch->addChild(leaf);
    EXPECT_FALSE(leaf->isRunning());
    scene->addChild(branch);
    EXPECT_TRUE(branch->isRunning());
    EXPECT_TRUE(leaf->isRunning());
    EXPECT_EQ(leaf->getScene(), scene);
    // Leaving the running scene ends the running state of the whole branch, even when cleanup is
    // skipped.
    branch->removeFromParentAndCleanup(false);
    EXPECT_FALSE(leaf->isRunning());
}

TEST_F(NodeTest, ChildrenSurviveRemovalOfSiblingsDuringEnter) {
    // A child whose onEnter removes a later sibling: the walk must skip the removed one and
    // not touch freed memory.
    struct Remover : Node {
        // Node to take out of the tree on entering, or null for one that just counts its entries.
        Node* victim = nullptr;
        int entered = 0;
        void onEnter() override {
            Node::onEnter();
            ++entered;
            if (victim)
                victim->removeFromParent();
        }
    };
    auto* remover = new Remover();
    remover->autorelease();
    auto* victim = new Remover();
    victim->autorelease();
    // `remover` is added first, so its onEnter runs before the walk reaches `victim`.
    remover->victim = victim;
    // The parent drops its reference in the middle of the walk; this one keeps the victim valid
    // for the checks below.
    engine::Ptr<Remover> keepVictim(victim);
    Node* parent = Node::create();
    parent->addChild(remover);
    parent->addChild(victim);
    runScene()->addChild(parent);
    EXPECT_EQ(remover->entered, 1);
    EXPECT_EQ(victim->entered, 0);
    EXPECT_EQ(victim->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, RemovalCleanupStopsActionsCallbacksAndFreesTheNode) {
    engine::Scene* scene = runScene();
    int calls = 0;
    Node* node = Node::create();
    scene->addChild(node);
    // With an interval of 0 the callback runs once per tick while the node is running.
    node->schedule([&calls](float) { ++calls; }, 0.0f, "count");
    tick();
    EXPECT_EQ(calls, 1);
    // The default removal includes cleanup, which drops the callback. `node` must not be used
    // after this, since the scene's reference is gone.
    node->removeFromParent();
    engine::AutoreleasePool::getInstance().drain();  // the node is gone now
    tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, LookupAndRemovalByTagAndNameAndRemoveAllWithOrWithoutCleanup) {
    engine::Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    scene->addChild(a, 0, 7);
    // A string in third place sets the child's name, while the integer above sets its tag.
    scene->addChild(b, 0, std::string("bee"));
    scene->addChild(c);
    EXPECT_EQ(scene->getChildByTag(7), a);
    EXPECT_EQ(scene->getChildByName("bee"), b);
    EXPECT_EQ(scene->getChildByTag(8), nullptr);
    scene->removeChildByTag(7);
    scene->removeChildByName("bee");
    EXPECT_EQ(names(scene).size(), 1u);

    // The scene gives up its reference at each removal, so the test holds `c` itself.
    engine::Ptr<Node> kept(c);
    c->schedule([](float) {}, 0.0f, "k");
    scene->removeAllChildrenWithCleanup(false);
    EXPECT_EQ(c->getParent(), nullptr);
    // Without cleanup the callback stays registered, ready for the node to be added again.
    EXPECT_TRUE(c->isScheduled("k"));
    scene->addChild(c);
    scene->removeAllChildren();
    EXPECT_FALSE(c->isScheduled("k"));
    EXPECT_FALSE(c->isRunning());

    // A node cannot have two parents.
    Node* other = Node::create();
    scene->addChild(other);
    Node* second = Node::create();
    // The second parent refuses the child and leaves the existing link alone instead of moving the
    // node over.
    second->addChild(other);
    EXPECT_EQ(other->getParent(), scene);
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ChangesRaiseThePictureMarkAndRewritingTheSameValueDoesNot) {
    Node* parent = Node::create();
    Node* child = named("child");
    parent->addChild(child);
    // Each setter needs a value that the child does not hold yet, or there would be no change to
    // mark: scale x and y use 3 and 4 because the scale entry sets both to 2.
    testsupport::expectMarkOnlyOnChange({
        {"position", [&] { child->setPosition(3, 4); }},
        {"anchor", [&] { child->setAnchorPoint(Vec2(0.5f, 0.5f)); }},
        {"content size", [&] { child->setContentSize(engine::Size(10, 20)); }},
        {"scale", [&] { child->setScale(2.0f); }},
        {"scale x", [&] { child->setScaleX(3.0f); }},
        {"scale y", [&] { child->setScaleY(4.0f); }},
        {"rotation", [&] { child->setRotation(30.0f); }},
        {"visibility", [&] { child->setVisible(false); }},
        {"opacity", [&] { child->setOpacity(100); }},
        {"colour", [&] { child->setColor(engine::Color3B(1, 2, 3)); }},
        {"ignore anchor", [&] { child->setIgnoreAnchorPointForPosition(true); }},
    });
    // Structural changes always redraw.
    engine::Director& director = engine::Director::getInstance();
    // The order matters: `child` must still be under `parent` when it is reordered, so its removal
    // comes last.
    const std::vector<std::function<void()>> structural = {
        [&] { parent->addChild(named("other"), 2); },
        [&] { parent->reorderChild(child, 5); },
        [&] { parent->removeChild(child); },
    };
    for (size_t i = 0; i < structural.size(); ++i) {
        // Clearing the mark first makes each step answer for itself and not for a mark left by the
        // step before.
        director.clearPictureChanged();
        structural[i]();
        EXPECT_TRUE(director.isPictureChanged()) << "structural change " << i;
    }
}

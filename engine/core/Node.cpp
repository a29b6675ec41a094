/*
 * Keeps a tree of nodes in drawing order and turns position, anchor, scale and rotation into
 * transforms for drawing and hit tests. Insertions and reorders go through insertChild, which
 * sorts as it inserts; removals go through detachChild. Entering, leaving, cleanup and drawing
 * descend over retained snapshots, because the calls they make may edit the child list. Actions,
 * timed callbacks and listeners are held by the director's managers with the node as target, so
 * cleanup and the destructor must remove them there.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {

// Ties in z keep the order in which children arrived (or were last reordered).
unsigned long gNextOrderOfArrival = 1;

// A retained copy of a child list, so that a walk survives children being added, removed or
// destroyed by the calls it makes. The walk still checks that a child has not left its parent.
class ChildSnapshot {
public:
    // The copy holds bare pointers, so each node is retained here and released in the destructor;
    // otherwise a child removed during a walk could be freed while still listed.
    explicit ChildSnapshot(const std::vector<Node*>& children) : myNodes(children) {
        for (Node* node : myNodes) node->retain();
    }
    ~ChildSnapshot() {
        for (Node* node : myNodes) node->release();
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    const std::vector<Node*>& nodes() const { return myNodes; }

private:
    std::vector<Node*> myNodes;
};

}  // namespace

Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

Node::Node() = default;

bool Node::init() {
    return true;
}

// Children can outlive their parent when someone else retains them, so their back pointer is
// cleared before the release. The null checks let a node be destroyed while the director has no
// managers.
Node::~Node() {
    for (Node* child : myChildren) {
        child->myParent = nullptr;
        child->release();
    }
    myChildren.clear();
    Director& director = Director::getInstance();
    if (Scheduler* scheduler = director.getScheduler())
        scheduler->unscheduleAllForTarget(this);
    if (ActionManager* actions = director.getActionManager()) {
        actions->removeAllActionsFromTarget(this);
    }
    if (EventDispatcher* dispatcher = director.getEventDispatcher()) {
        dispatcher->removeEventListenersForTarget(this);
    }
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->myLocalZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child || child == this)
        return;
    if (child->myParent) {
        Log::info("Node: a child that already has a parent cannot be added again");
        return;
    }
    // The child is retained, linked and listed before onEnter runs, so code there can already use
    // its parent. Under a parent that is not running, onEnter waits for the parent's own.
    child->retain();
    child->myParent = this;
    insertChild(child, localZOrder);
    if (myRunning)
        child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child)
        child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child)
        child->setName(name);
    addChild(child, localZOrder);
}

void Node::pictureChanged() {
    Director::getInstance().markPictureChanged();
}

// With z values -1, 0, 0, 5 a new child at z 0 goes in at index 3. The binary search needs a list
// that is already sorted. Retaining is left to addChild.
void Node::insertChild(Node* child, int localZOrder) {
    pictureChanged();
    child->myLocalZOrder = localZOrder;
    child->myOrderOfArrival = gNextOrderOfArrival++;
    // The newest arrival goes after every child of the same or lower z.
    auto pos = std::upper_bound(myChildren.begin(), myChildren.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->myLocalZOrder; });
    myChildren.insert(pos, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : myChildren) {
        if (child->myTag == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : myChildren) {
        if (child->myName == name)
            return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->myParent != this)
        return;
    detachChild(child, cleanup);
}

// Exit and cleanup run while the child still has its parent; only then is the parent's reference
// released. The local Ptr keeps the child alive even when that reference was the last.
void Node::detachChild(Node* child, bool cleanup) {
    // onExit and cleanup may run code that changes this child list, so the child is looked
    // up again before it is erased.
    Ptr<Node> keep(child);
    if (child->myRunning)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // Those calls may already have removed the child, and perhaps added it elsewhere; going on
    // would release a reference this list no longer holds.
    if (child->myParent != this)
        return;
    auto it = std::find(myChildren.begin(), myChildren.end(), child);
    if (it == myChildren.end())
        return;
    myChildren.erase(it);
    child->myParent = nullptr;
    child->release();
    pictureChanged();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    ChildSnapshot snapshot(myChildren);
    for (Node* child : snapshot.nodes()) removeChild(child, cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node can be gone when the call returns and
    // no member may be used after it.
    if (myParent)
        myParent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->myParent != this)
        return;
    auto it = std::find(myChildren.begin(), myChildren.end(), child);
    if (it == myChildren.end())
        return;
    // The parent's reference stays with the child: there is no retain or release, and no onExit or
    // onEnter either, so a running child keeps running.
    myChildren.erase(it);
    insertChild(child, localZOrder);
}

// A child's z cannot just be overwritten, because the parent's list must stay sorted. Without a
// parent the value is only stored, and addChild without a z picks it up later.
void Node::setLocalZOrder(int z) {
    if (myParent) {
        myParent->reorderChild(this, z);
    } else if (myLocalZOrder != z) {
        myLocalZOrder = z;
        pictureChanged();
    }
}

void Node::sortAllChildren() {
    auto drawsBefore = [](const Node* a, const Node* b) {
        if (a->myLocalZOrder != b->myLocalZOrder)
            return a->myLocalZOrder < b->myLocalZOrder;
        return a->myOrderOfArrival < b->myOrderOfArrival;
    };
    // Testing first keeps a list that is already in order from raising the picture mark. std::sort
    // is not stable, but the arrival numbers settle ties in z.
    if (!std::is_sorted(myChildren.begin(), myChildren.end(), drawsBefore)) {
        std::sort(myChildren.begin(), myChildren.end(), drawsBefore);
        pictureChanged();
    }
}

Scene* Node::getScene() const {
    for (const Node* node = this; node; node = node->myParent) {
        if (auto* scene = dynamic_cast<const Scene*>(node))
            return const_cast<Scene*>(scene);
    }
    return nullptr;
}

// Like the other geometry setters, this returns before the mark and the hook when nothing changes.
// The new value is stored first, so onTransformChanged sees it.
void Node::setPosition(const Vec2& position) {
    if (position == myPosition)
        return;
    myPosition = position;
    pictureChanged();
    onTransformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == myAnchorPoint)
        return;
    myAnchorPoint = anchor;
    pictureChanged();
    onTransformChanged();
}

// An anchor of (0.5, 0.5) on a 100 by 40 node gives (50, 20). The stored size is read directly,
// because getContentSize may be overridden to report something else.
Vec2 Node::getAnchorPointInPoints() const {
    return {myAnchorPoint.x * myContentSize.width, myAnchorPoint.y * myContentSize.height};
}

void Node::setContentSize(const Size& size) {
    if (size == myContentSize)
        return;
    myContentSize = size;
    pictureChanged();
    onTransformChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == myIgnoreAnchorPointForPosition)
        return;
    myIgnoreAnchorPointForPosition = ignore;
    pictureChanged();
    onTransformChanged();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == myScaleX && scaleY == myScaleY)
        return;
    myScaleX = scaleX;
    myScaleY = scaleY;
    pictureChanged();
    onTransformChanged();
}

void Node::setScaleX(float scaleX) {
    if (scaleX == myScaleX)
        return;
    myScaleX = scaleX;
    pictureChanged();
    onTransformChanged();
}

void Node::setScaleY(float scaleY) {
    if (scaleY == myScaleY)
        return;
    myScaleY = scaleY;
    pictureChanged();
    onTransformChanged();
}

void Node::setRotation(float degrees) {
    if (degrees == myRotation)
        return;
    myRotation = degrees;
    pictureChanged();
    onTransformChanged();
}

void Node::setVisible(bool visible) {
    if (visible == myVisible)
        return;
    myVisible = visible;
    pictureChanged();
}

bool Node::isEffectivelyVisible() const {
    for (const Node* node = this; node; node = node->myParent) {
        if (!node->myVisible)
            return false;
    }
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    if (opacity == myOpacity)
        return;
    myOpacity = opacity;
    pictureChanged();
}

// Recurses up to the root and truncates at each level: 128 under a parent showing 128 gives 16384
// / 255 = 64. A value of 255 leaves the other factor unchanged, and 0 anywhere up the chain gives
// 0.
uint8_t Node::getDisplayedOpacity() const {
    if (!myParent)
        return myOpacity;
    return static_cast<uint8_t>(static_cast<unsigned>(myParent->getDisplayedOpacity()) * myOpacity /
                                255u);
}

void Node::setColor(const Color3B& color) {
    if (color == myColor)
        return;
    myColor = color;
    pictureChanged();
}

Color3B Node::getDisplayedColor() const {
    if (!myParent)
        return myColor;
    Color3B parent = myParent->getDisplayedColor();
    auto mix = [](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u);
    };
    return {mix(parent.r, myColor.r), mix(parent.g, myColor.g), mix(parent.b, myColor.b)};
}

// The left transform of a concat applies first: the anchor moves to the origin, scale and rotation
// act around it, then it moves to the position. For a 100 by 40 node with anchor (0.5, 0.5), scale
// 2 and position (200, 100), the corner (0, 0) goes to (-50, -20), (-100, -40) and (100, 60). With
// the ignore flag the position becomes (250, 120), so at scale 1 the corner lands on (200, 100).
AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = myIgnoreAnchorPointForPosition ? myPosition + anchor : myPosition;
    AffineTransform t = AffineTransform::translation(-anchor.x, -anchor.y)
                            .concat(AffineTransform::scaling(myScaleX, myScaleY));
    if (myRotation != 0.0f)
        t = t.concat(AffineTransform::rotationDegreesClockwise(myRotation));
    return t.concat(AffineTransform::translation(position.x, position.y));
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = myParent; p; p = p->myParent) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2::ZERO, myContentSize));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect(Rect(Vec2::ZERO, myContentSize));
}

void Node::onEnter() {
    // Set before the walk, so a child added by another child's onEnter is entered by addChild at
    // once. The running test below keeps a child that was removed and added again from being
    // entered twice.
    myRunning = true;
    ChildSnapshot snapshot(myChildren);
    for (Node* child : snapshot.nodes()) {
        if (child->myParent == this && !child->myRunning)
            child->onEnter();
    }
}

void Node::onExit() {
    // Cleared first, so a child added during the walk is not entered under a parent that is
    // leaving.
    myRunning = false;
    ChildSnapshot snapshot(myChildren);
    for (Node* child : snapshot.nodes()) {
        if (child->myParent == this && child->myRunning)
            child->onExit();
    }
}

// Covers the whole subtree, whether it is running or not, and leaves the running flags and the
// parent links alone.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance().getEventDispatcher()->removeEventListenersForTarget(this);
    ChildSnapshot snapshot(myChildren);
    for (Node* child : snapshot.nodes()) {
        if (child->myParent == this)
            child->cleanup();
    }
}

Action* Node::runAction(Action* action) {
    if (!action)
        return nullptr;
    Director::getInstance().getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    Director::getInstance().getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::getInstance().getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance().getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance().getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate(int priority) {
    Director::getInstance().getScheduler()->scheduleUpdate(this, priority);
}

void Node::unscheduleUpdate() {
    Director::getInstance().getScheduler()->unscheduleUpdate(this);
}

void Node::update(float /*dt*/) {}

void Node::schedule(const std::function<void(float)>& callback, float interval,
                    const std::string& key) {
    // No initial delay and no end: the callback stays until unschedule with this key, cleanup or
    // the destructor removes it.
    Director::getInstance().getScheduler()->schedule(callback, this, interval,
                                                     Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay,
                        const std::string& key) {
    // Interval 0 and repeat count 0 leave a single call after the delay. The key is used as in
    // schedule, so unschedule and isScheduled take it too.
    Director::getInstance().getScheduler()->schedule(callback, this, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance().getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance().getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance().getScheduler()->unscheduleAllForTarget(this);
}

void Node::pause() {
    myPaused = true;
}

void Node::resume() {
    myPaused = false;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!myVisible)
        return;
    AffineTransform nodeToWorld = getNodeToParentTransform().concat(parentToWorld);
    if (myChildren.empty()) {
        draw(renderer, nodeToWorld);
        return;
    }
    ChildSnapshot snapshot(myChildren);
    const auto& children = snapshot.nodes();
    size_t i = 0;
    // Relies on the list being sorted by z. With children at -2, -1, 0 and 3 this loop stops at
    // index 2, the node draws itself, and the second loop goes on from there. A child that has
    // left the parent is stepped over.
    for (; i < children.size() && children[i]->myLocalZOrder < 0; ++i) {
        if (children[i]->myParent == this)
            children[i]->visit(renderer, nodeToWorld);
    }
    draw(renderer, nodeToWorld);
    for (; i < children.size(); ++i) {
        if (children[i]->myParent == this)
            children[i]->visit(renderer, nodeToWorld);
    }
}

void Node::draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}

void Node::describe(NodeDescription& out) const {
    // Subclasses call this first and then overwrite the kind, as MenuItem does; the other fields
    // keep their defaults.
    out.kind = "Node";
}

}  // namespace engine

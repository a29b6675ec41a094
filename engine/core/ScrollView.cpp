/*
 * Moves a container node behind a fixed window that can clip what is drawn. The offset is the
 * container's position in the view, and clampOffset gives the resting range. A touch runs through
 * onTouchBegan, onTouchMoved and finishDrag, which starts a glide back when the content was left
 * outside that range. Direct moves go through applyOffset, which tells the delegate; a glide is an
 * action on the container, paired with a scheduled callback on the view that tells the delegate
 * each frame. stopAnimation ends both halves, so it runs before a drag begins or a new offset is
 * set.
 */
#include "engine/core/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerScroll.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Sequence.h"
#include "engine/core/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Marks the glide's sequence, so that stopAnimation leaves other actions on the container alone.
constexpr int ANIMATION_TAG = 0x5c7011;
const char* const ANIMATION_KEY = "ScrollView.animation";
// How far past its range a bounceable view may be dragged, as a share of the view size.
constexpr float MAX_OVERSHOOT = 0.25f;

// Where a drag by `delta` from `value` ends: the part of the move inside [low, high] is taken
// whole, the part beyond it at half, and never more than `limit` past the range.
float dragAxis(float value, float delta, float low, float high, float limit) {
    float next = value + delta;
    // With a range ending at 0, a move of 30 from -10 reaches 20 and is cut to 10. The next 30
    // starts at 10, already outside, and adds only 15. A move back that still ends outside is
    // halved too.
    if (next > high) {
        float from = std::max(value, high);
        next = std::min(from + (next - from) * 0.5f, high + limit);
    } else if (next < low) {
        float from = std::min(value, low);
        next = std::max(from + (next - from) * 0.5f, low - limit);
    }
    return next;
}

}  // namespace

ScrollView* ScrollView::create() {
    return create(Size(200.0f, 200.0f), nullptr);
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView* ScrollView::createVertical(const Size& viewSize, float contentHeight,
                                       Node* container) {
    ScrollView* view = create(viewSize, container);
    if (view) {
        view->setDirection(Direction::VERTICAL);
        // The size comes before the offset because a view that does not bounce clamps the offset
        // against it. A 500 high content in a 200 high view gets offset -300, which shows its top.
        view->setContentSize(Size(viewSize.width, contentHeight));
        view->setContentOffset(Vec2(0.0f, viewSize.height - contentHeight));
    }
    return view;
}

ScrollView::~ScrollView() {
    // The container may outlive this view (something else may hold it); its animation must
    // not call back into a destroyed view.
    stopAnimation();
}

bool ScrollView::init() {
    return initWithViewSize(Size(200.0f, 200.0f), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    // Not Layer::init: that would size the container to the screen through the override.
    if (!Node::init())
        return false;
    // As in Layer::init, the position places the bottom-left corner while scale and rotation turn
    // about the centre.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setViewSize(viewSize);
    if (!container) {
        container = Layer::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    myListener = EventListenerTouchOneByOne::create();
    // A claimed touch still goes on to the listeners after this one.
    myListener->setSwallowTouches(false);
    myListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    myListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    myListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    myListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    myScrollListener = EventListenerScroll::create();
    myScrollListener->onScroll = [this](const Vec2& location, const Vec2& steps) {
        return onScroll(location, steps);
    };
    registerListener();
    return true;
}

void ScrollView::registerListener() {
    EventDispatcher* dispatcher = Director::getInstance().getEventDispatcher();
    if (myListener && !myListener->isRegistered()) {
        dispatcher->addEventListenerWithSceneGraphPriority(myListener.get(), this);
        // Only the touch listener follows myTouchEnabled here; the scroll listener stays enabled
        // and onScroll checks the flag itself.
        myListener->setEnabled(myTouchEnabled);
    }
    if (myScrollListener && !myScrollListener->isRegistered()) {
        dispatcher->addEventListenerWithSceneGraphPriority(myScrollListener.get(), this);
    }
}

void ScrollView::onEnter() {
    // Registered before Layer::onEnter adds a modal layer's listeners again: ties on one node keep
    // registration order, and a swallowing modal listener in front would keep touches from the
    // view.
    registerListener();
    Layer::onEnter();
}

void ScrollView::setViewSize(const Size& size) {
    myViewSize = size;
    // The Node version is called by name because this class's setContentSize resizes the
    // container. The node's own frame is thus the window, while getContentSize reports the
    // content.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == myContainer.get())
        return;
    if (myContainer)
        removeChild(myContainer.get(), true);
    myContainer = container;
    // With the anchor at the bottom left and not ignored, the container's position is the place of
    // the content's corner, and scaling grows from that corner, as minContainerOffset assumes.
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    addChild(container);
    applyOffset(Vec2::ZERO);
}

void ScrollView::setContentSize(const Size& size) {
    if (myContainer)
        myContainer->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return myContainer ? myContainer->getContentSize() : Node::getContentSize();
}

// The offset at which the content's right and top edges meet the view's. It is positive on an axis
// where the scaled content is smaller than the view, so there it lies above maxContainerOffset.
Vec2 ScrollView::minContainerOffset() const {
    const Size& content = getContentSize();
    float sx = myContainer ? myContainer->getScaleX() : 1.0f;
    float sy = myContainer ? myContainer->getScaleY() : 1.0f;
    return {myViewSize.width - content.width * sx, myViewSize.height - content.height * sy};
}

Vec2 ScrollView::maxContainerOffset() const {
    return Vec2::ZERO;
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    // Content narrower or shorter than the view: show its left and top edges.
    float x = std::min(high.x, std::max(offset.x, low.x));
    // The nesting order decides which bound wins when low exceeds high. For a 120 high content in
    // a 200 high view, low.y is 80 and y is always 80, the top edge; x, nested the other way,
    // becomes 0, the left edge.
    float y = std::max(low.y, std::min(offset.y, high.y));
    return {x, y};
}

Vec2 ScrollView::getContentOffset() const {
    return myContainer ? myContainer->getPosition() : Vec2::ZERO;
}

// Sets the position without clamping; callers choose how far outside the range they may go.
void ScrollView::applyOffset(const Vec2& offset) {
    if (!myContainer)
        return;
    myContainer->setPosition(offset);
    if (myDelegate)
        myDelegate->scrollViewDidScroll(this);
}

void ScrollView::stopAnimation() {
    if (!myAnimating)
        return;
    myAnimating = false;
    if (myContainer)
        myContainer->stopActionByTag(ANIMATION_TAG);
    unschedule(ANIMATION_KEY);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATION_SECONDS);
        return;
    }
    stopAnimation();
    // A bounceable view stays where it is put, even outside the range; only the end of a later
    // drag brings it back.
    applyOffset(myBounceable ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    Vec2 target = myBounceable ? offset : clampOffset(offset);
    stopAnimation();
    // Actions run only while the node is in the running scene, so elsewhere the target is applied
    // at once.
    if (!myContainer || seconds <= 0.0f || !isRunning()) {
        applyOffset(target);
        return;
    }
    myAnimating = true;
    auto* move = MoveTo::create(seconds, target);
    // Runs after the move has finished. It ends the per-frame calls and then tells the delegate
    // once more, so the final position is reported.
    auto* done = CallFunc::create([this]() {
        myAnimating = false;
        unschedule(ANIMATION_KEY);
        if (myDelegate)
            myDelegate->scrollViewDidScroll(this);
    });
    auto* sequence = Sequence::create(move, done);
    sequence->setTag(ANIMATION_TAG);
    myContainer->runAction(sequence);
    // MoveTo changes the container's position without passing through applyOffset, so the delegate
    // is told from here on every frame.
    schedule(
        [this](float) {
            if (myDelegate)
                myDelegate->scrollViewDidScroll(this);
        },
        0.0f, ANIMATION_KEY);
}

void ScrollView::setTouchEnabled(bool enabled) {
    myTouchEnabled = enabled;
    if (myListener)
        myListener->setEnabled(enabled);
    // The drag ends at once instead of waiting for the touch to end, and content pulled outside
    // the range returns.
    if (!enabled && myDragging)
        finishDrag();
}

Rect ScrollView::viewRectInWorld() const {
    return getNodeToWorldTransform().applyToRect(Rect(Vec2::ZERO, myViewSize));
}

// Compares rectangles only: a hidden or fully transparent node inside the window still counts.
bool ScrollView::isNodeVisible(const Node* node) const {
    if (!node)
        return false;
    return viewRectInWorld().intersectsRect(node->getWorldBoundingBox());
}

bool ScrollView::containsWorldPoint(const Vec2& point) const {
    return viewRectInWorld().containsPoint(point);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* /*event*/) {
    // One finger drags at a time; a second touch is refused until the first ends.
    if (!myTouchEnabled || myDragging || !myContainer)
        return false;
    if (!containsWorldPoint(touch->getLocation()))
        return false;
    // The finger takes over from wherever a running glide has brought the content.
    stopAnimation();
    myDragging = true;
    myTouchMoved = false;
    myTouchId = touch->getId();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (!myDragging || touch->getId() != myTouchId || !myContainer)
        return;
    // Both points are converted so that the content keeps up with the finger under scaling: in a
    // view shown at double size, a move of 20 on the screen is 10 here.
    Vec2 delta =
        convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (myDirection == Direction::VERTICAL || myDirection == Direction::NONE)
        delta.x = 0.0f;
    if (myDirection == Direction::HORIZONTAL || myDirection == Direction::NONE)
        delta.y = 0.0f;
    if (delta == Vec2::ZERO)
        return;
    // Set even when the content is at its limit and cannot move. finishDrag leaves the flag alone,
    // so it keeps its value until the next touch begins.
    myTouchMoved = true;
    Vec2 offset = getContentOffset();
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    Vec2 next;
    if (myBounceable) {
        // Content smaller than the view has a single resting place.
        Vec2 rest = clampOffset(offset);
        // Where low exceeds high, both bounds become the resting value, since dragAxis needs low
        // no greater than high. With low.y 80 and high.y 0, both turn into 80, and the content can
        // be pulled away from there and springs back.
        float lowX = low.x > high.x ? rest.x : low.x;
        float highX = low.x > high.x ? rest.x : high.x;
        float lowY = low.y > high.y ? rest.y : low.y;
        float highY = low.y > high.y ? rest.y : high.y;
        next = Vec2(dragAxis(offset.x, delta.x, lowX, highX, myViewSize.width * MAX_OVERSHOOT),
                    dragAxis(offset.y, delta.y, lowY, highY, myViewSize.height * MAX_OVERSHOOT));
    } else {
        next = clampOffset(offset + delta);
    }
    // The delegate hears nothing when a drag against the limit changes nothing.
    if (next != offset)
        applyOffset(next);
}

void ScrollView::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (!myDragging || touch->getId() != myTouchId)
        return;
    finishDrag();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* /*event*/) {
    if (!myDragging || touch->getId() != myTouchId)
        return;
    finishDrag();
}

bool ScrollView::onScroll(const Vec2& location, const Vec2& steps) {
    if (!myTouchEnabled || myDragging || !myContainer)
        return false;
    if (!viewRectInWorld().containsPoint(location))
        return false;
    const bool horizontal = myDirection == Direction::HORIZONTAL || myDirection == Direction::BOTH;
    const bool vertical = myDirection == Direction::VERTICAL || myDirection == Direction::BOTH;
    const Vec2 along(horizontal ? steps.x : 0.0f, vertical ? steps.y : 0.0f);
    // A scroll only across the view's direction is left for the listeners after this one.
    if (along == Vec2::ZERO)
        return false;
    // Content further right or further up comes into view: the container moves the other way.
    setContentOffset(clampOffset(getContentOffset() - along * WHEEL_STEP), false);
    // Taken even when the content is already at its end, so the scroll does not pass to what lies
    // beneath. Clamping before the call keeps the wheel from overshooting in a bounceable view as
    // well.
    return true;
}

void ScrollView::finishDrag() {
    // Cleared before the return starts, because outside the running scene that call tells the
    // delegate immediately.
    myDragging = false;
    myTouchId = -1;
    Vec2 offset = getContentOffset();
    Vec2 inside = clampOffset(offset);
    if (inside != offset)
        setContentOffsetInDuration(inside, ANIMATION_SECONDS);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible())
        return;
    if (!myClipping) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    // Built from the transform passed in, so the clip matches where this walk draws the view. Push
    // and pop must stay paired around the subtree, or the clip would reach nodes drawn later.
    Rect clip =
        getNodeToParentTransform().concat(parentToWorld).applyToRect(Rect(Vec2::ZERO, myViewSize));
    renderer.pushClipRect(clip);
    Layer::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

void ScrollView::describe(NodeDescription& out) const {
    Layer::describe(out);
    out.kind = "ScrollView";
}

}  // namespace engine

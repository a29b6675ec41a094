#pragma once
// A window of `viewSize` onto a container node whose content size is the scroll view's
// content size. The content offset is the container's position inside the view: vertically it
// ranges from (view height − content height), which shows the top, to 0, which shows the
// bottom (horizontally from view width − content width to 0). When the content is smaller
// than the view, the top (and left) edge is shown.
//
// Touches: the view claims a touch that begins inside its rectangle and does not swallow it,
// so buttons inside the list hear the same touch. Dragging moves the container along the
// scroll direction; a bounceable view may overshoot by a little while the finger is down and
// slides back into range when it lifts, otherwise the offset stays clamped.
//
// The mouse wheel and the touchpad: a scroll with the pointer inside the view moves the content
// by WHEEL_STEP points per wheel step along the view's direction (the content beyond the edge
// the scroll points to comes into view), clamped to the range without a bounce, and the
// delegate hears it as it hears a drag. The view takes such a scroll (nothing beneath it
// moves) unless its touches are disabled, a finger is down on it, or its direction has no
// part along the scroll; a scroll is not a touch, so no button in the list reacts.
//
// The scroll view's own frame (bounding box, position of its bottom-left corner) is the view
// rectangle; drawing is clipped to it.

#include "engine/core/Layer.h"
#include "engine/core/ScrollViewDelegate.h"

namespace engine {

class Event;
class EventListenerScroll;
class EventListenerTouchOneByOne;
class Touch;

class ScrollView : public Layer {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };

    // Seconds an animated offset change takes.
    static constexpr float ANIMATION_SECONDS = 0.15f;
    // Points the content moves for one wheel step (a notch of a mouse wheel).
    static constexpr float WHEEL_STEP = 90.0f;

    static ScrollView* create();
    // `container` becomes the view's only content (a new layer-sized node when nullptr).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    // A vertical list: content `contentHeight` high and as wide as the view, shown from its
    // top (offset view height - content height), which is where every list opens.
    static ScrollView* createVertical(const Size& viewSize, float contentHeight,
                                      Node* container = nullptr);
    ~ScrollView() override;
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return myViewSize; }
    void setContainer(Node* container);
    Node* getContainer() const { return myContainer.get(); }
    // The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;
    void setDirection(Direction direction) { myDirection = direction; }
    Direction getDirection() const { return myDirection; }

    // Unanimated changes are immediate; animated ones move there over ANIMATION_SECONDS.
    // A view that is not bounceable clamps the offset into range.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return myTouchEnabled; }
    void setBounceable(bool bounceable) { myBounceable = bounceable; }
    bool isBounceable() const { return myBounceable; }
    void setClippingToBounds(bool clipping) {
        myClipping = clipping;
        pictureChanged();
    }
    bool isClippingToBounds() const { return myClipping; }
    void setDelegate(ScrollViewDelegate* delegate) { myDelegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return myDelegate; }

    // A finger is down on the view.
    bool isDragging() const { return myDragging; }
    // The current (or last) drag has moved the content.
    bool isTouchMoved() const { return myTouchMoved; }
    // Whether any part of `node` (a descendant of the container) lies inside the view.
    bool isNodeVisible(const Node* node) const;
    // Whether `point` (world coordinates, a touch's location) lies inside the view rectangle.
    bool containsWorldPoint(const Vec2& point) const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A wheel or touchpad scroll at `location` (design point); true when the view took it.
    virtual bool onScroll(const Vec2& location, const Vec2& steps);

    void onEnter() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void describe(NodeDescription& out) const override;

protected:
    ScrollView() = default;

private:
    Vec2 clampOffset(const Vec2& offset) const;
    void applyOffset(const Vec2& offset);
    void stopAnimation();
    void finishDrag();
    void registerListener();
    Rect viewRectInWorld() const;

    Size myViewSize{200.0f, 200.0f};
    Ptr<Node> myContainer;
    Ptr<EventListenerTouchOneByOne> myListener;
    Ptr<EventListenerScroll> myScrollListener;
    ScrollViewDelegate* myDelegate = nullptr;
    Direction myDirection = Direction::BOTH;
    bool myTouchEnabled = true;
    bool myBounceable = true;
    bool myClipping = true;
    bool myDragging = false;
    bool myTouchMoved = false;
    bool myAnimating = false;
    int myTouchId = -1;
};

}  // namespace engine

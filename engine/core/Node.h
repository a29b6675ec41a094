#pragma once
// The scene-graph node: the base of everything that is drawn or receives events.
//
// Geometry: position is the anchor's place in the parent's space; the anchor is a fraction of
// the content size; rotation is in degrees, clockwise. World transform =
// parent × translate(position) × rotate × scale × translate(−anchor × size).
// Children draw in ascending z-order, ties in the order they were added (a stable order kept
// by an arrival counter); children with negative z draw before their parent.
// Opacity and colour always cascade: what a node shows is its own value times its parents'.
// Every setter that changes what is drawn raises the director's picture-changed mark; setting
// a value a node already has raises nothing, so a per-frame update that rewrites the same
// values leaves an idle window idle.
//
// Ownership: a parent retains its children. Adding or removing children while the tree is
// being walked (an update, an action callback, a touch handler, a draw) is safe: walks iterate
// over a retained snapshot, and a removed child stops receiving calls from the walk.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class Touch;

// What `dump` reports of a node beyond its geometry (filled by subclasses).
struct NodeDescription {
    std::string kind = "Node";  // class name: "Sprite", "Label", "MenuItemImage", ...
    std::string image;          // image path or sprite-frame name, when the node shows one
    std::string text;           // text of labels
    int enabled = -1;           // items: 1 enabled, 0 disabled; others -1
};

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Hierarchy.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Always in drawing order (z ascending, then arrival).
    const std::vector<Node*>& getChildren() const { return myChildren; }
    size_t getChildrenCount() const { return myChildren.size(); }
    Node* getParent() const { return myParent; }
    // Cleanup stops the child's actions and scheduled callbacks and removes its listeners.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    // A reordered child counts as a new arrival: it goes after the siblings already at its z.
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return myLocalZOrder; }
    // Breaks ties of equal z among siblings: later arrivals draw later.
    unsigned long getOrderOfArrival() const { return myOrderOfArrival; }
    // Children are kept sorted as they are inserted; this restores the order should a
    // subclass have disturbed it.
    void sortAllChildren();
    Scene* getScene() const;

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return myPosition; }
    void setPositionX(float x) { setPosition(Vec2(x, myPosition.y)); }
    void setPositionY(float y) { setPosition(Vec2(myPosition.x, y)); }
    float getPositionX() const { return myPosition.x; }
    float getPositionY() const { return myPosition.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return myAnchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    // Virtual so that a scroll view can report its container's size; the node's own frame
    // (bounding boxes, anchor) always uses the size set through Node::setContentSize.
    virtual const Size& getContentSize() const { return myContentSize; }
    // When set, the position places the node's bottom-left corner (the anchor still centres
    // scale and rotation). Layers and scenes set it, so a layer at (0, 0) covers the screen.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return myIgnoreAnchorPointForPosition; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return myScaleX; }  // meaningful when x and y are equal
    float getScaleX() const { return myScaleX; }
    float getScaleY() const { return myScaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return myRotation; }

    // Appearance.
    virtual void setVisible(bool visible);
    bool isVisible() const { return myVisible; }
    // Visible itself and every ancestor visible.
    bool isEffectivelyVisible() const;
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return myOpacity; }
    uint8_t getDisplayedOpacity() const;  // own opacity times the ancestors'
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return myColor; }
    Color3B getDisplayedColor() const;  // own colour times the ancestors', per channel

    // Identity.
    void setTag(int tag) { myTag = tag; }
    int getTag() const { return myTag; }
    void setName(const std::string& name) { myName = name; }
    const std::string& getName() const { return myName; }
    void setUserData(void* data) { myUserData = data; }
    void* getUserData() const { return myUserData; }

    // Transforms and conversions.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;  // relative to the anchor
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // A touch's design location in this node's space (plain and relative to the anchor).
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The node's rectangle (0, 0, content size) in the parent's space.
    Rect getBoundingBox() const;
    // The node's rectangle in world (design) space.
    Rect getWorldBoundingBox() const;

    // Lifecycle: entering and leaving the running scene.
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return myRunning; }

    // Actions (run only while the node is in the running scene).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Scheduling (per-frame and timed callbacks; paused while the node is not running).
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(const std::function<void(float)>& callback, float interval,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay,
                      const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Holds the node's actions and scheduled callbacks (and its listeners) while running;
    // `resume` undoes it. Nodes outside the running scene are held anyway.
    void pause();
    void resume();
    bool isPaused() const { return myPaused; }

    // Drawing. `visit` draws the node and its subtree when visible; `draw` draws the node
    // alone with its world transform. Drawing never changes game state.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    virtual void describe(NodeDescription& out) const;

protected:
    Node();

    // Called after any change that moves the node's transform (position, scale, ...).
    virtual void onTransformChanged() {}
    // Raises the director's picture-changed mark; subclasses call it when what they draw
    // changes outside the setters above (a texture, a text, a fill).
    static void pictureChanged();

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);

    Vec2 myPosition;
    Vec2 myAnchorPoint;
    Size myContentSize;
    float myScaleX = 1.0f;
    float myScaleY = 1.0f;
    float myRotation = 0.0f;
    bool myVisible = true;
    uint8_t myOpacity = 255;
    Color3B myColor;
    int myTag = INVALID_TAG;
    std::string myName;
    void* myUserData = nullptr;
    int myLocalZOrder = 0;
    unsigned long myOrderOfArrival = 0;
    bool myRunning = false;
    bool myPaused = false;
    bool myIgnoreAnchorPointForPosition = false;
    Node* myParent = nullptr;
    std::vector<Node*> myChildren;
};

}  // namespace engine

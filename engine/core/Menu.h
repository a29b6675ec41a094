#pragma once
// A group of MenuItems that react to touches. The menu's listener is bound to the menu and
// swallows the touches it claims: a touch that begins on an enabled, visible item is claimed;
// the item is shown selected while the finger is over it; when the touch ends over the item
// it began on, the item is activated.
//
// Geometry: a menu covers the visible area and sits at (0, 0) with anchor (0, 0) unless
// moved, so its items' positions read as positions in the menu's parent.
//
// Subclasses may change the touch handling by overriding the four handlers and may stop
// swallowing (a menu inside a scroll list lets the list see the touch too).

#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/MenuItem.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    // Null entries are skipped, so a trailing nullptr is allowed.
    template <class... Items>
    static Menu* create(MenuItem* first, Items... rest) {
        return createWithArray(std::vector<MenuItem*>{first, rest...});
    }
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    // A disabled menu claims no touches.
    void setEnabled(bool enabled) { myEnabled = enabled; }
    bool isEnabled() const { return myEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // The item being touched (nullptr when no touch is tracked).
    MenuItem* getSelectedItem() const { return mySelectedItem.get(); }

    void onEnter() override;
    void describe(NodeDescription& out) const override;

protected:
    Menu() = default;
    // The top-most visible, enabled item under the touch, or nullptr.
    MenuItem* getItemForTouch(Touch* touch) const;

private:
    void registerListener();

    Ptr<EventListenerTouchOneByOne> myListener;
    Ptr<MenuItem> myTrackedItem;   // the item the touch began on
    Ptr<MenuItem> mySelectedItem;  // the tracked item while the finger is over it
    bool myTracking = false;
    bool myEnabled = true;
};

}  // namespace engine

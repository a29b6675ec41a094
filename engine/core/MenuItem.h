#pragma once
// A button inside a Menu. The menu selects the item while a touch that began on it is over
// it, and activates it when that touch ends over it. A disabled item does not react.
//
// Items that show images (normal, selected, disabled) derive from this class and override
// `selected`, `unselected` and `setEnabled` to switch what they show; they call the base first.

#include <functional>

#include "engine/core/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    bool init() override;
    bool initWithCallback(const Callback& callback);

    // Runs the callback with this item when the item is enabled. The callback may remove the
    // item or its menu.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return myEnabled; }
    bool isSelected() const { return mySelected; }
    void setCallback(const Callback& callback) { myCallback = callback; }

    // Whether a world (design) point lies on the item: inside its rectangle (0, 0, content
    // size) under its full transform, so scaled, rotated or scrolled items hit where they show.
    bool containsWorldPoint(const Vec2& worldPoint) const;
    // The item's rectangle in its parent's space.
    Rect rect() const { return getBoundingBox(); }

    void describe(NodeDescription& out) const override;

protected:
    MenuItem() = default;

private:
    Callback myCallback;
    bool myEnabled = true;
    bool mySelected = false;
};

}  // namespace engine

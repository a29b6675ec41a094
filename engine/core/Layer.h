#pragma once
// A full-screen group: content size is the visible size when it is created, and the position
// places its bottom-left corner (so a layer at (0, 0) covers the visible area) while scaling
// and rotation turn about its centre.
//
// A modal layer is a panel that lies over another screen and owns every touch while it is
// shown: a touch that begins anywhere, and that nothing drawn above the layer and none of the
// layer's own content (children with z ≥ 0) claims, is claimed and swallowed by the layer, so
// nothing drawn beneath it and no fixed-priority listener at 0 or above hears it. Wheel and
// touchpad scrolls are kept from what lies beneath in the same way. "Shown" is the
// dispatcher's usual test: the layer is running, not paused and it and its ancestors are visible;
// hiding the layer (or an ancestor) or clearing the mark ends it. Children with negative z draw
// beneath the layer and are blocked like the screen under it. Touches that began before the layer
// was shown go on to the listeners that claimed them.

#include "engine/base/Ref.h"
#include "engine/core/EventListenerScroll.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    void describe(NodeDescription& out) const override;

    void setModal(bool modal);
    bool isModal() const { return myModal; }

    void onEnter() override;

protected:
    Layer() = default;

private:
    void registerModalListeners();

    bool myModal = false;
    Ptr<EventListenerTouchOneByOne> myModalTouches;
    Ptr<EventListenerScroll> myModalScrolls;
};

}  // namespace engine

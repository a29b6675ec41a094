#pragma once
// Clips itself and its subtree to a rectangle of its own space (axis-aligned in the world:
// under rotation the rectangle's world bounding box is used).

#include "engine/core/Node.h"

namespace engine {

class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) {
        myRegion = region;
        pictureChanged();
    }
    const Rect& getClippingRegion() const { return myRegion; }
    void setClippingEnabled(bool enabled) {
        myEnabled = enabled;
        pictureChanged();
    }
    bool isClippingEnabled() const { return myEnabled; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void describe(NodeDescription& out) const override;

private:
    ClippingRectangleNode() = default;

    Rect myRegion;
    bool myEnabled = true;
};

}  // namespace engine

#pragma once
// Shows its subtree only where a stencil node draws opaque pixels, or, inverted, only where
// it does not. The stencil is drawn with this node's transform (as if it were a child) but
// never shown; it is retained, not a child. A stencil pixel counts when its alpha exceeds
// the alpha threshold × 255; a threshold of 1 or more (the default) counts every pixel the
// stencil draws with any alpha. Without a stencil the subtree draws unclipped.

#include "engine/core/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    void setStencil(Node* stencil) {
        myStencil = stencil;
        pictureChanged();
    }
    Node* getStencil() const { return myStencil.get(); }
    void setAlphaThreshold(float threshold) {
        myAlphaThreshold = threshold;
        pictureChanged();
    }
    float getAlphaThreshold() const { return myAlphaThreshold; }
    void setInverted(bool inverted) {
        myInverted = inverted;
        pictureChanged();
    }
    bool isInverted() const { return myInverted; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void describe(NodeDescription& out) const override;

private:
    ClippingNode() = default;

    Ptr<Node> myStencil;
    float myAlphaThreshold = 1.0f;
    bool myInverted = false;
};

}  // namespace engine

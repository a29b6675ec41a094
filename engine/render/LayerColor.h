#pragma once
// A layer filled with one colour. The fill colour and alpha are the layer's own and do not
// tint or dim its children (`setColor` sets the fill); the node's opacity and the
// ancestors' colour and opacity still apply on top, and opacity cascades as usual.

#include "engine/core/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // As large as the visible area.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    void setFillColor(const Color4B& color) {
        if (!(color == myFill))
            pictureChanged();
        myFill = color;
    }
    const Color4B& getFillColor() const { return myFill; }
    void setColor(const Color3B& color) override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& out) const override;

private:
    LayerColor() = default;

    Color4B myFill;
};

}  // namespace engine

#pragma once
// A layer filled with one colour. The fill's alpha is its own (children are not dimmed by
// it); the node's opacity and the ancestors' colour and opacity still apply on top.

#include "engine/core/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // As large as the visible area.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    void setFillColor(const Color4B& color);
    Color4B getFillColor() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& out) const override;

private:
    LayerColor() = default;

    uint8_t myFillAlpha = 255;
};

}  // namespace engine

#pragma once
// A plain filled rectangle of the demo scene: its content size in its own colour, drawn
// with the displayed (cascaded) colour and opacity.

#include "engine/core/Node.h"

namespace host {

class ColorPanel : public engine::Node {
public:
    static ColorPanel* create(const engine::Color3B& color, const engine::Size& size);
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;
    void describe(engine::NodeDescription& out) const override;

private:
    ColorPanel() = default;
};

}  // namespace host

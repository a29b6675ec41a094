/*
 * Gives the scene a plain rectangle node; the transform passed to the draw call places the
 * rectangle, whose corner is the node's local origin.
 */
#include "host/demo/ColorPanel.h"

#include "engine/render/Renderer.h"

namespace host {

ColorPanel* ColorPanel::create(const engine::Color3B& color, const engine::Size& size) {
    auto* panel = new ColorPanel();
    // The panel is in no pool yet, so a failed init must delete it here.
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setColor(color);
    panel->setContentSize(size);
    panel->autorelease();
    return panel;
}

void ColorPanel::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    const engine::Size& size = getContentSize();
    renderer.drawSolidRect(nodeToWorld, engine::Rect(0.0f, 0.0f, size.width, size.height),
                           engine::Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

void ColorPanel::describe(engine::NodeDescription& out) const { out.kind = "ColorPanel"; }

}  // namespace host

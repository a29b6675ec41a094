#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    layer->init();
    layer->setFillColor(color);
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = create(color);
    layer->setContentSize(Size(width, height));
    return layer;
}

void LayerColor::setFillColor(const Color4B& color) {
    setColor(Color3B(color.r, color.g, color.b));
    myFillAlpha = color.a;
}

Color4B LayerColor::getFillColor() const { return Color4B(getColor(), myFillAlpha); }

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    auto alpha = static_cast<uint8_t>(myFillAlpha * getDisplayedOpacity() / 255);
    renderer.drawSolidRect(nodeToWorld, Rect(Vec2::ZERO, getContentSize()),
                           Color4B(getDisplayedColor(), alpha));
}

void LayerColor::describe(NodeDescription& out) const {
    Layer::describe(out);
    out.kind = "LayerColor";
}

}  // namespace engine

/*
 * Fills the layer's content rectangle with its own colour, multiplied at draw time by the
 * displayed colour and opacity from the node tree.
 */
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

// Does not call the base version, so the node's colour, which children inherit, is unaffected. The
// fill's alpha is kept.
void LayerColor::setColor(const Color3B& color) {
    setFillColor(Color4B(color, myFill.a));
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Color3B tint = getDisplayedColor();  // the ancestors' colour: the node's own stays white
    // Scales one channel by another: 200 and 128 give 100, while 255 leaves the other value
    // unchanged. The product is computed as int, so it does not wrap.
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    renderer.drawSolidRect(nodeToWorld, Rect(Vec2::ZERO, getContentSize()),
                           Color4B(mul(myFill.r, tint.r), mul(myFill.g, tint.g),
                                   mul(myFill.b, tint.b), mul(myFill.a, getDisplayedOpacity())));
}

void LayerColor::describe(NodeDescription& out) const {
    Layer::describe(out);
    out.kind = "LayerColor";
}

}  // namespace engine

#pragma once
// The drawing back end that nodes draw through. Coordinates are world design points (y up);
// the renderer maps the design frame onto its target (window or off-screen surface).
// The concrete renderers (window, off-screen) and the texture type live beside this file.

#include "engine/base/Types.h"

namespace engine {

class Texture2D;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws the part `textureRect` (texture pixels, origin top-left) of a texture onto the
    // quad `quad` of a node's space, placed in the world by `nodeToWorld`, modulated by
    // `tint` (colour and opacity).
    virtual void drawTexture(Texture2D* texture, const Rect& textureRect,
                             const AffineTransform& nodeToWorld, const Rect& quad,
                             const Color4B& tint, bool flipX, bool flipY) = 0;
    // Fills the rectangle `rect` of a node's space.
    virtual void drawSolidRect(const AffineTransform& nodeToWorld, const Rect& rect,
                               const Color4B& color) = 0;
    // Clips all drawing to the intersection of the active clips and `worldRect` until the
    // matching pop.
    virtual void pushClipRect(const Rect& worldRect) = 0;
    virtual void popClipRect() = 0;
};

}  // namespace engine

#pragma once
// The drawing back end that nodes draw through. Coordinates are world design points (y up);
// the renderer maps the design frame onto its target (window or off-screen surface).
// The concrete renderer (SdlRenderer, window or off-screen) and the texture type live beside
// this file. Drawing through a renderer never changes game state.

#include "engine/base/Types.h"

namespace engine {

class Texture2D;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Frame bracket. `beginFrame` clears the whole target to `clearColor`; `endFrame` finishes
    // every pending draw (the host then presents a window or reads the pixels). Caches that
    // depend on what stays the same between frames are kept per frame bracket.
    virtual void beginFrame(const Color4B& clearColor) { (void)clearColor; }
    virtual void endFrame() {}

    // Draws the part `textureRect` (the texture's points, origin top-left: its pixels divided
    // by its scale, see Texture2D) of a texture onto the
    // quad `quad` of a node's space, placed in the world by `nodeToWorld`, modulated by
    // `tint` (colour and opacity). The texture's top row lands on the quad's top edge (max y)
    // unless flipped.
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
    // True when nothing of `rect` (a node's space, placed by `nodeToWorld`) can show inside
    // the active clip, so a node may skip drawing it and everything it would prepare for
    // that (composing a text, decoding or uploading a texture). False when unsure.
    virtual bool isClippedAway(const AffineTransform& nodeToWorld, const Rect& rect) const {
        (void)nodeToWorld;
        (void)rect;
        return false;
    }

    // Stencil clipping, always in this order and properly nested:
    //   beginStencilContent(); draw the clipped content;
    //   beginStencilMask();    draw the stencil (it is never shown);
    //   endStencil(threshold, inverted);
    // The content stays only where the stencil's alpha exceeds `alphaThreshold` × 255
    // (`alphaThreshold` >= 1 keeps it wherever the stencil drew anything with alpha above 0),
    // or, inverted, only where it does not. A renderer without stencil support (these
    // defaults, e.g. a recording renderer in tests) receives both as ordinary draws.
    virtual void beginStencilContent() {}
    virtual void beginStencilMask() {}
    virtual void endStencil(float alphaThreshold, bool inverted) {
        (void)alphaThreshold;
        (void)inverted;
    }
};

}  // namespace engine

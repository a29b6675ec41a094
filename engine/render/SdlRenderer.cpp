/*
 * Draws textures, solid rectangles and stencil sections through SDL, either at once or, when the
 * renderer keeps its pixels, by recording commands during the frame and replaying in endFrame the
 * ones that touch changed areas. Both ways end in the same methods named with Now, which work in
 * target pixels under the last entry of the clip stack. A texture gets an SDL copy on its first
 * visible draw, and with the transform cache on, scaled or rotated results can be kept as ready
 * images. Draws belong between beginFrame and endFrame, which reset the clips and statistics and
 * close whatever is still open.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/ShrunkPixels.h"
#include "engine/render/StencilMask.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TransformedTextureCache.h"

namespace engine {
namespace {

// Below this a pixel-space edge component counts as zero (axis-aligned quad).
constexpr float kAxisEpsilon = 1e-3f;
// Largest side of a cached pre-drawn texture.
constexpr int kMaxCachedSide = 2048;

// Most times smaller a renderer's copy of an image may be (ShrunkPixels.h).
constexpr int kMaxShrink = 8;

// The largest power of two, up to kMaxShrink, by which a copy of `src` may be smaller and
// still have a pixel for every target pixel of the quad spanned by `across` and `down`.
int shrinkFor(const SDL_Rect& src, const Vec2& across, const Vec2& down) {
    // Target pixels per source pixel, on the axis that needs more. A 400x400 image shown at
    // 100x100 gives 0.25: halving is allowed at 0.5 and again at 1.0, but 8 would give 2.0, so the
    // result is 4. The source sides must be above zero, which drawTextureNow checks first.
    const float shown = std::max(std::hypot(across.x, across.y) / static_cast<float>(src.w),
                                 std::hypot(down.x, down.y) / static_cast<float>(src.h));
    int shrink = 1;
    while (shrink < kMaxShrink && shown * static_cast<float>(shrink * 2) <= 1.0f) {
        shrink *= 2;
    }
    return shrink;
}

int roundToInt(float v) {
    return static_cast<int>(std::lround(v));
}

int32_t quantise(float v) {
    // Steps of 1/64 pixel let edges that differ by rounding noise share one cache key: 10.5 and
    // 10.501 both give 672.
    return static_cast<int32_t>(std::lround(v * 64.0f));
}

SDL_Rect toSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Sampling of scaled draws made at draw time.
SDL_ScaleMode scaleModeFor(bool software, bool smooth) {
    return !software || smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

SDL_Vertex vertex(const Vec2& p, const Color4B& c, float u, float v) {
    SDL_Vertex out;
    out.position = {p.x, p.y};
    out.color = {c.r, c.g, c.b, c.a};
    out.tex_coord = {u, v};
    return out;
}

}  // namespace

// Without a surface the SDL renderer is only borrowed, and the destructor leaves it alive.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, nullptr) {}

// Passing a surface hands over both it and the SDL renderer that draws into it; the destructor
// then frees the two.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : myRenderer(renderer),
      myOwnedSurface(ownedSurface),
      myOwnsRenderer(ownedSurface != nullptr),
      myCache(std::make_unique<TransformedTextureCache>()) {
    SDL_RendererInfo info;
    if (myRenderer && SDL_GetRendererInfo(myRenderer, &info) == 0) {
        mySoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    // The cache starts enabled on software targets only, where scaling and rotating are done by
    // the processor; setTransformCacheEnabled can override this either way.
    myCacheEnabled = mySoftware;
    int w = getOutputWidth();
    int h = getOutputHeight();
    // One design point per output pixel until a host sets something else. This also puts the first
    // entry on the clip stack, which the later uses of myClips.back() need.
    setViewport({0, 0, w, h}, Size(static_cast<float>(w), static_cast<float>(h)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::info("off-screen renderer: no surface: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::info("off-screen renderer: %s", SDL_GetError());
        // No SdlRenderer owns the surface yet, so it has to be freed by hand here; further down
        // the constructor takes it over.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

// Everything made from the SDL renderer goes first, then the renderer, then the surface it draws
// into. Each texture also has to forget this object, or it would keep a binding to a dead
// renderer.
SdlRenderer::~SdlRenderer() {
    for (Texture2D* texture : myBoundTextures) {
        if (Texture2D::Binding* binding = texture->findBinding(this)) {
            SDL_DestroyTexture(binding->texture);
        }
        texture->forgetRenderer(this);
    }
    // Reset by hand because a member is destroyed only after this body, when an owned SDL renderer
    // would already be gone.
    myCache.reset();
    for (StencilLayer& layer : myStencils) {
        SDL_DestroyTexture(layer.content);
        SDL_DestroyTexture(layer.mask);
    }
    for (SDL_Texture* layer : myLayerPool) {
        SDL_DestroyTexture(layer);
    }
    if (myOwnsRenderer) {
        SDL_DestroyRenderer(myRenderer);
        SDL_FreeSurface(myOwnedSurface);
    }
}

void SdlRenderer::setViewport(const PixelRect& pixels, const Size& visibleDesignSize) {
    myViewport = pixels;
    myVisibleSize = visibleDesignSize;
    // The whole clip stack is replaced by the part of the viewport inside the output, so this must
    // not be called between a push and its pop. A viewport from -10 to 90 on an output 80 wide
    // gives a clip from 0 to 80. SDL itself sees the new clip at the next applyClip.
    myClips.assign(1, intersect(pixels, {0, 0, getOutputWidth(), getOutputHeight()}));
}

// Zero without an SDL renderer. The base clip is then empty, and textured and solid draws return
// early.
int SdlRenderer::getOutputWidth() const {
    int w = 0;
    int h = 0;
    if (myRenderer) {
        SDL_GetRendererOutputSize(myRenderer, &w, &h);
    }
    return w;
}

int SdlRenderer::getOutputHeight() const {
    int w = 0;
    int h = 0;
    if (myRenderer) {
        SDL_GetRendererOutputSize(myRenderer, &w, &h);
    }
    return h;
}

void SdlRenderer::setTransformCacheEnabled(bool enabled) {
    myCacheEnabled = enabled;
    if (!enabled) {
        // drawCached ignores the cache while it is off, so the images in it would only take up
        // memory.
        myCache->clear();
    }
}

size_t SdlRenderer::getCachedTextureCount() const {
    return myCache->size();
}

void SdlRenderer::setSmoothScaling(bool smooth) {
    mySmoothScaling = smooth;
    // The scale mode is stored in each SDL texture, so the copies that exist already are changed
    // one by one; later copies take it in bind.
    for (Texture2D* texture : myBoundTextures) {
        if (Texture2D::Binding* binding = texture->findBinding(this)) {
            SDL_SetTextureScaleMode(binding->texture, scaleModeFor(mySoftware, mySmoothScaling));
        }
    }
}

void SdlRenderer::setKeepsPixels(bool keeps) {
    myKeepsPixels = keeps;
    // The two modes leave different things behind: direct drawing fills no draw list, so after a
    // switch there is nothing to compare with and the next recorded frame must be drawn whole.
    invalidate();
}

// Makes the next recorded frame redraw the whole output, for when the pixels on the target can no
// longer be assumed to match the previous draw list.
void SdlRenderer::invalidate() {
    myInvalid = true;
    myPreviousDraws.clear();
}

PixelRect SdlRenderer::outputRect() const {
    return {0, 0, getOutputWidth(), getOutputHeight()};
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    ++myFrameNumber;
    myNowMs = SDL_GetTicks64();
    myStats = RenderStats();
    // Drops clips that a missing pop left behind in the last frame, but keeps the base entry set
    // by setViewport.
    myClips.resize(1);
    if (myKeepsPixels) {
        // Nothing is drawn until endFrame knows what changed.
        const PixelRect output = outputRect();
        // These values shape the whole picture. The clear colour, for one, is part of no draw
        // command, so comparing the lists alone would not notice that it changed.
        if (output != myLastOutput || myViewport != myLastViewport ||
            !(myVisibleSize == myLastVisibleSize) || !(clearColor == myClearColor)) {
            invalidate();
        }
        myLastOutput = output;
        myLastViewport = myViewport;
        myLastVisibleSize = myVisibleSize;
        myClearColor = clearColor;
        myDraws.clear();
        return;
    }
    SDL_SetRenderTarget(myRenderer, nullptr);
    SDL_RenderSetClipRect(myRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(myRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(myRenderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(myRenderer);
    // The clear covers the whole target, including bars around the viewport; drawing after it is
    // held to the base clip again.
    applyClip();
}

void SdlRenderer::endFrame() {
    if (myKeepsPixels) {
        redrawChanged();
    } else {
        myChanged.assign(1, outputRect());
    }
    // An unbalanced stencil (a bug elsewhere) must not leave drawing redirected.
    while (!myStencils.empty()) {
        // endStencilNow combines two layers, so a section still in its content part first gets an
        // empty mask. It removes its stack entry even when a layer could not be made, so this loop
        // ends.
        if (!myStencils.back().mask) {
            beginStencilMaskNow();
        }
        // Inverted with threshold 0, the content stays wherever the mask's alpha is not above 0.
        // Under an empty mask that is everywhere, so the content of an unfinished section still
        // shows.
        endStencilNow(0.0f, true);
    }
    SDL_RenderFlush(myRenderer);
    myCache->endFrame(myFrameNumber);
    // releaseIdleTextures looks ids up with a binary search, so they must be sorted; a texture
    // drawn several times is listed once. The swap keeps this frame's ids until the next endFrame
    // and reuses the other vector's storage.
    std::sort(myFrameTextureIds.begin(), myFrameTextureIds.end());
    myFrameTextureIds.erase(std::unique(myFrameTextureIds.begin(), myFrameTextureIds.end()),
                            myFrameTextureIds.end());
    myShownTextureIds.swap(myFrameTextureIds);
    myFrameTextureIds.clear();
}

void SdlRenderer::record(DrawCommand command, const AffineTransform& nodeToWorld,
                         const Rect& quad) {
    command.nodeToWorld = nodeToWorld;
    command.quad = quad;
    // The clip travels with the command because the clip stack has moved on by the time of the
    // replay.
    command.clip = myClips.back();
    if (command.kind == DrawCommand::Kind::Texture || command.kind == DrawCommand::Kind::Solid) {
        // One pixel wider on every side, for rounding and linear sampling.
        const Rect pixels = toPixels(nodeToWorld).applyToRect(quad);
        // Rounded outwards before widening: a span from 10.2 to 20.7 becomes 9 to 22. Bounds that
        // were too small would leave stale pixels at the edges of something that moved.
        const int x0 = static_cast<int>(std::floor(pixels.getMinX())) - 1;
        const int y0 = static_cast<int>(std::floor(pixels.getMinY())) - 1;
        const int x1 = static_cast<int>(std::ceil(pixels.getMaxX())) + 1;
        const int y1 = static_cast<int>(std::ceil(pixels.getMaxY())) + 1;
        command.bounds = intersect({x0, y0, x1 - x0, y1 - y0}, command.clip);
    }
    myDraws.add(command);
}

void SdlRenderer::redrawChanged() {
    // Unbalanced stencil sections are closed as the immediate path closes them.
    int open = 0;
    // Counts the sections begun but not ended. More ends than begins give a negative count, which
    // adds nothing, and endStencilNow ignores an end with no open section.
    for (const DrawCommand& command : myDraws.commands()) {
        open += command.kind == DrawCommand::Kind::StencilContent ? 1
                : command.kind == DrawCommand::Kind::StencilEnd   ? -1
                                                                  : 0;
    }
    for (; open > 0; --open) {
        // Has to run before finish and before myReplaying is set, while endStencil still adds to
        // the list.
        endStencil(0.0f, true);
    }
    myDraws.finish();
    const PixelRect output = outputRect();
    // After an invalidation the one area is the whole output. Otherwise the areas come from
    // comparing this list with the last one, and if there are none, the loop below touches no
    // pixel.
    myChanged = myInvalid ? std::vector<PixelRect>{output}
                          : myDraws.changedAreas(myPreviousDraws, output);
    myReplaying = true;
    SDL_SetRenderTarget(myRenderer, nullptr);
    for (const PixelRect& area : myChanged) {
        myClips.assign(1, area);
        applyClip();
        SDL_SetRenderDrawBlendMode(myRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(myRenderer, myClearColor.r, myClearColor.g, myClearColor.b,
                               myClearColor.a);
        const SDL_Rect cleared = toSdl(area);
        // A fill is used rather than SDL_RenderClear, which ignores the clip and would wipe the
        // unchanged pixels too.
        SDL_RenderFillRect(myRenderer, &cleared);
        const std::vector<DrawCommand>& commands = myDraws.commands();
        for (const DrawList::Unit& unit : myDraws.units()) {
            if (intersect(unit.bounds, area).isEmpty()) {
                continue;
            }
            for (size_t i = unit.first; i < unit.first + unit.count; ++i) {
                // Commands run in the order they were recorded, so overlapping draws stack within
                // the area as they would in a full frame.
                replay(commands[i], area);
            }
        }
    }
    myReplaying = false;
    // The areas took the place of the clip stack, so the base entry is put back for the next
    // frame's recording.
    myClips.assign(1, intersect(myViewport, output));
    applyClip();
    // This frame's list becomes the one the next frame is compared with. Without the swap, each
    // frame would be compared with an ever older picture.
    std::swap(myDraws, myPreviousDraws);
    myDraws.clear();
    myInvalid = false;
}

void SdlRenderer::replay(const DrawCommand& command, const PixelRect& area) {
    // Nothing may be painted outside the area, since only the area was cleared: a translucent draw
    // landing on kept pixels would be blended a second time. Draws whose clip comes out empty
    // return early, while stencil commands still run so that their begins and ends stay paired.
    myClips.assign(1, intersect(command.clip, area));
    applyClip();
    switch (command.kind) {
        case DrawCommand::Kind::Texture:
            drawTextureNow(command.texture, command.textureRect, command.nodeToWorld,
                           command.quad, command.color, command.flipX, command.flipY);
            break;
        case DrawCommand::Kind::Solid:
            drawSolidRectNow(command.nodeToWorld, command.quad, command.color);
            break;
        case DrawCommand::Kind::StencilContent:
            beginStencilContentNow();
            break;
        case DrawCommand::Kind::StencilMask:
            beginStencilMaskNow();
            break;
        case DrawCommand::Kind::StencilEnd:
            endStencilNow(command.alphaThreshold, command.inverted);
            break;
    }
}

AffineTransform SdlRenderer::toPixels(const AffineTransform& nodeToWorld) const {
    // Scale from design points to pixels; an empty visible size falls back to 1 to avoid dividing
    // by zero.
    float sx =
        myVisibleSize.width > 0 ? static_cast<float>(myViewport.w) / myVisibleSize.width : 1.0f;
    float sy =
        myVisibleSize.height > 0 ? static_cast<float>(myViewport.h) / myVisibleSize.height : 1.0f;
    // World y points up and pixel y points down, hence the negative scale and the shift by the
    // full height. With 400x200 points on a 200x100 viewport at 0,0, both scales are 0.5, ty is
    // 100, and the point (100, 50) lands on pixel (50, 75).
    AffineTransform view;
    view.a = sx;
    view.d = -sy;
    view.tx = static_cast<float>(myViewport.x);
    view.ty = static_cast<float>(myViewport.y) + myVisibleSize.height * sy;
    return nodeToWorld.concat(view);
}

SDL_Texture* SdlRenderer::bind(Texture2D* texture, int shrink) {
    if (!texture) {
        return nullptr;
    }
    shrink = std::clamp(shrink, 1, kMaxShrink);
    Texture2D::Binding* binding = texture->findBinding(this);
    // A copy is good enough when its version is current and it is no smaller than asked for. One
    // shrunk by 2 serves a request for 4, but a request for 1 makes a new copy.
    if (binding && binding->version == texture->getVersion() && binding->shrink <= shrink) {
        return binding->texture;  // its pixels may be gone from memory: this copy has them
    }
    // Fetched before the old copy is destroyed, so a texture without pixels at this moment keeps
    // the copy it had.
    SDL_Surface* pixels = texture->getSurface();
    if (!pixels) {
        return nullptr;
    }
    if (binding) {
        // Cached images are keyed by the SDL texture's address. A later texture could be given the
        // same address and would then match images of the old one, so they are dropped first.
        myCache->dropSource(binding->texture);
        SDL_DestroyTexture(binding->texture);
        texture->forgetRenderer(this);
    }
    SDL_Surface* shrunk = shrink > 1 ? shrinkPixels(pixels, shrink) : nullptr;
    // If shrinking fails, the full image is uploaded and has to be recorded as such, because
    // getCopyShrink is what tells drawTextureNow the size of the copy.
    if (!shrunk) {
        shrink = 1;
    }
    SDL_Texture* gpu = SDL_CreateTextureFromSurface(myRenderer, shrunk ? shrunk : pixels);
    SDL_FreeSurface(shrunk);
    if (!gpu) {
        // The old binding is already forgotten at this point, so the set must not go on listing
        // the texture. The next draw tries again.
        myBoundTextures.erase(texture);
        return nullptr;
    }
    ++myStats.uploads;
    texture->releasePixels();  // this copy is the only one needed while it is shown
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    // On software targets per-frame scaled draws stay nearest unless asked (they are
    // transient: animations); the cached steady images are made with linear sampling.
    SDL_SetTextureScaleMode(gpu, scaleModeFor(mySoftware, mySmoothScaling));
    // The version lets a later bind notice changed pixels, and starting the shown time at this
    // frame's clock keeps a fresh copy from counting as idle.
    texture->myBindings.push_back({this, gpu, texture->getVersion(), myNowMs, shrink});
    myBoundTextures.insert(texture);
    return gpu;
}

// Answers 1 without a texture or a copy, meaning full size.
int SdlRenderer::getCopyShrink(Texture2D* texture) {
    const Texture2D::Binding* binding = texture ? texture->findBinding(this) : nullptr;
    return binding ? binding->shrink : 1;
}

void SdlRenderer::markShown(Texture2D* texture) {
    if (myReplaying) {
        return;  // marked when it was recorded
    }
    // Repeats are fine here, since endFrame removes them. While recording, a texture may have no
    // copy yet; then only its id is noted, and bind sets the time when the copy is made.
    myFrameTextureIds.push_back(texture->getId());
    if (Texture2D::Binding* binding = texture->findBinding(this)) {
        binding->lastShownMs = myNowMs;
    }
}

// Frees the SDL copies of textures not shown for the given time (2.5 seconds is 2500 ms) and
// returns how many entries went. A released texture is uploaded again by its next visible draw.
// The ids checked are those of the last finished frame, so this belongs between frames.
size_t SdlRenderer::releaseIdleTextures(double idleSeconds) {
    const uint64_t now = SDL_GetTicks64();
    const auto idleMs = static_cast<uint64_t>(idleSeconds * 1000.0);
    size_t released = 0;
    for (auto it = myBoundTextures.begin(); it != myBoundTextures.end();) {
        Texture2D* texture = *it;
        Texture2D::Binding* binding = texture->findBinding(this);
        // What the last frame showed stays, however long ago it was drawn (an idle screen).
        const bool onScreen = std::binary_search(myShownTextureIds.begin(),
                                                 myShownTextureIds.end(), texture->getId());
        if (binding && (onScreen || now - binding->lastShownMs < idleMs)) {
            ++it;
            continue;
        }
        if (binding) {
            myCache->dropSource(binding->texture);
            SDL_DestroyTexture(binding->texture);
            texture->forgetRenderer(this);
        }
        it = myBoundTextures.erase(it);
        ++released;
    }
    return released;
}

// For a texture that is going away. Its cached images must go with the copy they were made from,
// and the set holds plain pointers, so an entry left behind would later lead the destructor to a
// dead object.
void SdlRenderer::textureDestroyed(Texture2D* texture, SDL_Texture* gpuTexture) {
    myCache->dropSource(gpuTexture);
    SDL_DestroyTexture(gpuTexture);
    myBoundTextures.erase(texture);
}

void SdlRenderer::drawTexture(Texture2D* texture, const Rect& textureRect,
                              const AffineTransform& nodeToWorld, const Rect& quad,
                              const Color4B& tint, bool flipX, bool flipY) {
    if (!isRecording()) {
        drawTextureNow(texture, textureRect, nodeToWorld, quad, tint, flipX, flipY);
        return;
    }
    // The same tests as in drawTextureNow, made early so that draws which show nothing neither
    // enter the list nor mark their texture as shown.
    if (!texture || tint.a == 0 || quad.size.width <= 0 || quad.size.height <= 0 ||
        isClippedAway(nodeToWorld, quad)) {
        return;
    }
    markShown(texture);
    DrawCommand command;
    command.kind = DrawCommand::Kind::Texture;
    command.texture = texture;
    // The pointer alone could not tell new pixels in the same texture, or a new texture at a
    // reused address, from what was drawn last frame.
    command.textureId = texture->getId();
    command.textureVersion = texture->getVersion();
    command.textureRect = textureRect;
    command.color = tint;
    command.flipX = flipX;
    command.flipY = flipY;
    record(command, nodeToWorld, quad);
}

// Turns the texture rectangle into source pixels and the quad into a corner with two edge vectors,
// binds a copy, and then takes the first way that fits: a plain copy at equal size, a cached
// image, a scaled copy, a rotated copy, and triangles for skewed quads.
void SdlRenderer::drawTextureNow(Texture2D* texture, const Rect& textureRect,
                                 const AffineTransform& nodeToWorld, const Rect& quad,
                                 const Color4B& tint, bool flipX, bool flipY) {
    if (!texture || tint.a == 0 || quad.size.width <= 0 || quad.size.height <= 0 ||
        isClippedAway(nodeToWorld, quad)) {
        return;  // before binding: a texture nothing shows is neither decoded nor uploaded
    }
    int texW = texture->getPixelsWide();
    int texH = texture->getPixelsHigh();
    // The rectangle is in the texture's points; a texture of a larger set has more pixels.
    const float scale = texture->getScale();
    // With a texture scale of 2, the rectangle at (10, 5) of size 20x20 points becomes (20, 10)
    // and 40x40 pixels.
    SDL_Rect src{roundToInt(textureRect.origin.x * scale), roundToInt(textureRect.origin.y * scale),
                 roundToInt(textureRect.size.width * scale),
                 roundToInt(textureRect.size.height * scale)};
    src.x = std::clamp(src.x, 0, texW);
    src.y = std::clamp(src.y, 0, texH);
    src.w = std::min(src.w, texW - src.x);
    src.h = std::min(src.h, texH - src.y);
    // Besides having nothing to draw, an empty source would make shrinkFor and the scaling further
    // down divide by zero.
    if (src.w <= 0 || src.h <= 0) {
        return;
    }
    // The texture's top-left corner in target pixels, and its top and left edges as vectors.
    AffineTransform m = toPixels(nodeToWorld);
    // Flipping swaps the corners, so the edge vectors carry it from here on. A flip and a negative
    // node scale on the same axis then cancel out without special treatment.
    float left = flipX ? quad.getMaxX() : quad.getMinX();
    float right = flipX ? quad.getMinX() : quad.getMaxX();
    float top = flipY ? quad.getMinY() : quad.getMaxY();
    float bottom = flipY ? quad.getMaxY() : quad.getMinY();
    Vec2 origin = m.apply({left, top});
    Vec2 across = m.apply({right, top}) - origin;
    Vec2 down = m.apply({left, bottom}) - origin;

    // Only images of a larger set (more pixels than points) are held shrunk: they are where
    // the memory goes, and a copy that must grow again costs a decode of the file.
    const bool shrinkable = texture->getScale() > 1.0f && src.x == 0 && src.y == 0 &&
                            src.w == texW && src.h == texH;
    SDL_Texture* gpu = bind(texture, shrinkable ? shrinkFor(src, across, down) : 1);
    if (!gpu) {
        return;
    }
    markShown(texture);
    // The copy may be larger than was asked for, so its real shrink is looked up. Taking all of it
    // as the source is right because a draw of only part of an image asks bind for shrink 1 and
    // never gets a smaller copy.
    if (const int shrink = getCopyShrink(texture); shrink > 1) {
        texW = shrunkSide(texW, shrink);
        texH = shrunkSide(texH, shrink);
        src = {0, 0, texW, texH};
    }
    ++myStats.texturedDraws;

    bool axisAligned = std::fabs(across.y) < kAxisEpsilon && std::fabs(down.x) < kAxisEpsilon;
    if (axisAligned) {
        // Rounded edges, so quads that share an edge in design space share it in pixels.
        int x0 = roundToInt(std::min(origin.x, origin.x + across.x));
        int x1 = roundToInt(std::max(origin.x, origin.x + across.x));
        int y0 = roundToInt(std::min(origin.y, origin.y + down.y));
        int y1 = roundToInt(std::max(origin.y, origin.y + down.y));
        SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        // A sliver can round to nothing: edges at 3.1 and 3.4 both become 3.
        if (dst.w <= 0 || dst.h <= 0) {
            return;
        }
        // Upright images have across pointing right and down pointing to larger y, so a negative
        // component means mirrored on that axis.
        int flip = (across.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (down.y < 0 ? SDL_FLIP_VERTICAL : 0);
        // With equal sizes no pixel is resampled, so a cached image would only cost memory.
        if (dst.w == src.w && dst.h == src.h) {
            // Colour and alpha modulation stay on the SDL texture after a draw, so each copy sets
            // its own or it would show the tint of the one before.
            SDL_SetTextureColorMod(gpu, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(gpu, tint.a);
            if (flip == 0) {
                SDL_RenderCopy(myRenderer, gpu, &src, &dst);
            } else {
                SDL_RenderCopyEx(myRenderer, gpu, &src, &dst, 0.0, nullptr,
                                 static_cast<SDL_RendererFlip>(flip));
            }
            ++myStats.directCopies;
            return;
        }
        // The edges are rebuilt from the rounded size, keeping their signs for mirroring. An image
        // whose scale wavers by fractions of a pixel thus keeps one cache key as long as its
        // rounded size stays the same.
        Vec2 edgeAcross(across.x < 0 ? -static_cast<float>(dst.w) : static_cast<float>(dst.w),
                        0.0f);
        Vec2 edgeDown(0.0f, down.y < 0 ? -static_cast<float>(dst.h) : static_cast<float>(dst.h));
        if (drawCached(gpu, src, origin, edgeAcross, edgeDown, tint)) {
            return;
        }
        SDL_SetTextureColorMod(gpu, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(gpu, tint.a);
        if (flip == 0) {
            copyScaled(gpu, src, dst);
        } else {
            SDL_RenderCopyEx(myRenderer, gpu, &src, &dst, 0.0, nullptr,
                             static_cast<SDL_RendererFlip>(flip));
        }
        ++myStats.scaledCopies;
        return;
    }

    if (drawCached(gpu, src, origin, across, down, tint)) {
        return;
    }
    SDL_SetTextureColorMod(gpu, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(gpu, tint.a);
    if (copyRotated(gpu, src, origin, across, down)) {
        ++myStats.rotatedCopies;
        return;
    }
    // drawQuad puts the tint into the vertices, so the modulation set for the rotated copy that
    // was refused goes back to neutral.
    SDL_SetTextureColorMod(gpu, 255, 255, 255);
    SDL_SetTextureAlphaMod(gpu, 255);
    drawQuad(gpu, src, texW, texH, origin, across, down, tint);
    ++myStats.geometryDraws;
}

void SdlRenderer::copyScaled(SDL_Texture* gpu, const SDL_Rect& src, const SDL_Rect& dst) {
    // SDL's software renderer scales a copy that reaches past the target's edge whole into a
    // temporary image and then copies the part inside the clip: a background wider or taller
    // than the target, redrawn in a small changed area, was scaled whole (30 MB at
    // 3840x2160) every frame. Only the part of the source that shows is handed to it; where
    // it starts and ends depends on the rectangles alone, so every frame draws it alike.
    const PixelRect output = outputRect();
    const PixelRect inside = intersect({dst.x, dst.y, dst.w, dst.h}, output);
    if (!mySoftware ||
        (inside.x == dst.x && inside.y == dst.y && inside.w == dst.w && inside.h == dst.h)) {
        SDL_RenderCopy(myRenderer, gpu, &src, &dst);
        return;
    }
    if (inside.isEmpty()) {
        return;
    }
    // One axis: the source pixels [first, last) that cover the target pixels [from, to) of a
    // copy of `length` source pixels from `start` to `start + span` on the target.
    auto cut = [](int start, int span, int length, int from, int to, int limitFrom, int limitTo,
                  int& first, int& last, int& targetFrom, int& targetTo) {
        // Source pixels per target pixel. For 100 source pixels drawn from -50 over 200 target
        // pixels on an output 100 wide, this is 0.5: the source part is 25 to 75, and it lands on
        // 0 to 100. Rounding the start down and the end up leaves no visible target pixel
        // uncovered.
        const double perPixel = static_cast<double>(length) / static_cast<double>(span);
        first = std::clamp(static_cast<int>(std::floor((from - start) * perPixel)), 0, length);
        last = std::clamp(static_cast<int>(std::ceil((to - start) * perPixel)), first, length);
        // The target ends are worked out again from whole source pixels, so the part keeps the
        // scale of the full copy. The limits then cut what the outward rounding pushed past the
        // output's edge.
        targetFrom = std::max(limitFrom, start + static_cast<int>(std::lround(first / perPixel)));
        targetTo = std::min(limitTo, start + static_cast<int>(std::lround(last / perPixel)));
    };
    int x0 = 0, x1 = 0, tx0 = 0, tx1 = 0, y0 = 0, y1 = 0, ty0 = 0, ty1 = 0;
    cut(dst.x, dst.w, src.w, inside.x, inside.x + inside.w, output.x, output.x + output.w, x0, x1,
        tx0, tx1);
    cut(dst.y, dst.h, src.h, inside.y, inside.y + inside.h, output.y, output.y + output.h, y0, y1,
        ty0, ty1);
    if (x1 <= x0 || y1 <= y0 || tx1 <= tx0 || ty1 <= ty0) {
        return;
    }
    // The cut counts from the start of the source rectangle, which may itself lie inside a larger
    // image.
    const SDL_Rect part{src.x + x0, src.y + y0, x1 - x0, y1 - y0};
    const SDL_Rect shown{tx0, ty0, tx1 - tx0, ty1 - ty0};
    SDL_RenderCopy(myRenderer, gpu, &part, &shown);
}

// Draws a rectangle that is turned, scaled or mirrored but not skewed. It returns false with
// nothing drawn when the edges are not perpendicular, and the caller then uses drawQuad. The tint
// is left to the caller.
bool SdlRenderer::copyRotated(SDL_Texture* gpu, const SDL_Rect& src, const Vec2& origin,
                              const Vec2& across, const Vec2& down) {
    float across2 = across.x * across.x + across.y * across.y;
    float down2 = down.x * down.x + down.y * down.y;
    float dot = across.x * down.x + across.y * down.y;
    // The dot product divided by both lengths is the cosine of the angle between the edges, so the
    // tolerance does not depend on the size of the image.
    if (std::fabs(dot) > 1e-4f * std::sqrt(across2 * down2)) {
        return false;  // skewed
    }
    // The software renderer's rotated copy is faster than its triangle rasteriser. Angles
    // are clockwise on the y-down target.
    float w = std::sqrt(across2);
    float h = std::sqrt(down2);
    // SDL turns the copy about the centre of its target rectangle when no pivot is given, so the
    // unrotated rectangle is placed around the centre of the final shape.
    Vec2 centre = origin + across * 0.5f + down * 0.5f;
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    // The direction of the top edge gives the angle: an edge pointing straight down the target,
    // (0, 10), gives 90 degrees.
    double angle =
        std::atan2(static_cast<double>(across.y), static_cast<double>(across.x)) * 180.0 / M_PI;
    // The cross product is positive for an unmirrored image on a y-down target. One vertical flip
    // is enough for either mirroring: a horizontal mirror has across (-1, 0) and down (0, 1),
    // which gives 180 degrees plus a vertical flip.
    bool mirrored = across.x * down.y - across.y * down.x < 0;
    SDL_RenderCopyExF(myRenderer, gpu, &src, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return true;
}

void SdlRenderer::drawQuad(SDL_Texture* gpu, const SDL_Rect& src, int texW, int texH,
                           const Vec2& origin, const Vec2& across, const Vec2& down,
                           const Color4B& tint) {
    // Texture coordinates are fractions of the bound copy's size, so texW and texH must describe
    // that copy and not the original image: x 32 in a copy 128 wide is 0.25.
    float u0 = static_cast<float>(src.x) / static_cast<float>(texW);
    float v0 = static_cast<float>(src.y) / static_cast<float>(texH);
    float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(texW);
    float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(texH);
    SDL_Vertex vertices[4] = {vertex(origin, tint, u0, v0), vertex(origin + across, tint, u1, v0),
                              vertex(origin + across + down, tint, u1, v1),
                              vertex(origin + down, tint, u0, v1)};
    // Two triangles sharing the diagonal from the origin to the opposite corner; unlike
    // copyRotated this also handles skewed quads.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(myRenderer, gpu, vertices, 4, indices, 6);
}

// False means nothing was drawn and the caller has to draw by itself: the cache is off, it does
// not want this image built yet, or building it failed.
bool SdlRenderer::drawCached(SDL_Texture* gpu, const SDL_Rect& src, const Vec2& origin,
                             const Vec2& across, const Vec2& down, const Color4B& tint) {
    if (!myCacheEnabled) {
        return false;
    }
    // Position and tint are left out of the key, so something that only moves or fades keeps using
    // the same image.
    CachedDrawKey key{gpu,
                      src.x,
                      src.y,
                      src.w,
                      src.h,
                      quantise(across.x),
                      quantise(across.y),
                      quantise(down.x),
                      quantise(down.y)};
    bool shouldBuild = false;
    const CachedDraw* cached = myCache->find(key, myFrameNumber, shouldBuild);
    if (!cached && shouldBuild) {
        cached = buildCached(key, gpu, src, across, down);
    }
    if (!cached) {
        return false;
    }
    SDL_SetTextureColorMod(cached->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(cached->texture, tint.a);
    // The offset leads from the quad's origin corner to the image's top-left corner. A mirrored
    // quad with its origin at x 50 and across.x of -30 has offset -30 and is drawn from x 20.
    SDL_Rect dst{roundToInt(origin.x + cached->offsetX), roundToInt(origin.y + cached->offsetY),
                 cached->width, cached->height};
    SDL_RenderCopy(myRenderer, cached->texture, nullptr, &dst);
    ++myStats.cachedCopies;
    return true;
}

const CachedDraw* SdlRenderer::buildCached(const CachedDrawKey& key, SDL_Texture* gpu,
                                           const SDL_Rect& src, const Vec2& across,
                                           const Vec2& down) {
    // The bounding box of the four corners relative to the origin. Across (30, 40) and down (-40,
    // 30) reach from -40 to 30 in x and from 0 to 70 in y, which gives a 70x70 image.
    float minX = std::min({0.0f, across.x, down.x, across.x + down.x});
    float maxX = std::max({0.0f, across.x, down.x, across.x + down.x});
    float minY = std::min({0.0f, across.y, down.y, across.y + down.y});
    float maxY = std::max({0.0f, across.y, down.y, across.y + down.y});
    // Taking off the epsilon keeps float noise from adding a pixel: 100.0004 stays 100 and does
    // not become 101.
    float fw = std::ceil(maxX - minX - kAxisEpsilon);
    float fh = std::ceil(maxY - minY - kAxisEpsilon);
    // Checked as floats: a huge or NaN size must not reach an int conversion.
    if (!(fw > 0.0f && fh > 0.0f && fw <= kMaxCachedSide && fh <= kMaxCachedSide)) {
        return nullptr;
    }
    int w = static_cast<int>(fw);
    int h = static_cast<int>(fh);
    // Four bytes per pixel, so 100x50 asks for 20000. This is asked before the texture is created,
    // so a full cache costs no allocation.
    if (!myCache->hasRoomFor(static_cast<size_t>(w) * static_cast<size_t>(h) * 4)) {
        return nullptr;
    }
    SDL_Texture* cached =
        SDL_CreateTexture(myRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!cached) {
        return nullptr;
    }
    // Building happens in the middle of a frame, possibly while a stencil layer is the target, so
    // the current target is remembered and restored below.
    SDL_Texture* previous = SDL_GetRenderTarget(myRenderer);
    SDL_SetRenderTarget(myRenderer, cached);
    SDL_RenderSetClipRect(myRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(myRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(myRenderer, 0, 0, 0, 0);
    SDL_RenderClear(myRenderer);
    // Copy the source's pixels unblended and unmodulated; tint and blending happen when the
    // cached texture is drawn.
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(gpu, 255, 255, 255);
    SDL_SetTextureAlphaMod(gpu, 255);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    // Judged by the rounded edges in the key, so all draws that share a key agree on the way the
    // image is built.
    bool axisAligned = key.edgeUy == 0 && key.edgeDx == 0;
    if (axisAligned) {
        SDL_Rect dst{0, 0, w, h};
        int flip = (across.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (down.y < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(myRenderer, gpu, &src, &dst, 0.0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    } else if (!copyRotated(gpu, src, Vec2(-minX, -minY), across, down)) {
        // The copy may be a shrunk one, so its size is asked of SDL. The origin is moved by the
        // box's corner so that no part falls at negative coordinates.
        int texW = 0;
        int texH = 0;
        SDL_QueryTexture(gpu, nullptr, nullptr, &texW, &texH);
        drawQuad(gpu, src, texW, texH, Vec2(-minX, -minY), across, down,
                 Color4B(255, 255, 255, 255));
    }
    SDL_RenderFlush(myRenderer);
    // Direct draws use this same copy and count on the blending and scaling that bind gave it.
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, scaleModeFor(mySoftware, mySmoothScaling));
    SDL_SetRenderTarget(myRenderer, previous);
    applyClip();
    SDL_SetTextureBlendMode(cached, SDL_BLENDMODE_BLEND);
    ++myStats.cacheBuilds;
    return myCache->insert(key, CachedDraw{cached, minX, minY, w, h}, myFrameNumber);
}

void SdlRenderer::drawSolidRect(const AffineTransform& nodeToWorld, const Rect& rect,
                                const Color4B& color) {
    if (!isRecording()) {
        drawSolidRectNow(nodeToWorld, rect, color);
        return;
    }
    // Checked before recording so that invisible rectangles do not become commands that differ
    // from frame to frame.
    if (color.a == 0 || rect.size.width <= 0 || rect.size.height <= 0 || clipIsEmpty()) {
        return;
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Solid;
    command.color = color;
    record(command, nodeToWorld, rect);
}

void SdlRenderer::drawSolidRectNow(const AffineTransform& nodeToWorld, const Rect& rect,
                                   const Color4B& color) {
    if (color.a == 0 || rect.size.width <= 0 || rect.size.height <= 0 || clipIsEmpty()) {
        return;
    }
    AffineTransform m = toPixels(nodeToWorld);
    Vec2 origin = m.apply({rect.getMinX(), rect.getMaxY()});
    Vec2 across = m.apply({rect.getMaxX(), rect.getMaxY()}) - origin;
    Vec2 down = m.apply({rect.getMinX(), rect.getMinY()}) - origin;
    // An opaque colour needs no blending with what lies below. The mode also holds for the
    // triangles at the end, since they have no texture.
    SDL_SetRenderDrawBlendMode(myRenderer,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (std::fabs(across.y) < kAxisEpsilon && std::fabs(down.x) < kAxisEpsilon) {
        // The same edge rounding as for textures, so a rectangle and an image that touch in design
        // space leave no gap between them.
        int x0 = roundToInt(std::min(origin.x, origin.x + across.x));
        int x1 = roundToInt(std::max(origin.x, origin.x + across.x));
        int y0 = roundToInt(std::min(origin.y, origin.y + down.y));
        int y1 = roundToInt(std::max(origin.y, origin.y + down.y));
        SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        SDL_SetRenderDrawColor(myRenderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(myRenderer, &dst);
        return;
    }
    SDL_Vertex vertices[4] = {vertex(origin, color, 0, 0), vertex(origin + across, color, 0, 0),
                              vertex(origin + across + down, color, 0, 0),
                              vertex(origin + down, color, 0, 0)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(myRenderer, nullptr, vertices, 4, indices, 6);
}

void SdlRenderer::pushClipRect(const Rect& worldRect) {
    Rect pixels = toPixels(AffineTransform::IDENTITY).applyToRect(worldRect);
    int x0 = roundToInt(pixels.getMinX());
    int y0 = roundToInt(pixels.getMinY());
    int x1 = roundToInt(pixels.getMaxX());
    int y1 = roundToInt(pixels.getMaxY());
    // Each entry is already cut by the one beneath it, so the last one alone describes all active
    // clips. An empty result is pushed too, to keep pushes and pops paired.
    myClips.push_back(intersect(myClips.back(), {x0, y0, x1 - x0, y1 - y0}));
    applyClip();
}

bool SdlRenderer::isClippedAway(const AffineTransform& nodeToWorld, const Rect& rect) const {
    const PixelRect& clip = myClips.back();
    if (clip.w <= 0 || clip.h <= 0) {
        return true;
    }
    // The rectangle's pixel bounds, one pixel wider on every side for rounding and sampling.
    const Rect pixels = toPixels(nodeToWorld).applyToRect(rect);
    // The margin makes doubtful cases count as visible. With a clip starting at x 100, a rectangle
    // ending at 99.5 is still drawn, while one ending at 98.9 is skipped. Rotated rectangles are
    // judged by their bounding box.
    return pixels.getMaxX() + 1.0f <= static_cast<float>(clip.x) ||
           pixels.getMinX() - 1.0f >= static_cast<float>(clip.x + clip.w) ||
           pixels.getMaxY() + 1.0f <= static_cast<float>(clip.y) ||
           pixels.getMinY() - 1.0f >= static_cast<float>(clip.y + clip.h);
}

void SdlRenderer::popClipRect() {
    // The base entry stays even after one pop too many, because myClips.back() on an empty stack
    // would be undefined.
    if (myClips.size() > 1) {
        myClips.pop_back();
    }
    applyClip();
}

// Needed after a change of render target as well as after a change of clip, since SDL does not
// carry the clip over to the new target.
void SdlRenderer::applyClip() {
    SDL_Rect clip = toSdl(myClips.back());
    SDL_RenderSetClipRect(myRenderer, &clip);
}

bool SdlRenderer::clipIsEmpty() const {
    return myClips.back().w <= 0 || myClips.back().h <= 0;
}

// Layers have the full size of the output, so the same pixel mapping and clips hold inside them.
// Pooled layers of another size, left from before a resize, are destroyed on the way. The result
// can be null, and a reused layer still holds old pixels until setTarget clears it.
SDL_Texture* SdlRenderer::makeLayer() {
    int w = getOutputWidth();
    int h = getOutputHeight();
    while (!myLayerPool.empty()) {
        SDL_Texture* layer = myLayerPool.back();
        myLayerPool.pop_back();
        int lw = 0;
        int lh = 0;
        SDL_QueryTexture(layer, nullptr, nullptr, &lw, &lh);
        if (lw == w && lh == h) {
            return layer;
        }
        SDL_DestroyTexture(layer);
    }
    SDL_Texture* layer =
        SDL_CreateTexture(myRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (layer) {
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
    }
    return layer;
}

void SdlRenderer::setTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(myRenderer, target);
    // A layer starts out transparent, with the clip lifted for the clear; null stands for the
    // renderer's own target, whose pixels stay.
    if (target) {
        SDL_RenderSetClipRect(myRenderer, nullptr);
        SDL_SetRenderDrawBlendMode(myRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(myRenderer, 0, 0, 0, 0);
        SDL_RenderClear(myRenderer);
    }
    applyClip();
}

void SdlRenderer::beginStencilContent() {
    if (!isRecording()) {
        beginStencilContentNow();
        return;
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::StencilContent;
    // Stencil steps have no shape of their own; they are recorded to keep their place among the
    // draws they enclose.
    record(command, AffineTransform::IDENTITY, Rect());
}

void SdlRenderer::beginStencilMask() {
    if (!isRecording()) {
        beginStencilMaskNow();
        return;
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::StencilMask;
    record(command, AffineTransform::IDENTITY, Rect());
}

void SdlRenderer::endStencil(float alphaThreshold, bool inverted) {
    if (!isRecording()) {
        endStencilNow(alphaThreshold, inverted);
        return;
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::StencilEnd;
    command.alphaThreshold = alphaThreshold;
    command.inverted = inverted;
    record(command, AffineTransform::IDENTITY, Rect());
}

void SdlRenderer::beginStencilContentNow() {
    StencilLayer layer;
    // Remembered per section, so an inner section composes into the layer of the outer one and not
    // onto the screen.
    layer.previousTarget = SDL_GetRenderTarget(myRenderer);
    layer.content = makeLayer();
    myStencils.push_back(layer);
    setTarget(layer.content ? layer.content : layer.previousTarget);
}

void SdlRenderer::beginStencilMaskNow() {
    if (myStencils.empty()) {
        return;
    }
    // A reference, so that the mask is stored in the stack entry where endStencilNow looks for it.
    StencilLayer& layer = myStencils.back();
    layer.mask = makeLayer();
    setTarget(layer.mask ? layer.mask : layer.previousTarget);
}

void SdlRenderer::endStencilNow(float alphaThreshold, bool inverted) {
    if (myStencils.empty()) {
        return;
    }
    StencilLayer layer = myStencils.back();
    myStencils.pop_back();
    // Only the active clip is read back and composed. Reading pixels back is slow, and nothing
    // outside the clip could show anyway.
    PixelRect area = myClips.back();
    if (layer.content && layer.mask && area.w > 0 && area.h > 0) {
        std::vector<uint32_t> content(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
        std::vector<uint32_t> mask(content.size());
        SDL_Rect rect = toSdl(area);
        int pitch = area.w * 4;
        SDL_SetRenderTarget(myRenderer, layer.content);
        SDL_RenderReadPixels(myRenderer, &rect, SDL_PIXELFORMAT_ARGB8888, content.data(), pitch);
        SDL_SetRenderTarget(myRenderer, layer.mask);
        SDL_RenderReadPixels(myRenderer, &rect, SDL_PIXELFORMAT_ARGB8888, mask.data(), pitch);
        StencilMask::apply(content, mask, alphaThreshold, inverted);
        SDL_Texture* result = SDL_CreateTexture(myRenderer, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, area.w, area.h);
        // The target must be switched back before the result is copied, or it would land in the
        // mask layer. The result is then blended over what was drawn before the section.
        SDL_SetRenderTarget(myRenderer, layer.previousTarget);
        applyClip();
        if (result) {
            SDL_UpdateTexture(result, nullptr, content.data(), pitch);
            SDL_SetTextureBlendMode(result, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(myRenderer, result, nullptr, &rect);
            SDL_DestroyTexture(result);
        }
    } else {
        SDL_SetRenderTarget(myRenderer, layer.previousTarget);
        applyClip();
    }
    // The layers go back to the pool on either path, so later sections and frames need not create
    // new ones.
    if (layer.content) {
        myLayerPool.push_back(layer.content);
    }
    if (layer.mask) {
        myLayerPool.push_back(layer.mask);
    }
}

// Copies target pixels into a new surface that the caller must free. It covers only the part of
// the area inside the output, so it can be smaller than asked for: an area from x -5 with width 10
// gives 5 columns. The result is null when nothing is left or SDL fails.
SDL_Surface* SdlRenderer::readPixels(const PixelRect& area) {
    PixelRect clipped = intersect(area, {0, 0, getOutputWidth(), getOutputHeight()});
    if (clipped.w <= 0 || clipped.h <= 0) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, clipped.w, clipped.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return nullptr;
    }
    // SDL may still hold draws in its queue; they have to reach the target before it is read.
    SDL_RenderFlush(myRenderer);
    SDL_Rect rect = toSdl(clipped);
    if (SDL_RenderReadPixels(myRenderer, &rect, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool SdlRenderer::saveFrameToFile(const std::string& fullPath) {
    // Tested first so that a path which will be refused costs no reading of pixels.
    if (ImageFile::formatForPath(fullPath) == ImageFile::Format::Unsupported) {
        return ImageFile::save(nullptr, fullPath);  // logs the refusal
    }
    // Only the viewport is saved, without any bars around it.
    SDL_Surface* surface = readPixels(myViewport);
    bool saved = ImageFile::save(surface, fullPath);
    SDL_FreeSurface(surface);
    return saved;
}

Color4B SdlRenderer::readPixel(int x, int y) {
    SDL_Surface* surface = readPixels({x, y, 1, 1});
    if (!surface) {
        // A position outside the output reads as transparent black.
        return {0, 0, 0, 0};
    }
    uint32_t value = 0;
    SDL_memcpy(&value, surface->pixels, sizeof value);
    SDL_FreeSurface(surface);
    // The pixel is one 32-bit number with alpha in the top byte: 0xFF102030 gives red 0x10, green
    // 0x20, blue 0x30 and alpha 0xFF.
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 24)};
}

}  // namespace engine

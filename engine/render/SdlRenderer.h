#pragma once
// The renderer over SDL2. It draws into an SDL_Renderer: a window's (given by the host, not
// owned) or its own software renderer over an ARGB8888 surface (off-screen, for tests,
// screenshots and the headless host).
//
// Mapping: the viewport is a rectangle of target pixels that shows the visible design area
// (0, 0)–(visible width, visible height), y up; outside it nothing is drawn (letterbox bars
// keep the clear colour). Draws are not presented: the host presents a window after
// `endFrame()`, and reads or saves pixels between `endFrame()` and presenting.
//
// Speed: on a software target, scaled and rotated copies cost several times a 1:1 copy, so
// a texture drawn with the same pixel size and rotation in two consecutive frames is drawn
// into a cached texture once and then copied 1:1 (see TransformedTextureCache).
//
// Memory: a whole image of a larger set (ImageSets.h: more pixels than design points) drawn
// at half its pixels or less is copied to the target's renderer shrunk by a power of two
// (down to an eighth), the most that still leaves at least one pixel of the copy for every
// target pixel it covers; when it is later drawn larger the copy is made again at the size
// needed (it never shrinks again while it is kept). Parts of images (frames of a sheet,
// nine-slice borders) and images of the first set always use the whole-size copy.
//
// Partial frames: on a target that keeps its pixels between frames (a software window's
// surface; `setKeepsPixels`), a frame's draws are recorded and compared with the previous
// frame's at `endFrame` (DrawList.h), and only the areas where they differ are cleared and
// redrawn; `getChangedAreas` tells the host what to show. Other targets draw every frame
// whole, as the draws come.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class TransformedTextureCache;
struct CachedDraw;
struct CachedDrawKey;

// What the renderer did in the current (or last finished) frame.
struct RenderStats {
    int texturedDraws = 0;  // drawTexture calls that drew something
    int directCopies = 0;   // 1:1 axis-aligned copies of the source
    int cachedCopies = 0;   // 1:1 copies of a cached scaled or rotated texture
    int scaledCopies = 0;   // scaled copies done at draw time
    int rotatedCopies = 0;  // rotated (unskewed) copies done at draw time
    int geometryDraws = 0;  // skewed quads done at draw time
    int cacheBuilds = 0;    // cached textures made this frame
    int uploads = 0;        // GPU textures made from a texture's pixels this frame
};

class SdlRenderer : public Renderer {
public:
    // Draws into `renderer` (not owned; it must outlive this object).
    explicit SdlRenderer(SDL_Renderer* renderer);
    // An off-screen software renderer over its own surface of the given pixel size, with the
    // viewport covering it at one pixel per design point. nullptr if SDL fails.
    static std::unique_ptr<SdlRenderer> createOffscreen(int pixelWidth, int pixelHeight);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Shows the design area (0, 0)–`visibleDesignSize` in `pixels` of the target.
    void setViewport(const PixelRect& pixels, const Size& visibleDesignSize);
    const PixelRect& getViewport() const { return myViewport; }
    const Size& getVisibleDesignSize() const { return myVisibleSize; }
    int getOutputWidth() const;
    int getOutputHeight() const;
    bool isSoftware() const { return mySoftware; }
    // Caching of scaled and rotated draws (on by default for software targets only).
    void setTransformCacheEnabled(bool enabled);
    size_t getCachedTextureCount() const;
    // Linear sampling for scaled draws made at draw time. Always on for accelerated targets;
    // on software targets off by default (speed), on for one-off images such as screenshots.
    void setSmoothScaling(bool smooth);

    // Frames redraw only what changed (see the top of this file). Off by default.
    void setKeepsPixels(bool keeps);
    // Forgets what the target shows (exposed, resized, drawn over): the next frame is whole.
    void invalidate();
    // The target pixels the last frame changed: none when it changed nothing; the whole
    // target when pixels are not kept.
    const std::vector<PixelRect>& getChangedAreas() const { return myChanged; }

    void beginFrame(const Color4B& clearColor) override;
    void endFrame() override;
    void drawTexture(Texture2D* texture, const Rect& textureRect,
                     const AffineTransform& nodeToWorld, const Rect& quad, const Color4B& tint,
                     bool flipX, bool flipY) override;
    void drawSolidRect(const AffineTransform& nodeToWorld, const Rect& rect,
                       const Color4B& color) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;
    bool isClippedAway(const AffineTransform& nodeToWorld, const Rect& rect) const override;
    void beginStencilContent() override;
    void beginStencilMask() override;
    void endStencil(float alphaThreshold, bool inverted) override;

    // Pixels of `area` of the target as a new ARGB8888 surface (the caller frees it), or
    // nullptr. Call after `endFrame()` and before presenting.
    SDL_Surface* readPixels(const PixelRect& area);
    // Saves the viewport's pixels as PNG or JPEG by the file's extension (".png", ".jpg",
    // ".jpeg"); false (and a log line) for another extension or a failed write.
    bool saveFrameToFile(const std::string& fullPath);
    // One target pixel (slow; for tests and checks).
    Color4B readPixel(int x, int y);

    const RenderStats& getStats() const { return myStats; }
    uint64_t getFrameNumber() const { return myFrameNumber; }
    SDL_Renderer* getSdlRenderer() const { return myRenderer; }

    // Drops the copies of textures that no frame has shown for `idleSeconds` (the images of
    // a screen hidden for a while); they are made again (their pixels read from the file
    // again if need be) when next drawn. What the last frame showed is kept however long ago
    // it was drawn. Returns the number dropped.
    size_t releaseIdleTextures(double idleSeconds);
    size_t getBoundTextureCount() const { return myBoundTextures.size(); }

    // The GPU copy of `texture` for this renderer, made or refreshed on demand. An image read
    // from a file then gives up its own pixels (Texture2D::releasePixels). The copy may be
    // `shrink` times smaller across and down (ShrunkPixels.h), for a texture that is drawn
    // only that much smaller; a copy smaller than asked is made again at the size asked.
    SDL_Texture* bind(Texture2D* texture, int shrink = 1);
    // How many times smaller than `texture` this renderer's copy of it is (1 without one).
    int getCopyShrink(Texture2D* texture);
    // Called by a texture that is being destroyed.
    void textureDestroyed(Texture2D* texture, SDL_Texture* gpuTexture);

private:
    struct StencilLayer {
        SDL_Texture* previousTarget = nullptr;
        SDL_Texture* content = nullptr;
        SDL_Texture* mask = nullptr;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface);
    bool isRecording() const { return myKeepsPixels && !myReplaying; }
    void record(DrawCommand command, const AffineTransform& nodeToWorld, const Rect& quad);
    void redrawChanged();
    void replay(const DrawCommand& command, const PixelRect& area);
    void drawTextureNow(Texture2D* texture, const Rect& textureRect,
                        const AffineTransform& nodeToWorld, const Rect& quad, const Color4B& tint,
                        bool flipX, bool flipY);
    void drawSolidRectNow(const AffineTransform& nodeToWorld, const Rect& rect,
                          const Color4B& color);
    void beginStencilContentNow();
    void beginStencilMaskNow();
    void endStencilNow(float alphaThreshold, bool inverted);
    PixelRect outputRect() const;
    void markShown(Texture2D* texture);
    // A scaled, unmirrored copy of `src` onto `dst` (which may reach past the target).
    void copyScaled(SDL_Texture* gpu, const SDL_Rect& src, const SDL_Rect& dst);
    // Draws an unskewed (rotated, scaled, mirrored) quad as a rotated copy; false if skewed.
    bool copyRotated(SDL_Texture* gpu, const SDL_Rect& src, const Vec2& origin, const Vec2& across,
                     const Vec2& down);
    void drawQuad(SDL_Texture* gpu, const SDL_Rect& src, int texW, int texH, const Vec2& origin,
                  const Vec2& across, const Vec2& down, const Color4B& tint);
    bool drawCached(SDL_Texture* gpu, const SDL_Rect& src, const Vec2& origin, const Vec2& across,
                    const Vec2& down, const Color4B& tint);
    const CachedDraw* buildCached(const CachedDrawKey& key, SDL_Texture* gpu, const SDL_Rect& src,
                                  const Vec2& across, const Vec2& down);
    AffineTransform toPixels(const AffineTransform& nodeToWorld) const;
    void applyClip();
    bool clipIsEmpty() const;
    SDL_Texture* makeLayer();
    void setTarget(SDL_Texture* target);

    SDL_Renderer* myRenderer = nullptr;
    SDL_Surface* myOwnedSurface = nullptr;
    bool myOwnsRenderer = false;
    bool mySoftware = false;
    bool myCacheEnabled = false;
    bool mySmoothScaling = false;
    PixelRect myViewport;
    Size myVisibleSize;
    std::vector<PixelRect> myClips;  // intersected; the base entry is the viewport
    std::vector<StencilLayer> myStencils;
    std::vector<SDL_Texture*> myLayerPool;
    std::unordered_set<Texture2D*> myBoundTextures;
    std::unique_ptr<TransformedTextureCache> myCache;
    RenderStats myStats;
    uint64_t myFrameNumber = 0;
    bool myKeepsPixels = false;
    bool myReplaying = false;
    bool myInvalid = true;  // the target's pixels are not the last frame's
    Color4B myClearColor{0, 0, 0, 255};
    PixelRect myLastOutput;
    PixelRect myLastViewport;
    Size myLastVisibleSize;
    DrawList myDraws;
    DrawList myPreviousDraws;
    std::vector<PixelRect> myChanged;
    uint64_t myNowMs = 0;  // SDL ticks at the current frame
    std::vector<uint64_t> myFrameTextureIds;  // textures the current frame shows
    std::vector<uint64_t> myShownTextureIds;  // those of the last finished frame, sorted
};

}  // namespace engine

#pragma once
// The SDL renderer of the window, chosen as RendererChoice.h says, and how a drawn frame
// reaches the screen.
//
// Software: SDL's software renderer draws into the window's own surface, which keeps its
// pixels from one frame to the next, so the engine's renderer redraws only the parts that
// changed and only those parts are sent to the display (SDL_UpdateWindowSurfaceRects). The
// window surface is plain memory shared with the display server (SDL's framebuffer
// acceleration, which would put an OpenGL texture under it, is turned off: on a CPU
// rasteriser that texture is what costs most).
// Accelerated: SDL's default accelerated renderer with vsync; every frame is drawn whole.

#include <string>
#include <vector>

#include "host/RendererChoice.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {
struct PixelRect;
}

namespace host {

class WindowCanvas {
public:
    WindowCanvas() = default;
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    // What OpenGL on this display reports as its renderer (GL_RENDERER), "" without OpenGL.
    // Asked in a child process, before this process starts SDL's video: the OpenGL driver
    // of a CPU rasteriser maps tens of megabytes (it links a whole compiler), which then
    // never load into the game when the software renderer is chosen.
    static std::string probeGlRenderer();
    // SDL_RENDER_DRIVER, "" when unset.
    static std::string renderDriverHint();
    // Makes the renderer for `window`; `glRenderer` is the probe's answer (needed only when
    // needsGlRenderer says so). False with a one-line `error` when none can be made.
    bool create(SDL_Window* window, RendererPreference preference, const std::string& glRenderer,
                std::string& error);
    // Destroys the renderer (before its window goes).
    void destroy();
    SDL_Renderer* renderer() const { return myRenderer; }
    RendererKind kind() const { return myKind; }
    // What OpenGL reported as its renderer ("" when it was not asked).
    const std::string& glRenderer() const { return myGlRenderer; }
    // Whether the target keeps its pixels between frames (so frames may redraw in part).
    bool keepsPixels() const { return myKind == RendererKind::Software; }
    // Shows the drawn frame: on the software path only `changed` (target pixels; empty:
    // nothing to show), on the accelerated path the whole frame.
    void present(const std::vector<engine::PixelRect>& changed);

private:
    SDL_Renderer* createSoftware();
    SDL_Renderer* createAccelerated(bool overrideDriverHint);

    SDL_Window* myWindow = nullptr;
    SDL_Renderer* myRenderer = nullptr;
    RendererKind myKind = RendererKind::Accelerated;
    std::string myGlRenderer;
};

}  // namespace host

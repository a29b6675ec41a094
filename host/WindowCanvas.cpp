#include "host/WindowCanvas.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/render/SdlRenderer.h"

namespace host {

namespace {

using GetStringFunction = const GLubyte*(APIENTRY*)(GLenum);

// GL_RENDERER of the context an OpenGL SDL renderer has just made current; "" for others.
std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        SDL_strncmp(info.name, "opengl", 6) != 0) {
        return "";
    }
    auto getString = reinterpret_cast<GetStringFunction>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) {
        return "";
    }
    const GLubyte* name = getString(GL_RENDERER);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

int softwareDriverIndex() {
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr &&
            SDL_strcmp(info.name, "software") == 0) {
            return i;
        }
    }
    return -1;
}

}  // namespace

WindowCanvas::~WindowCanvas() {
    destroy();
}

void WindowCanvas::destroy() {
    if (myRenderer != nullptr) {
        SDL_DestroyRenderer(myRenderer);
        myRenderer = nullptr;
    }
}

SDL_Renderer* WindowCanvas::createSoftware() {
    // Read once, when the window's surface is first made: it must be set before.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(myWindow, softwareDriverIndex(), SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* WindowCanvas::createAccelerated(bool overrideDriverHint) {
    if (overrideDriverHint) {
        // SDL takes a driver named in SDL_RENDER_DRIVER whatever the flags ask; a name that
        // matches none lets the flags choose.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "", SDL_HINT_OVERRIDE);
    }
    return SDL_CreateRenderer(myWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

bool WindowCanvas::create(SDL_Window* window, RendererPreference preference,
                          std::string& error) {
    myWindow = window;
    const char* hint = std::getenv("SDL_RENDER_DRIVER");
    const std::string driver = hint != nullptr ? hint : "";
    SDL_Renderer* accelerated = nullptr;
    if (needsGlRenderer(preference, driver)) {
        accelerated = createAccelerated(false);
        if (accelerated != nullptr) {
            myGlRenderer = glRendererOf(accelerated);
        }
    }
    myKind = chooseRenderer(preference, driver, myGlRenderer);
    if (myKind == RendererKind::Software && accelerated != nullptr) {
        SDL_DestroyRenderer(accelerated);
        accelerated = nullptr;
    }
    if (myKind == RendererKind::Accelerated && accelerated == nullptr) {
        accelerated = createAccelerated(preference == RendererPreference::Accelerated);
    }
    myRenderer = accelerated;
    if (myRenderer == nullptr) {
        myKind = RendererKind::Software;  // no accelerated renderer on this machine
        myRenderer = createSoftware();
    }
    if (myRenderer == nullptr) {
        error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(myRenderer, &info);
    engine::Log::info("window: %s renderer (%s)%s%s", info.name,
                      myKind == RendererKind::Software ? "software" : "accelerated",
                      myGlRenderer.empty() ? "" : ", OpenGL: ", myGlRenderer.c_str());
    return true;
}

void WindowCanvas::present(const std::vector<engine::PixelRect>& changed) {
    if (myKind == RendererKind::Accelerated) {
        SDL_RenderPresent(myRenderer);
        return;
    }
    if (changed.empty()) {
        return;
    }
    // The software renderer drew into the window's surface; only the changed parts travel.
    SDL_RenderFlush(myRenderer);
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    for (const engine::PixelRect& r : changed) {
        rects.push_back({r.x, r.y, r.w, r.h});
    }
    SDL_UpdateWindowSurfaceRects(myWindow, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace host

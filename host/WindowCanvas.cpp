/*
 * Makes the renderer for a window and brings finished frames to the screen by the route that suits
 * its kind. The OpenGL name is found first, in a forked child that sends it back through a pipe,
 * and is then passed to create(), which settles the kind and falls back to software when
 * acceleration fails. The kind kept there decides how present() works for every later frame. The
 * window is only borrowed: destroy() releases the renderer and leaves the window to its owner.
 */
#include "host/WindowCanvas.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/render/SdlRenderer.h"

namespace host {

namespace {

using GetStringFunction = const GLubyte*(APIENTRY*)(GLenum);

// GL_RENDERER of a context on a hidden window of this process's (fresh) video subsystem.
std::string glRendererHere() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return "";
    }
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (probe == nullptr) {
        return "";
    }
    std::string renderer;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        // Looked up at run time, so the program needs no link to the OpenGL library itself. The
        // call needs a current context, which SDL_GL_CreateContext has just provided.
        auto getString =
            reinterpret_cast<GetStringFunction>(SDL_GL_GetProcAddress("glGetString"));
        const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
        // Copied while the context still exists, since the characters belong to the driver.
        renderer = name != nullptr ? reinterpret_cast<const char*>(name) : "";
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return renderer;
}

// When no driver has that name, -1 makes SDL_CreateRenderer take the first driver that fits the
// flags, so the software flag still decides.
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

// Longest wait for the probe's answer; a driver that hangs counts as no OpenGL.
constexpr int PROBE_TIMEOUT_MS = 5000;

}  // namespace

std::string WindowCanvas::probeGlRenderer() {
    int fds[2];
    if (pipe(fds) != 0) {
        return "";
    }
    // If fork fails, child is -1: neither branch runs, both pipe ends are closed and the answer is
    // "".
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::string renderer = glRendererHere();
        const ssize_t written = write(fds[1], renderer.data(), renderer.size());
        // _exit skips the exit handlers and the flushing of stdio buffers inherited from the
        // parent, which would otherwise run or be printed twice.
        _exit(written == static_cast<ssize_t>(renderer.size()) ? 0 : 1);
    }
    // The parent must drop its own write end, or read() would never report end of file after the
    // child exits.
    close(fds[1]);
    std::string renderer;
    if (child > 0) {
        pollfd ready{fds[0], POLLIN, 0};
        char buffer[256];
        // The answer may come in pieces, so reading goes on until read() gives 0 at end of file.
        // The time limit applies to each wait, not to the whole exchange.
        while (poll(&ready, 1, PROBE_TIMEOUT_MS) > 0) {
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            renderer.append(buffer, static_cast<size_t>(got));
        }
        kill(child, SIGKILL);  // gone already unless it hangs
        int status = 0;
        // Collects the child's exit status, so that no zombie process remains.
        waitpid(child, &status, 0);
    }
    close(fds[0]);
    return renderer;
}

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

std::string WindowCanvas::renderDriverHint() {
    const char* hint = std::getenv("SDL_RENDER_DRIVER");
    return hint != nullptr ? hint : "";
}

// Expects no live renderer on entry, as after construction or destroy(), because the null checks
// below tell from myRenderer whether one still has to be made.
bool WindowCanvas::create(SDL_Window* window, RendererPreference preference,
                          const std::string& glRenderer, std::string& error) {
    myWindow = window;
    const std::string driver = renderDriverHint();
    myGlRenderer = glRenderer;
    myKind = chooseRenderer(preference, driver, myGlRenderer);
    if (myKind == RendererKind::Accelerated) {
        // Only an explicit wish for acceleration outranks the driver named in the environment;
        // with other preferences that name stays in force.
        myRenderer = createAccelerated(preference == RendererPreference::Accelerated);
    }
    // Reached both when software was chosen from the start and when the accelerated attempt
    // failed. Correcting myKind matters, since keepsPixels() and present() go by it.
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

// SDL may queue drawing commands, so the software path flushes them before sending the surface;
// otherwise the rectangles could show pixels from before the latest drawing.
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

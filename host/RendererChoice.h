#pragma once
// Which SDL renderer the window draws with. SDL's accelerated renderer is OpenGL; where
// OpenGL itself is rasterised on the CPU (Mesa's llvmpipe, softpipe or swrast: a machine
// without a GPU, a virtual display) every full-window texture copy goes through that
// rasteriser, and SDL's own software renderer, which blits straight into the window's
// surface, costs a fraction of it. So the software renderer is used there, the accelerated
// one on a real GPU.
//
// Order of precedence: `--renderer software|accelerated`, then SDL's own SDL_RENDER_DRIVER
// ("software" is the software renderer, any other driver name an accelerated one), then what
// the OpenGL driver reports as its renderer.

#include <string>

namespace host {

// The `--renderer` option.
enum class RendererPreference {
    Auto,
    Software,
    Accelerated,
};

enum class RendererKind {
    Software,
    Accelerated,
};

// "auto", "software", "accelerated"; false for anything else.
bool parseRendererPreference(const std::string& text, RendererPreference& out);

// True for the renderer strings of OpenGL drivers that rasterise on the CPU
// (GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer").
bool isCpuRasteriser(const std::string& glRenderer);

// True when the choice needs the OpenGL renderer string (no option and no SDL_RENDER_DRIVER
// settle it), so the window asks OpenGL only then.
bool needsGlRenderer(RendererPreference preference, const std::string& sdlRenderDriver);

// The renderer for the window. `sdlRenderDriver` is SDL_RENDER_DRIVER ("" when unset);
// `glRenderer` is the OpenGL renderer string ("" when there is no OpenGL: then the
// accelerated renderer is tried, and the window falls back to software if it fails).
RendererKind chooseRenderer(RendererPreference preference, const std::string& sdlRenderDriver,
                            const std::string& glRenderer);

}  // namespace host

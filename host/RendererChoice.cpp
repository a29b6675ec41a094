/*
 * Decides between SDL's software and accelerated renderers from three plain strings, without
 * calling SDL or OpenGL itself. A caller first turns the option text into a preference, asks
 * needsGlRenderer whether the OpenGL string matters, and then passes everything to chooseRenderer.
 */
#include "host/RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace host {

namespace {

std::string lowerCase(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool parseRendererPreference(const std::string& text, RendererPreference& out) {
    if (text == "auto") {
        out = RendererPreference::Auto;
    } else if (text == "software") {
        out = RendererPreference::Software;
    } else if (text == "accelerated") {
        out = RendererPreference::Accelerated;
    } else {
        // `out` keeps its old value here. Matching is exact, so "Software" is refused.
        return false;
    }
    return true;
}

bool isCpuRasteriser(const std::string& glRenderer) {
    const std::string name = lowerCase(glRenderer);
    // Mesa names its CPU drivers in GL_RENDERER; "software rasterizer" is the classic swrast.
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(cpu) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Must stay true for exactly the inputs that reach the last line of chooseRenderer; otherwise that
// line would judge a string nobody fetched.
bool needsGlRenderer(RendererPreference preference, const std::string& sdlRenderDriver) {
    return preference == RendererPreference::Auto && sdlRenderDriver.empty();
}

RendererKind chooseRenderer(RendererPreference preference, const std::string& sdlRenderDriver,
                            const std::string& glRenderer) {
    switch (preference) {
        case RendererPreference::Software:
            return RendererKind::Software;
        case RendererPreference::Accelerated:
            return RendererKind::Accelerated;
        case RendererPreference::Auto:
            break;
    }
    if (!sdlRenderDriver.empty()) {
        return lowerCase(sdlRenderDriver) == "software" ? RendererKind::Software
                                                        : RendererKind::Accelerated;
    }
    // An empty string contains none of the CPU names, so it yields Accelerated.
    return isCpuRasteriser(glRenderer) ? RendererKind::Software : RendererKind::Accelerated;
}

}  // namespace host

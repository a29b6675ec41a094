/*
 * Draws the demo's pictures pixel by pixel. Each shape supplies a function giving the signed
 * distance from a point to its edge, positive inside, and one shared painter turns that distance
 * into rim, fill and transparency.
 */
#include "host/demo/DemoArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Texture2D.h"

namespace host {

namespace {

constexpr int RIM_PIXELS = 4;

// Matches ARGB8888, alpha in the top byte: (240, 150, 182, 255) becomes 0xFFF096B6.
Uint32 pack(const engine::Color4B& c) {
    return (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
}

// Paints every pixel by its distance inside the shape: negative outside, 0..RIM the rim.
// A one-pixel ramp at the outer edge keeps the shape smooth.
engine::Texture2D* paint(int width, int height, const engine::Color4B& fill,
                         const engine::Color4B& rim,
                         const std::function<float(float, float)>& insideDistance) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may exceed the width times four, so rows are stepped in bytes
        // before the cast.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // Sampled at the pixel's centre, hence the halves.
            const float d =
                insideDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            engine::Color4B c = d < static_cast<float>(RIM_PIXELS) ? rim : fill;
            // Alpha runs from 0 at d = -0.5 to full at d = 0.5; an edge exactly through the centre
            // gives half.
            const float coverage = std::clamp(d + 0.5f, 0.0f, 1.0f);
            c.a = static_cast<uint8_t>(std::lround(static_cast<float>(c.a) * coverage));
            row[x] = pack(c);
        }
    }
    return engine::Texture2D::createWithSurface(surface);
}

}  // namespace

engine::Texture2D* DemoArt::disc(int diameter, const engine::Color4B& fill,
                                 const engine::Color4B& rim) {
    const float r = static_cast<float>(diameter) * 0.5f;
    return paint(diameter, diameter, fill, rim,
                 [r](float x, float y) { return r - std::hypot(x - r, y - r); });
}

engine::Texture2D* DemoArt::roundedBox(int width, int height, int radius,
                                       const engine::Color4B& fill, const engine::Color4B& rim) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float r = static_cast<float>(radius);
    return paint(width, height, fill, rim, [=](float x, float y) {
        // Distance to the edge of the box shrunk by the radius, minus the radius.
        const float dx = std::max(std::abs(x - w * 0.5f) - (w * 0.5f - r), 0.0f);
        const float dy = std::max(std::abs(y - h * 0.5f) - (h * 0.5f - r), 0.0f);
        const float outside = std::hypot(dx, dy);
        if (outside > 0.0f) {
            return r - outside;
        }
        // Inside the shrunk box the nearest straight side decides.
        return std::min(w * 0.5f - std::abs(x - w * 0.5f), h * 0.5f - std::abs(y - h * 0.5f));
    });
}

}  // namespace host

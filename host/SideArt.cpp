#include "host/SideArt.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace host {

namespace {

// Longest side of the shrunk copy: few enough pixels that stretching them blurs the scene
// into its colours, enough that the sides still show where it is light and dark.
constexpr int SMALL_SIDE = 40;
// Samples per shrunk pixel along each axis.
constexpr int SAMPLES = 4;
constexpr int BLUR_PASSES = 2;
// How much of the scene's brightness the sides keep: they must read as "beside the game".
constexpr float DIM = 0.62f;
// Longest side of the art as kept: it is a blur of a few dozen pixels, so a copy this size
// stretched onto the sides looks the same as one of the screen's size, which at 3840x2160
// would hold 33 MB (and as much again while it is made).
constexpr int KEPT_LONGEST = 640;

int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

using Pixel = std::array<float, 3>;

uint32_t pixelAt(const SDL_Surface* surface, int x, int y) {
    x = std::clamp(x, 0, surface->w - 1);
    y = std::clamp(y, 0, surface->h - 1);
    uint32_t value = 0;
    SDL_memcpy(&value, static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4,
               sizeof value);
    return value;
}

// One 3 × 3 box blur pass, the edges repeated.
void blur(std::vector<Pixel>& image, int w, int h) {
    std::vector<Pixel> out(image.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Pixel sum{0.0f, 0.0f, 0.0f};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Pixel& p = image[static_cast<size_t>(std::clamp(y + dy, 0, h - 1) * w +
                                                               std::clamp(x + dx, 0, w - 1))];
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += p[c];
                    }
                }
            }
            for (int c = 0; c < 3; ++c) {
                out[static_cast<size_t>(y * w + x)][c] = sum[c] / 9.0f;
            }
        }
    }
    image.swap(out);
}

}  // namespace

SideArt::~SideArt() {
    clear();
}

void SideArt::clear() {
    if (myTexture != nullptr) {
        SDL_DestroyTexture(myTexture);
        myTexture = nullptr;
    }
    myWidth = 0;
    myHeight = 0;
    myStep = 1;
}

bool SideArt::isNeeded(const engine::SdlRenderer& renderer) {
    const engine::PixelRect& v = renderer.getViewport();
    return v.w > 0 && v.h > 0 &&
           (v.x > 0 || v.y > 0 || v.x + v.w < renderer.getOutputWidth() ||
            v.y + v.h < renderer.getOutputHeight());
}

SDL_Surface* SideArt::backdrop(SDL_Surface* scene, const engine::PixelRect& viewport, int width,
                               int height) {
    if (scene == nullptr || scene->w <= 0 || scene->h <= 0 || width <= 0 || height <= 0) {
        return nullptr;
    }
    const int longest = std::max(width, height);
    const int sw = std::max(1, SMALL_SIDE * width / longest);
    const int sh = std::max(1, SMALL_SIDE * height / longest);
    // Target pixels per scene pixel when the scene covers the whole target, both centred on
    // the viewport's centre.
    const float cover = std::max(static_cast<float>(width) / static_cast<float>(scene->w),
                                 static_cast<float>(height) / static_cast<float>(scene->h));
    const float centreX = static_cast<float>(viewport.x) + static_cast<float>(viewport.w) * 0.5f;
    const float centreY = static_cast<float>(viewport.y) + static_cast<float>(viewport.h) * 0.5f;
    std::vector<Pixel> small(static_cast<size_t>(sw * sh));
    for (int j = 0; j < sh; ++j) {
        for (int i = 0; i < sw; ++i) {
            Pixel sum{0.0f, 0.0f, 0.0f};
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    const float tx = (static_cast<float>(i) + (static_cast<float>(sx) + 0.5f) /
                                                                  SAMPLES) *
                                     static_cast<float>(width) / static_cast<float>(sw);
                    const float ty = (static_cast<float>(j) + (static_cast<float>(sy) + 0.5f) /
                                                                  SAMPLES) *
                                     static_cast<float>(height) / static_cast<float>(sh);
                    const int px = static_cast<int>(std::floor(
                        static_cast<float>(scene->w) * 0.5f + (tx - centreX) / cover));
                    const int py = static_cast<int>(std::floor(
                        static_cast<float>(scene->h) * 0.5f + (ty - centreY) / cover));
                    const uint32_t v = pixelAt(scene, px, py);
                    sum[0] += static_cast<float>((v >> 16) & 0xffu);
                    sum[1] += static_cast<float>((v >> 8) & 0xffu);
                    sum[2] += static_cast<float>(v & 0xffu);
                }
            }
            for (int c = 0; c < 3; ++c) {
                small[static_cast<size_t>(j * sw + i)][c] = sum[c] / (SAMPLES * SAMPLES);
            }
        }
    }
    for (int pass = 0; pass < BLUR_PASSES; ++pass) {
        blur(small, sw, sh);
    }
    SDL_Surface* tiny = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (tiny == nullptr || out == nullptr) {
        SDL_FreeSurface(tiny);
        SDL_FreeSurface(out);
        return nullptr;
    }
    for (int j = 0; j < sh; ++j) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(tiny->pixels) +
                                                j * tiny->pitch);
        for (int i = 0; i < sw; ++i) {
            const Pixel& p = small[static_cast<size_t>(j * sw + i)];
            auto channel = [&](int c) {
                return static_cast<uint32_t>(std::lround(std::clamp(p[c] * DIM, 0.0f, 255.0f)));
            };
            row[i] = 0xff000000u | (channel(0) << 16) | (channel(1) << 8) | channel(2);
        }
    }
    if (SDL_SoftStretchLinear(tiny, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(tiny);
        SDL_FreeSurface(out);
        return nullptr;
    }
    SDL_FreeSurface(tiny);
    return out;
}

void SideArt::capture(engine::SdlRenderer& renderer) {
    if (!isNeeded(renderer)) {
        clear();
        return;
    }
    const int width = renderer.getOutputWidth();
    const int height = renderer.getOutputHeight();
    // The art covers the target at one art pixel per `step` target pixels.
    const int step = std::max(1, ceilDiv(std::max(width, height), KEPT_LONGEST));
    const engine::PixelRect& v = renderer.getViewport();
    const engine::PixelRect viewport{v.x / step, v.y / step, ceilDiv(v.w, step), ceilDiv(v.h, step)};
    SDL_Surface* scene = renderer.readPixels(v);
    SDL_Surface* art = backdrop(scene, viewport, ceilDiv(width, step), ceilDiv(height, step));
    SDL_FreeSurface(scene);
    if (art == nullptr) {
        return;  // the sides keep their last art (or the clear colour)
    }
    clear();
    myTexture = SDL_CreateTextureFromSurface(renderer.getSdlRenderer(), art);
    SDL_FreeSurface(art);
    if (myTexture != nullptr) {
        SDL_SetTextureScaleMode(myTexture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(myTexture, SDL_BLENDMODE_NONE);
        myWidth = width;
        myHeight = height;
        myStep = step;
    }
}

void SideArt::draw(engine::SdlRenderer& renderer) const {
    const int width = renderer.getOutputWidth();
    const int height = renderer.getOutputHeight();
    if (myTexture == nullptr || width != myWidth || height != myHeight) {
        return;
    }
    const engine::PixelRect& v = renderer.getViewport();
    // The four bands around the viewport (most are empty: a landscape screen has two).
    const SDL_Rect bands[] = {
        {0, 0, width, std::max(0, v.y)},
        {0, v.y + v.h, width, std::max(0, height - v.y - v.h)},
        {0, v.y, std::max(0, v.x), v.h},
        {v.x + v.w, v.y, std::max(0, width - v.x - v.w), v.h},
    };
    SDL_Renderer* sdl = renderer.getSdlRenderer();
    for (const SDL_Rect& band : bands) {
        if (band.w <= 0 || band.h <= 0) {
            continue;
        }
        // The art pixels under the band, stretched back to where they lie on the target and
        // cut to the band, so that the sides line up with one another.
        const int x0 = band.x / myStep;
        const int y0 = band.y / myStep;
        const SDL_Rect source{x0, y0, ceilDiv(band.x + band.w, myStep) - x0,
                              ceilDiv(band.y + band.h, myStep) - y0};
        const SDL_Rect stretched{source.x * myStep, source.y * myStep, source.w * myStep,
                                 source.h * myStep};
        SDL_RenderSetClipRect(sdl, &band);
        SDL_RenderCopy(sdl, myTexture, &source, &stretched);
    }
    SDL_RenderSetClipRect(sdl, nullptr);
}

}  // namespace host

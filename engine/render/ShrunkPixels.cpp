/*
 * Averages an image down in bands: `factor` source rows at a time are summed into one accumulator
 * per output column, then divided out into one output row. The surface size and the accumulator
 * count both come from `shrunkSide`, so every source pixel's block has a place.
 */
#include "engine/render/ShrunkPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

int shrunkSide(int pixels, int factor) {
    factor = std::max(1, factor);
    // Rounds up so leftover pixels get a block: 10 by 4 gives 13 / 4 = 3, the last block covering
    // 2.
    return (pixels + factor - 1) / factor;
}

SDL_Surface* shrinkPixels(const SDL_Surface* source, int factor) {
    factor = std::max(1, factor);
    const int w = shrunkSide(source->w, factor);
    const int h = shrunkSide(source->h, factor);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) {
        return nullptr;
    }
    // Sums of one row of blocks: alpha-weighted colour, alpha, pixel count.
    struct Sum {
        uint64_t r = 0, g = 0, b = 0, a = 0, n = 0;
    };
    std::vector<Sum> sums(static_cast<size_t>(w));
    for (int by = 0; by < h; ++by) {
        std::fill(sums.begin(), sums.end(), Sum{});
        const int y1 = std::min(source->h, (by + 1) * factor);
        for (int y = by * factor; y < y1; ++y) {
            const auto* row = static_cast<const uint8_t*>(source->pixels) + y * source->pitch;
            for (int x = 0; x < source->w; ++x) {
                uint32_t p = 0;
                std::memcpy(&p, row + x * 4, sizeof p);
                const uint32_t a = p >> 24;
                Sum& s = sums[static_cast<size_t>(x / factor)];
                s.r += ((p >> 16) & 0xffu) * a;
                s.g += ((p >> 8) & 0xffu) * a;
                s.b += (p & 0xffu) * a;
                s.a += a;
                ++s.n;
            }
        }
        auto* outRow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                                   by * out->pitch);
        for (int bx = 0; bx < w; ++bx) {
            const Sum& s = sums[static_cast<size_t>(bx)];
            const auto half = [](uint64_t d) { return d / 2; };
            // `n` counts the pixels really summed, so partial edge blocks are not dimmed; adding
            // half the divisor rounds to nearest.
            const uint64_t a = (s.a + half(s.n)) / s.n;
            uint64_t r = 0, g = 0, b = 0;
            // A wholly transparent block would divide by zero, so it stays 0. One opaque red pixel
            // among four gives alpha 257 / 4 = 64 but red still 255.
            if (s.a > 0) {
                r = (s.r + half(s.a)) / s.a;
                g = (s.g + half(s.a)) / s.a;
                b = (s.b + half(s.a)) / s.a;
            }
            outRow[bx] = static_cast<uint32_t>(a << 24 | r << 16 | g << 8 | b);
        }
    }
    return out;
}

}  // namespace engine

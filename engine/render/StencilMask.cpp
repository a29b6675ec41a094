/*
 * Cuts drawn content to the shape of a mask in one pass over the pixels, and in the same pass
 * divides the colours of the kept pixels by their alpha. It works in place and keeps no state.
 */
#include "engine/render/StencilMask.h"

#include <algorithm>

namespace engine {

void StencilMask::apply(std::vector<uint32_t>& content, const std::vector<uint32_t>& mask,
                        float alphaThreshold, bool inverted) {
    // Truncated, then compared with "greater than": 0.5 gives 127, so a mask alpha of 128 passes
    // and 127 does not.
    uint32_t threshold = alphaThreshold >= 1.0f
                             ? 0u
                             : static_cast<uint32_t>(std::max(0.0f, alphaThreshold) * 255.0f);
    size_t count = std::min(content.size(), mask.size());
    for (size_t i = 0; i < count; ++i) {
        bool inside = (mask[i] >> 24) > threshold;
        uint32_t pixel = content[i];
        uint32_t alpha = pixel >> 24;
        if (inside == inverted || alpha == 0) {
            content[i] = 0;
        } else if (alpha < 255) {
            // Undoes the multiplication by alpha, rounding to nearest: c = 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. The cap at 255 keeps a colour larger than its alpha from
            // spilling into the neighbouring channel.
            auto channel = [&](int shift) {
                uint32_t c = (pixel >> shift) & 0xffu;
                return std::min(255u, (c * 255u + alpha / 2) / alpha) << shift;
            };
            content[i] = (alpha << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    // Content beyond the end of the mask is cleared, whether or not the mask is inverted.
    for (size_t i = count; i < content.size(); ++i) {
        content[i] = 0;
    }
}

}  // namespace engine

#pragma once
// The pixel step of stencil clipping: keeps the content pixels that the stencil allows.

#include <cstdint>
#include <vector>

namespace engine {

class StencilMask {
public:
    // `content` and `mask` are ARGB8888 pixels of the same area. `content` was drawn onto
    // transparent black, so its colours are multiplied by their alpha; the kept pixels are
    // turned back into plain colour + alpha (ready for an ordinary blend), the others become
    // transparent. A mask pixel passes when its alpha exceeds `alphaThreshold` × 255, or,
    // with a threshold of 1 or more, when it is above 0; `inverted` keeps the others.
    static void apply(std::vector<uint32_t>& content, const std::vector<uint32_t>& mask,
                      float alphaThreshold, bool inverted);
};

}  // namespace engine

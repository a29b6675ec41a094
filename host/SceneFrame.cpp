#include "host/SceneFrame.h"

#include <algorithm>

namespace host {

namespace {

// Width over height of the shapes the layouts were made for.
constexpr float TALL_PHONE = 640.0f / 1136.0f;
constexpr float SHORT_PHONE = 640.0f / 960.0f;
constexpr float SIDEWAYS_TABLET = 4.0f / 3.0f;

}  // namespace

engine::Size SceneFrame::fit(int screenWidth, int screenHeight, bool tablet) {
    const float w = static_cast<float>(std::max(1, screenWidth));
    const float h = static_cast<float>(std::max(1, screenHeight));
    float widest = SIDEWAYS_TABLET;
    if (!tablet) {
        widest = w > h ? TALL_PHONE : SHORT_PHONE;
    }
    return w / h > widest ? engine::Size(h * widest, h) : engine::Size(w, h);
}

}  // namespace host

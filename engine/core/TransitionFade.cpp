/*
 * Draws one of two scenes under a black cover whose opacity follows the elapsed time. The halfway
 * point swaps the scenes, just when the cover is fully opaque, so the cut is hidden. Time only
 * moves when the director advances it; drawing merely reads it.
 */
#include "engine/core/TransitionFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    if (!scene)
        return nullptr;
    auto* transition = new TransitionFade(std::max(0.0f, duration), scene);
    if (!transition->init()) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

uint8_t TransitionFade::getCoverOpacity() const {
    // Without this, a zero duration would divide by zero below.
    if (myDuration <= 0.0f)
        return 0;
    float half = myDuration * 0.5f;
    // Over 2 seconds, 0.5 and 1.5 both give 0.5, which rounds to 128.
    float cover = myElapsed < half ? myElapsed / half : 1.0f - (myElapsed - half) / half;
    // The clamp matters when the last frame overshoots the duration.
    return static_cast<uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255.0f));
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    Scene* shown = myElapsed < myDuration * 0.5f ? myOutScene.get() : myInScene.get();
    if (shown)
        shown->visit(renderer, parentToWorld);
    const Size& visible = Director::getInstance().getVisibleSize();
    renderer.drawSolidRect(parentToWorld, Rect(Vec2::ZERO, visible),
                           Color4B(0, 0, 0, getCoverOpacity()));
}

void TransitionFade::describe(NodeDescription& out) const {
    Scene::describe(out);
    out.kind = "TransitionFade";
}

}  // namespace engine

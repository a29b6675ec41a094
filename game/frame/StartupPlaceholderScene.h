#pragma once
// What the splash moves on to when no main scene can be made (MainSceneHooks gives none, as
// in the frame's tests, or the main scene fails to build): the shop background with the
// game's title, the back key's exit question and the banner rotation, so a run still shows
// that the game has started and can be left.

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

class StartupPlaceholderScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static StartupPlaceholderScene* create();
    bool init() override;
    void onEnter() override;
    // Drives the advertisement manager as the main scene does.
    void update(float dt) override;

protected:
    StartupPlaceholderScene() = default;
};

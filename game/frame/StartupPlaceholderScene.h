#pragma once
// Placeholder for the main scene while the game has none: the shop background with the
// game's title, the back key's exit question and the banner rotation, so a run shows that the
// game has started.
// It goes once the main scene registers itself in MainSceneHooks.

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

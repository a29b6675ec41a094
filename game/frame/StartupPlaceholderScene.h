#pragma once
// Placeholder for the main scene while the game has none: the shop background with the
// game's title, and the back key's exit question, so a run shows that the game has started.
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

protected:
    StartupPlaceholderScene() = default;
};

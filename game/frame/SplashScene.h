#pragma once
// The first scene: "splash.png" centred for three seconds, then a 0.3 s fade to the main
// scene (or, while the game has no main scene, to the start-up placeholder).

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

class SplashScene : public engine::Layer {
public:
    static constexpr float SHOW_SECONDS = 3.0f;
    static constexpr float FADE_SECONDS = 0.3f;

    // A scene holding one splash layer (autoreleased).
    static engine::Scene* scene();
    static SplashScene* create();
    bool init() override;

    void gotoMain();

protected:
    SplashScene() = default;
};

#pragma once
// The first scene: "splash.png" centred for three seconds, then a 0.3 s fade to the main
// scene (or, while the game has no main scene, to the start-up placeholder). On the first
// start of a device in a language the game was not first written for, the language choice
// comes between the two: the main scene is made once a language is chosen.

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

class LanguageChoicePanel;

class SplashScene : public engine::Layer {
public:
    static constexpr float SHOW_SECONDS = 3.0f;
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr const char* SPLASH_IMAGE = "splash.png";

    // A scene holding one splash layer (autoreleased).
    static engine::Scene* scene();
    static SplashScene* create();
    bool init() override;
    // The splash shows once a run: its image leaves the cache with it.
    void onExit() override;

    // The language choice when it is needed, else straight to the main scene.
    void afterSplash();
    void gotoMain();
    // The language choice while it is shown (nullptr otherwise).
    LanguageChoicePanel* getLanguageChoice() const { return myLanguageChoice; }

protected:
    SplashScene() = default;

private:
    static constexpr int LANGUAGE_CHOICE_Z = 10;
    LanguageChoicePanel* myLanguageChoice = nullptr;
};

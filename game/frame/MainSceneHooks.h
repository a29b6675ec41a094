#pragma once
// What the application frame asks of the main scene: building it, saving on the background
// event, settling the sweets sold while away and the return flag on the foreground event.
// The frame reaches the main scene only through these, so it builds and is tested without it.
//
// `get()` starts filled with the main scene's operations (MainSceneHooks.cpp; each one does
// nothing while no main scene exists). A caller may replace or empty any of them, as the
// frame's own tests do: an empty `createScene`, or one returning nullptr, makes the splash
// move on to the start-up placeholder scene; an empty lifecycle hook is skipped.

#include <functional>

namespace engine {
class Scene;
}

struct MainSceneHooks {
    std::function<engine::Scene*()> createScene;  // an autoreleased scene
    std::function<void()> saveGame;
    std::function<void()> checkSellBackFromBackground;
    std::function<void()> setReturnFlag;

    static MainSceneHooks& get();
};

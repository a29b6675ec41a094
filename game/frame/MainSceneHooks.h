#pragma once
// What the application frame asks of the main scene: building it, saving on the background
// event, settling the sweets sold while away and the return flag on the foreground event.
// The main scene registers these when it is built into the game; until then the splash moves
// on to the start-up placeholder scene and the lifecycle events skip the main scene's part.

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

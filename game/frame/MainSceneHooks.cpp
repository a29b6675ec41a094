#include "frame/MainSceneHooks.h"

#include "shop/GameScene.h"

namespace {

// The main scene, reached only while it exists (it lives from the end of the splash on).
MainSceneHooks gameSceneHooks() {
    MainSceneHooks hooks;
    hooks.createScene = [] { return GameScene::scene(); };
    hooks.saveGame = [] {
        if (GameScene* scene = GameScene::getInstance()) {
            scene->didEnterBackground();
        }
    };
    hooks.checkSellBackFromBackground = [] {
        if (GameScene* scene = GameScene::getInstance()) {
            scene->checksellbackfrombackground();
        }
    };
    hooks.setReturnFlag = [] {
        if (GameScene* scene = GameScene::getInstance()) {
            scene->setReturnFlag();
        }
    };
    return hooks;
}

}  // namespace

MainSceneHooks& MainSceneHooks::get() {
    static MainSceneHooks hooks = gameSceneHooks();
    return hooks;
}

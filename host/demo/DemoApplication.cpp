/*
 * Sets the design resolution and starts the demo scene, then stops and restarts the director's
 * animation around the background.
 */
#include "host/demo/DemoApplication.h"

#include "engine/core/Director.h"
#include "host/demo/DemoScene.h"

namespace host {

bool DemoApplication::didFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    // Must come before the scene is created, because its init lays everything out from the visible
    // size.
    director.setDesignResolutionSize(
        640.0f, 960.0f,
        myTablet ? engine::ResolutionPolicy::FIXED_HEIGHT : engine::ResolutionPolicy::FIXED_WIDTH);
    DemoScene* scene = DemoScene::create();
    if (scene == nullptr) {
        return false;
    }
    director.runWithScene(scene);
    return true;
}

void DemoApplication::didEnterBackground() {
    engine::Director::getInstance().stopAnimation();
}

void DemoApplication::willEnterForeground() {
    engine::Director::getInstance().startAnimation();
}

}  // namespace host

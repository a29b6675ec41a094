#pragma once
// Drawing the running scene off-screen, as the window draws it: one renderer the size of
// the screen, attached to the director only while a frame is drawn.
#include <memory>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"

inline std::unique_ptr<engine::SdlRenderer> makeOffscreenRenderer(int width, int height) {
    auto renderer = engine::SdlRenderer::createOffscreen(width, height);
    renderer->setViewport({0, 0, width, height},
                          engine::Director::getInstance().getVisibleSize());
    return renderer;
}

// Draws the running scene as it stands (no tick).
inline void drawRunningScene(engine::SdlRenderer& renderer) {
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(&renderer);
    renderer.beginFrame(engine::Color4B(0, 0, 0, 255));
    director.drawScene();
    renderer.endFrame();
    director.setRenderer(nullptr);
}

#pragma once
// The ending's pictures on the office: the dim layer over the whole screen and the panel with
// its text and OK button, hidden until `play()`. Both lie on one modal layer, so while they
// show nothing of the office beneath reacts. It only builds and animates; the office keeps the
// ending's state and handles a tap through the callback it passes in.

#include <functional>

#include "engine/core/Node.h"

namespace engine {
class Layer;
class MenuItemImage;
class Sprite;
}  // namespace engine

class OfficeEnding {
public:
    static constexpr int DIM_Z = 1200;  // the layer's, on the office
    static constexpr int PANEL_Z = 50;  // on the layer: 1250 on the office
    static constexpr float ENABLE_AFTER = 3.6f;  // seconds until the panel and OK react
    static constexpr float MUSIC_AFTER = 12.0f;  // seconds until the music comes back

    // Adds the hidden dim layer and panel to `office`; `onTap` hears the panel and its OK.
    static OfficeEnding addTo(engine::Node* office, const std::function<void(engine::Ref*)>& onTap);

    // Shows both and starts their animation (dim fade, panel slide, text and OK fade-ins).
    void play();
    // The panel and its OK react from now on.
    void enable();
    void hide();

    engine::Layer* myLayer = nullptr;
    engine::Sprite* myDim = nullptr;
    engine::MenuItemImage* myPanel = nullptr;
    engine::Sprite* myText = nullptr;
    engine::MenuItemImage* myOkButton = nullptr;
};

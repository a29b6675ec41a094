#pragma once
// The host's demo scene (--demo): proves that the window, the off-screen shots, touches and
// actions work without the game. A pastel shop front with a turning sweet, sprites made from
// generated images, a wrapped Japanese label and a button that counts its taps.

#include <string>

#include "engine/core/Scene.h"

namespace host {

class DemoScene : public engine::Scene {
public:
    static DemoScene* create();
    bool init() override;

    int getTapCount() const { return myTapCount; }

    // Tags of the nodes that tests and scripts look for.
    static constexpr int TAG_SWEET = 10;
    static constexpr int TAG_BUTTON = 20;
    static constexpr int TAG_COUNTER = 30;

private:
    DemoScene() = default;
    void buttonCallback();

    int myTapCount = 0;
};

}  // namespace host

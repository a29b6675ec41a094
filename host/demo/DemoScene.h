#pragma once
// The host's demo scene (--demo): proves that the window, off-screen shots, touches, labels
// and actions work without the game. A pastel shop front with sprites drawn in code, a
// turning cake (an action that runs forever), a wrapped Japanese label, a button that counts
// its taps and a disabled button.

#include "engine/core/Scene.h"

namespace engine {
class Label;
class MenuItem;
}  // namespace engine

namespace host {

class DemoScene : public engine::Scene {
public:
    static DemoScene* create();
    bool init() override;

    int getTapCount() const { return myTapCount; }

    // Tags of the nodes that tests and scripts look for.
    static constexpr int TAG_CAKE = 10;
    static constexpr int TAG_BUTTON = 20;
    static constexpr int TAG_COUNTER = 30;
    static constexpr int TAG_CLOSED_BUTTON = 40;
    static constexpr int TAG_WELCOME = 50;

private:
    DemoScene() = default;
    void addHeader(const engine::Size& visible);
    void addSweets(const engine::Size& visible);
    void addWelcome(const engine::Size& visible);
    void addButtons(const engine::Size& visible);
    void buttonCallback();

    int myTapCount = 0;
    engine::Label* myCounter = nullptr;  // a child; lives as long as the scene
    engine::MenuItem* myButton = nullptr;
};

}  // namespace host

#pragma once
// The main scene's footer: its image and the five buttons (sweets, recipe, foodstuff, town,
// office), each tagged with the screen number it opens and reporting that number.

#include <functional>

#include "engine/core/EventListenerKeyboard.h"

namespace engine {
class Menu;
class Node;
class Sprite;
}  // namespace engine

class MainFooter {
public:
    static constexpr float Y = 160.0f;
    // The top of the footer image (150 high) with its lace: panels above the footer end here.
    static constexpr float TOP = Y + 75.0f + 5.0f;
    // The bottom edge of the footer image: what ends above it is hidden under the footer.
    static constexpr float BOTTOM = Y - 75.0f;

    // Adds the footer image and its button menu to `parent` at their z-orders; returns the
    // footer image. `onPress` gets the pressed button's screen number.
    static engine::Sprite* addTo(engine::Node* parent, const std::function<void(int)>& onPress);
    // The screen number of the button that the digit key 1 to 5 stands for (left to right);
    // -1 for any other key.
    static int numberOfDigitKey(engine::KeyCode key);
};

#pragma once
// The main scene's footer: its image and one button for each screen the screen table gives
// one (sweets, recipe, foodstuff, town, office in the game's table), each reporting the
// screen number it opens.

#include <functional>
#include <vector>

#include "engine/core/EventListenerKeyboard.h"

namespace engine {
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

    struct Button {
        const char* image;  // before the language's suffix
        float x;            // from the centre
        int number;         // the screen it opens
    };

    // Adds the footer image and a menu of `buttons` (tagged with their numbers, in the order
    // given) to `parent` at their z-orders; returns the footer image. `onPress` gets the
    // pressed button's screen number.
    static engine::Sprite* addTo(engine::Node* parent, const std::vector<Button>& buttons,
                                 const std::function<void(int)>& onPress);
    // The screen number of the button that the digit key 1 to 5 stands for (the first
    // button, the second, ...); -1 for any other key, or a digit past the last button.
    static int numberOfDigitKey(engine::KeyCode key, const std::vector<Button>& buttons);
};

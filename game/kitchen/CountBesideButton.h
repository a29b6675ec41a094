#pragma once
// A count at a panel's lower right on the line of the close button centred below it ("Recipes
// known", "Sweets made"). Words longer than the room right of the button are drawn smaller, so
// that they never run into the button's own words.

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace CountBesideButton {

// Room kept clear between the button and the count, in points.
constexpr float GAP = 8.0f;

// Shows `text` in `label`, which stands anchored at its right end to the right of `button`;
// scaled to fit between the button (plus GAP) and its own right end, never enlarged.
void setText(engine::Label* label, const std::string& text, const engine::Node* button);

}  // namespace CountBesideButton

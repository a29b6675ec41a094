#pragma once
// The buy-tap rule of the town stores' lists. A store's buttons sit in a menu placed at
// (0, content height - view height) inside its scroll view, and a menu does not clip: a
// button scrolled out of sight still answers a touch. So a store counts a tap only when the
// button's centre lies inside the visible window: with ty = view height - content height -
// content offset y, when ty <= the button's y in the menu < ty + view height.

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

class StoreListWindow {
public:
    static bool contains(const engine::ScrollView& view, float viewHeight,
                         const engine::Node& button);
};

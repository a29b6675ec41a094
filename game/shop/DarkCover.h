#pragma once
// The dark cover under the opening, the tutorial pages and the rating dialog: an image button
// of "10_Opening/black.png" stretched over the whole visible area, in a menu of its own, so
// that a touch anywhere on it is its own (a menu claims and swallows the touches on its
// items) and nothing drawn beneath reacts.

#include <cstdint>

#include "engine/core/MenuItem.h"

namespace engine {
class MenuItemImage;
class Node;
}  // namespace engine

class DarkCover {
public:
    static constexpr const char* IMAGE = "10_Opening/black.png";

    // Adds the cover's menu to `parent` at `zOrder`; `onTap` runs for a tap on it (may be
    // empty: the cover then only keeps touches from what lies beneath).
    static engine::MenuItemImage* addTo(engine::Node* parent, int zOrder, uint8_t opacity,
                                        const engine::MenuItem::Callback& onTap);
};

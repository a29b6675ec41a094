#pragma once
// The farm's promotion of the maker's other game: a button in the farm's corner that pops in
// once more than a day (calendar seconds, 64-bit) has passed since the player last dismissed
// it, and pops out when dismissed. Closing it brings it back a day later; tapping it opens
// the other game's store page and it never returns (the dismissal time becomes the largest
// 64-bit value). The dismissal time lives in the Game singleton (KEY_FDN_LASTTIME).

#include "engine/core/MenuItem.h"

namespace engine {
class Menu;
class MenuItemImage;
}  // namespace engine

class FarmPromotion {
public:
    static constexpr long long SHOW_AFTER_SECONDS = 86400;

    // Builds the button (scaled to 0, invisible) into the farm's button menu; the two
    // actions are the farm's, which forward here.
    engine::MenuItemImage* build(engine::Menu* menu, engine::MenuItem::Callback openAction,
                                 engine::MenuItem::Callback closeAction);

    // Shows or hides by the time since the last dismissal; repeated calls while the button
    // animates do nothing.
    void process();
    void showAds();
    void hideAds();
    // The button's tap: the store page, and never again.
    void open();
    // Its close button: again after a day.
    void close();

    engine::MenuItemImage* getButton() const { return myButton; }

private:
    // A child of the farm's menu (retained through it).
    engine::MenuItemImage* myButton = nullptr;
};

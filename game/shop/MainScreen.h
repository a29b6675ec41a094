#pragma once
// One entry of the main scene's screen table (shop/ScreenTable): a showMenu number and
// everything the scene does with it. Most numbers own a screen: its class and how to make
// it, when, where it sits, its music, how the per-frame update drives it, how showMenu
// shows it and whether the footer has a button for it. A few numbers share another number's
// screen and only say how showMenu treats them.
//
// Entries are written with the builders below, as constant data:
//     MainScreen::of<ShopMenu>(MENU_SHOP, zOrder).madeAtStart().footerButton(image, x)

#include <typeinfo>

#include "shop/ScreenNumbers.h"

class MainMenu;
struct ScreenContext;

// How showMenu brings up the screen of a number.
enum class Showing {
    Switch,   // hides every other screen, plays its music, shows it; it becomes current
    Over,     // shown over the current screen, which stays shown beneath; no music change
    InPlace,  // shows nothing: only its hook runs, on its screen as it stands
};

struct MainScreen {
    // Run on the entry's screen once showMenu has shown it (Switch, Over); for InPlace, it is
    // all that showMenu does.
    using Hook = void (*)(MainMenu& screen);

    int number = -1;  // the showMenu number
    // The screen's class and its factory (a new autoreleased screen, still hidden, or
    // nullptr when it cannot be built); none on a number that shares another's screen.
    const std::type_info* type = nullptr;
    MainMenu* (*create)(ScreenContext& context) = nullptr;
    int sharedWith = -1;  // the number whose screen this number shows; -1: its own
    bool createdAtStart = false;  // made when the game loads; otherwise on first use
    int zOrder = 0;               // among the scene's children
    // Background music while it is shown; a change restarts the music.
    const char* music = ScreenNumbers::MAIN_MUSIC;
    // Its update runs while a tutorial shows. These run first each frame; the rest only
    // when no tutorial shows.
    bool updatesDuringTutorial = false;
    int updateOrder = 0;  // lower runs earlier within its group
    Showing showing = Showing::Switch;
    int recordedAs = -1;  // what getCurrentMenu() answers once it is shown; -1: its number
    Hook hook = nullptr;
    // Its footer button's image (nullptr: none) and x from the screen's centre. The buttons,
    // and the digit keys 1, 2, ... that press them, run from left to right.
    const char* footerImage = nullptr;
    float footerX = 0.0f;

    // A number with a screen of its own: made on first use, under the main music, updated
    // only when no tutorial shows, switched to, no footer button.
    template <class Screen>
    static constexpr MainScreen of(int number, int zOrder) {
        MainScreen entry;
        entry.number = number;
        entry.type = &typeid(Screen);
        entry.create = &make<Screen>;
        entry.zOrder = zOrder;
        return entry;
    }
    // A number that shows the screen of `screenNumber` (switched to, unless changed below).
    static constexpr MainScreen sharing(int number, int screenNumber) {
        MainScreen entry;
        entry.number = number;
        entry.sharedWith = screenNumber;
        return entry;
    }

    constexpr MainScreen madeAtStart() const {
        MainScreen entry = *this;
        entry.createdAtStart = true;
        return entry;
    }
    constexpr MainScreen playing(const char* tune) const {
        MainScreen entry = *this;
        entry.music = tune;
        return entry;
    }
    // Its update runs also while a tutorial shows.
    constexpr MainScreen updatedDuringTutorial() const {
        MainScreen entry = *this;
        entry.updatesDuringTutorial = true;
        return entry;
    }
    constexpr MainScreen updatedAt(int order) const {
        MainScreen entry = *this;
        entry.updateOrder = order;
        return entry;
    }
    // Switched to; then `after` runs on it.
    constexpr MainScreen afterShowing(Hook after) const {
        MainScreen entry = *this;
        entry.hook = after;
        return entry;
    }
    // Shown over the current screen, then `after` runs on it; `current` is recorded.
    constexpr MainScreen shownOver(int current, Hook after) const {
        return shown(Showing::Over, current, after);
    }
    // No screen changes: `action` runs on its screen; `current` is recorded.
    constexpr MainScreen inPlace(int current, Hook action) const {
        return shown(Showing::InPlace, current, action);
    }
    constexpr MainScreen footerButton(const char* image, float x) const {
        MainScreen entry = *this;
        entry.footerImage = image;
        entry.footerX = x;
        return entry;
    }

    constexpr bool ownsScreen() const { return sharedWith < 0; }
    constexpr int currentAfterShowing() const { return recordedAs >= 0 ? recordedAs : number; }

private:
    constexpr MainScreen shown(Showing how, int current, Hook action) const {
        MainScreen entry = *this;
        entry.showing = how;
        entry.recordedAs = current;
        entry.hook = action;
        return entry;
    }
    template <class Screen>
    static MainMenu* make(ScreenContext& context) {
        return Screen::create(context);
    }
};

#pragma once
// The main scene's screens, one entry each: how a screen is made, when, where it sits, the
// music it plays under and how the per-frame update drives it. GameScene reads this table in
// `showMenu`, in its per-frame update and in its teardown, and keeps one slot per screen
// number. A new screen is one entry in MainScreens.cpp plus its own files.
//
// Two screen numbers name no screen of their own: 4 (the kitchen after the recipe book
// closes) and 6 (the kitchen's buttons re-enabled) both mean the kitchen's slot.

#include <vector>

#include "shop/ScreenNumbers.h"

class MainMenu;
struct ScreenContext;

struct MainScreen {
    int number;  // its slot: the showMenu number that shows it
    // A new autoreleased screen, still hidden, or nullptr when it cannot be built, made with
    // what every screen works with.
    MainMenu* (*create)(ScreenContext& context);
    bool createdAtStart;  // made when the game loads; otherwise on first use
    int zOrder;           // among the scene's children
    const char* music;    // background music while it is shown; a change restarts the music
    // Its update runs while a tutorial shows. These run first each frame; the rest only
    // when no tutorial shows.
    bool updatesDuringTutorial;
    int updateOrder;  // lower runs earlier within its group
};

class MainScreens : public ScreenNumbers {
public:
    static constexpr int SLOT_COUNT = 8;  // screen numbers 0..7

    // Every entry, in screen-number order (the order of creation at start and of hiding).
    static const std::vector<MainScreen>& all();
    // The entries in the per-frame update's order: those that run during a tutorial first.
    static const std::vector<const MainScreen*>& inUpdateOrder();
    // The entry whose screen a showMenu number shows (4 and 6: the kitchen's); nullptr when
    // the game has no such screen.
    static const MainScreen* find(int number);
};

#pragma once
// The town street: the screen the footer's town button shows, from which the three town
// stores are entered. An empty screen for now; the main scene creates it on the first visit
// to the town and keeps it (see shop/MainScreens).

#include "kitchen/MainMenu.h"

class StreetMenu : public MainMenu {
public:
    static StreetMenu* create();
    bool init() override;

protected:
    StreetMenu() = default;
};

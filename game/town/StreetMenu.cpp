#include "town/StreetMenu.h"

StreetMenu* StreetMenu::create() {
    auto* street = new StreetMenu();
    if (!street->init()) {
        delete street;
        return nullptr;
    }
    street->autorelease();
    return street;
}

bool StreetMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    initGUI();
    return true;
}

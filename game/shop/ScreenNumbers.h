#pragma once
// The numbers of showMenu and the two musics the screens play under. They stand beside the
// screen table (shop/MainScreens), which says what each number shows, in a header of their
// own so that a screen naming another's number does not include the table (and so every
// screen).

class ScreenNumbers {
public:
    static constexpr int MENU_SHOP = 0;
    static constexpr int MENU_KITCHEN = 1;
    static constexpr int MENU_FARM = 2;
    static constexpr int MENU_STREET = 3;
    static constexpr int MENU_KITCHEN_AFTER_RECIPE = 4;  // the kitchen, once the book closed
    static constexpr int MENU_RECIPE = 5;                // the recipe book over the kitchen
    static constexpr int MENU_KITCHEN_BUTTONS = 6;       // the kitchen's buttons re-enabled
    static constexpr int MENU_OFFICE = 7;

    static constexpr const char* MAIN_MUSIC = "sounds/450-05.mp3";
    static constexpr const char* STREET_MUSIC = "sounds/SC-7405.mp3";
};

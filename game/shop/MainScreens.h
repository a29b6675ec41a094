#pragma once
// The game's screen table: every screen of the main scene and every showMenu number, one
// entry each (shop/MainScreen says what an entry holds). The main scene is built over it
// unless it is handed another table. A new screen is one entry in MainScreens.cpp plus its
// own files; the table is checked for closure when it is compiled.
//
// Two screen numbers name no screen of their own: 4 (the kitchen after the recipe book
// closes) and 6 (the kitchen's buttons re-enabled, nothing else changes) share the kitchen's.
// The recipe book (5) opens over the kitchen, which stays current beneath it.

#include "shop/ScreenNumbers.h"
#include "shop/ScreenTable.h"

class MainScreens : public ScreenNumbers {
public:
    static const ScreenTable& game();
};

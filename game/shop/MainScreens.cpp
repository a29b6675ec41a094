#include "shop/MainScreens.h"

#include <algorithm>

#include "frame/Util.h"
#include "kitchen/KitchenMenu.h"
#include "kitchen/RecipeMenu.h"
#include "office/OfficeMenu.h"
#include "shop/ShopMenu.h"
#include "town/FarmMenu.h"
#include "town/StreetMenu.h"

namespace {

// The factory of a screen: made with the context every screen works with.
template <class Screen>
MainMenu* plain(ScreenContext& context) {
    return Screen::create(context);
}

constexpr int UI = Util::LAYER_UI;
constexpr const char* MAIN = MainScreens::MAIN_MUSIC;

}  // namespace

const std::vector<MainScreen>& MainScreens::all() {
    // number, factory, at start, z-order, music, updates during a tutorial, update order
    static const std::vector<MainScreen> screens = {
        {MENU_SHOP, &plain<ShopMenu>, true, UI + 1050, MAIN, false, 5},
        {MENU_KITCHEN, &plain<KitchenMenu>, true, UI + 1000, MAIN, false, 2},
        {MENU_FARM, &plain<FarmMenu>, false, UI + 1100, MAIN, true, 1},
        {MENU_STREET, &plain<StreetMenu>, false, UI + 1150, STREET_MUSIC, true, 0},
        {MENU_RECIPE, &plain<RecipeMenu>, false, UI + 1001, MAIN, false, 3},
        {MENU_OFFICE, &plain<OfficeMenu>, false, UI + 1200, MAIN, false, 4},
    };
    return screens;
}

const std::vector<const MainScreen*>& MainScreens::inUpdateOrder() {
    static const std::vector<const MainScreen*> order = [] {
        std::vector<const MainScreen*> entries;
        for (const MainScreen& entry : all()) {
            entries.push_back(&entry);
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const MainScreen* a, const MainScreen* b) {
                             if (a->updatesDuringTutorial != b->updatesDuringTutorial) {
                                 return a->updatesDuringTutorial;
                             }
                             return a->updateOrder < b->updateOrder;
                         });
        return entries;
    }();
    return order;
}

const MainScreen* MainScreens::find(int number) {
    if (number == MENU_KITCHEN_AFTER_RECIPE || number == MENU_KITCHEN_BUTTONS) {
        number = MENU_KITCHEN;
    }
    for (const MainScreen& entry : all()) {
        if (entry.number == number) {
            return &entry;
        }
    }
    return nullptr;
}

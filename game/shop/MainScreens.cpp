#include "shop/MainScreens.h"

#include <iterator>

#include "frame/Util.h"
#include "kitchen/KitchenMenu.h"
#include "kitchen/RecipeMenu.h"
#include "office/OfficeMenu.h"
#include "platform/CommonFunction.h"
#include "shop/ShopMenu.h"
#include "town/FarmMenu.h"
#include "town/StreetMenu.h"

namespace {

constexpr int UI = Util::LAYER_UI;

// The farm shows the native web-view ad while it is shown, when the network is there.
void showFarmAd(MainMenu& /*farm*/) {
    CommonFunction* bridge = CommonFunction::getInstance();
    if (bridge->isNetworkAvailable()) {
        bridge->showWebViewAds(0);
    }
}

// Over the kitchen the book opens on its first list, and its close returns to the kitchen.
void openBookOverKitchen(MainMenu& screen) {
    auto& book = static_cast<RecipeMenu&>(screen);
    book.showList(0);
    book.myOpenedFromKitchen = true;
}

void enableKitchenButtons(MainMenu& screen) {
    static_cast<KitchenMenu&>(screen).enableBtns();
}

using S = MainScreens;

// Each hook's cast is the class of its own entry.
constexpr MainScreen ENTRIES[] = {
    MainScreen::of<ShopMenu>(S::MENU_SHOP, UI + 1050)
        .madeAtStart()
        .updatedAt(5)
        .footerButton("1_Main/btn_sweets.png", -230.0f),
    MainScreen::of<KitchenMenu>(S::MENU_KITCHEN, UI + 1000)
        .madeAtStart()
        .updatedAt(2)
        .footerButton("1_Main/btn_recipe.png", -110.0f),
    MainScreen::of<FarmMenu>(S::MENU_FARM, UI + 1100)
        .updatedDuringTutorial()
        .updatedAt(1)
        .afterShowing(&showFarmAd)
        .footerButton("1_Main/btn_foodstuff.png", 0.0f),
    MainScreen::of<StreetMenu>(S::MENU_STREET, UI + 1150)
        .playing(S::STREET_MUSIC)
        .updatedDuringTutorial()
        .updatedAt(0)
        .footerButton("1_Main/btn_town.png", 110.0f),
    MainScreen::sharing(S::MENU_KITCHEN_AFTER_RECIPE, S::MENU_KITCHEN),
    MainScreen::of<RecipeMenu>(S::MENU_RECIPE, UI + 1001)
        .updatedAt(3)
        .shownOver(S::MENU_KITCHEN, &openBookOverKitchen),
    MainScreen::sharing(S::MENU_KITCHEN_BUTTONS, S::MENU_KITCHEN)
        .inPlace(S::MENU_KITCHEN_AFTER_RECIPE, &enableKitchenButtons),
    MainScreen::of<OfficeMenu>(S::MENU_OFFICE, UI + 1200)
        .updatedAt(4)
        .footerButton("1_Main/btn_myoffice.png", 230.0f),
};

// The class checks run when the table is built (and the screen-table test asks for them).
static_assert(ScreenTable::problemOf(ENTRIES, std::size(ENTRIES), false) == nullptr,
              "the screen table is not closed (ScreenTable::problemOf says why)");

}  // namespace

const ScreenTable& MainScreens::game() {
    static const ScreenTable table({std::begin(ENTRIES), std::end(ENTRIES)});
    return table;
}

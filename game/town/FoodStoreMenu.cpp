#include "town/FoodStoreMenu.h"

#include <algorithm>

#include "frame/AudioManager.h"
#include "frame/Util.h"
#include "shop/MainFooter.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "town/FoodListInStore.h"
#include "town/StoreSale.h"

namespace {

// Between the frame's background at 0 and its header, buttons and money plate at 200, so the list
// passes under those.
constexpr int LIST_Z = 100;

}  // namespace

FoodStoreMenu* FoodStoreMenu::create(ScreenContext& context) {
    auto* store = new FoodStoreMenu(context);
    if (!store->init()) {
        delete store;
        return nullptr;
    }
    store->autorelease();
    return store;
}

bool FoodStoreMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    initGUI();
    setModal(true);  // over the street: nothing beneath hears a touch while it is shown
    return true;
}

void FoodStoreMenu::initGUI() {
    myFrame.build(
        myContext, this, StoreSale::FOOD_STORE, "6_Store/foods_header.png",
        "6_Store/foods_footer.png", [this](engine::Ref* sender) { closeBtnCallback(sender); },
        [this](engine::Ref* sender) { tweetBtnCallback(sender); });
}

void FoodStoreMenu::show() {
    MainMenu::show();
    if (!myFoodList) {
        myFoodList = FoodListInStore::create(myContext);
        if (myFoodList) {
            myFoodList->setPosition(engine::Vec2::ZERO);
            // Hung from its place under the money plate; the list frame's picture is shorter
            // than the one the place was chosen for, and would show its lower edge below the
            // footer, so it is raised until that edge hides under the footer.
            myFoodList->setPos(Util::POINT_CENTER.x, std::max(Util::POINT_SCREEN.y - LIST_TOP_DROP -
                                                                  myFoodList->myFrameHeight,
                                                              MainFooter::BOTTOM));
            addChild(myFoodList, LIST_Z);
            myFoodList->showBtnType(FoodList::BUTTON_TYPE_TABS);
            myFoodList->show();
        }
    }
    myContext.myRun.visitStore();
}

// Removing the panel from its parent may destroy it, so the pointer is cleared at once; show()
// then makes a new list and update() skips the old one.
void FoodStoreMenu::hide() {
    MainMenu::hide();
    if (myFoodList) {
        myFoodList->removeFromParent();
        myFoodList = nullptr;
    }
}

void FoodStoreMenu::update(float dt) {
    if (!myShowFlag) {
        return;
    }
    if (myFoodList) {
        myFoodList->update(dt);
    }
    myFrame.update();
}

void FoodStoreMenu::closeBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    hide();
}

void FoodStoreMenu::tweetBtnCallback(engine::Ref* /*sender*/) {
    StoreSale::share(myContext.myRun);
}

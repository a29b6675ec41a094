#include "shop/TutorialOverlay.h"

#include "shop/GameScene.h"
#include "shop/ShopMenu.h"
#include "town/FarmMenu.h"

void TutorialOverlay::start() {
    myScene.myOpeningState = 2;
    myScene.loadGameAfterOpening();
}

void TutorialOverlay::showTutorial(int step) {
    constexpr int SHOP_TUTORIAL = 1;
    constexpr int FARM_TUTORIAL = 8;
    myScene.myTutorialStep = step;
    myScene.myTutorialShowing = false;
    if (step == SHOP_TUTORIAL && myScene.getShopMenu()) {
        myScene.getShopMenu()->endTutorial();
    } else if (step == FARM_TUTORIAL && myScene.getFarmMenu()) {
        myScene.getFarmMenu()->myTutorialFlag = false;
    }
}

void TutorialOverlay::showRate() {}

void TutorialOverlay::update(float /*dt*/) {}

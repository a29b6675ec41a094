/*
 * Decides when full-screen ads appear, from a saved count of footer presses and from a short delay
 * after returning to the game, with justShown linking the two.
 */
#include "shop/InterstitialPacing.h"

#include "frame/DataManager.h"
#include "frame/Game.h"
#include "frame/Language.h"
#include "shop/ShopKeys.h"

void InterstitialPacing::countFooterPress(Game* game, bool& justShown) {
    DataManager* data = DataManager::getInstance();
    const int count = data->loadData(ShopKeys::INTERSTITIAL_COUNT, 0) + 1;
    data->saveData(ShopKeys::INTERSTITIAL_COUNT, count);
    // With EVERY at twelve, presses 12 and 24 pass; the count is saved, so it carries over
    // restarts.
    if (count % EVERY != 0) {
        return;
    }
    if (game) {
        game->showInterstitial(0);
    }
    if (!Language::isJapanese()) {
        justShown = true;
    }
}

void InterstitialPacing::update(float dt, Game* game, bool& justShown) {
    if (!myReturned) {
        return;
    }
    myTimer += dt;
    if (myTimer <= RETURN_DELAY) {
        return;
    }
    myTimer = 0.0f;
    myReturned = false;
    // The ad already shown uses up this return.
    if (justShown) {
        justShown = false;
        return;
    }
    if (myReturnCount % 2 != 0 || !game) {
        return;
    }
    ++myReturnCount;
    if (Language::isJapanese()) {
        game->showNendInterstitial();
    } else {
        game->showImobileInterstitial(1);
    }
}

#include "town/StoreSale.h"

#include "frame/AudioManager.h"
#include "frame/LocalizedString.h"
#include "platform/CommonFunction.h"
#include "shop/GameScene.h"

namespace {

constexpr const char* SHARE_IMAGE = "R_Android_Header.png";

}  // namespace

bool StoreSale::isDiscounting(int kind) {
    const GameScene* scene = GameScene::getInstance();
    return scene && scene->getRunState().isInSaleTime() && scene->getRunState().mySaleKind == kind;
}

int StoreSale::priceFor(int kind, int price, int discountPrice) {
    return isDiscounting(kind) ? discountPrice : price;
}

bool StoreSale::isShareOffered(int kind) {
    const GameScene* scene = GameScene::getInstance();
    return scene && !scene->getRunState().isInSaleTime() && scene->getReadyForDiscountMode() == kind;
}

void StoreSale::share() {
    if (GameScene* scene = GameScene::getInstance()) {
        scene->getRunState().myShareForSale = true;
    }
    AudioManager::playTapSound();
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->setGameShareInfo(LocalizedString("APP_NAME"), LocalizedString("SHARE_DESC"),
                             "http://" + LocalizedString("SHARE_URL_AND"), SHARE_IMAGE);
    bridge->showGameShareTwitter();
}

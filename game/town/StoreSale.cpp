/*
 * Answers which store discounts or offers sharing from the run and the navigation, and starts a
 * share through the platform bridge. Prices are worked out on each call, so they return to normal
 * once the sale time ends.
 */
#include "town/StoreSale.h"

#include "frame/AudioManager.h"
#include "frame/LocalizedString.h"
#include "platform/CommonFunction.h"
#include "shop/Navigation.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"

namespace {

constexpr const char* SHARE_IMAGE = "R_Android_Header.png";

}  // namespace

bool StoreSale::isDiscounting(const RunState& run, int kind) {
    return run.isInSaleTime() && run.mySaleKind == kind;
}

int StoreSale::priceFor(const RunState& run, int kind, int price, int discountPrice) {
    return isDiscounting(run, kind) ? discountPrice : price;
}

bool StoreSale::isShareOffered(const ScreenContext& context, int kind) {
    return !context.myRun.isInSaleTime() && context.myNavigation.getReadyForDiscountMode() == kind;
}

void StoreSale::share(RunState& run) {
    // Set before the bridge is called, so the mark is already there when the result of the share
    // is reported.
    run.myShareForSale = true;
    AudioManager::playTapSound();
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->setGameShareInfo(LocalizedString("APP_NAME"), LocalizedString("SHARE_DESC"),
                             "http://" + LocalizedString("SHARE_URL_AND"), SHARE_IMAGE);
    bridge->showGameShareTwitter();
}

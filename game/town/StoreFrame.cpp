/*
 * Lays out the parts that surround a store's goods as children of the store node, then keeps the
 * money and the share offer current. build() has to run first: it places the share button and the
 * money plate from the header's lower edge and stores the context and store kind that update()
 * reads each frame. The context is held by pointer, so it must outlive the frame's use.
 */
#include "town/StoreFrame.h"

#include "engine/core/Menu.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/Game.h"
#include "frame/PanelKeys.h"
#include "frame/Util.h"
#include "shop/LocalizedImageName.h"
#include "shop/MoneyLabel.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "town/StoreSale.h"

namespace {

constexpr const char* BACKGROUND = "6_Store/bg_store.png";
constexpr const char* CLOSE_CAPTION = "6_Store/btn_closed.png";
constexpr const char* SHARE_BUTTON = "6_Store/btn_share_twt.png";
constexpr const char* MONEY_PLATE = "1_Main/obj_possession_amount.png";
constexpr const char* MONEY_DIGITS = "1_Main/number_possessionamount.png";
constexpr int MONEY_GLYPH_WIDTH = 16;
constexpr int MONEY_GLYPH_HEIGHT = 22;
constexpr float CLOSE_Y = 250.0f;
constexpr float SHARE_GAP = 10.0f;
constexpr int BACKGROUND_Z = 0;
// Above the stores' lists, which use z 1 and 100, so rows scrolling past the window's ends pass
// beneath the header and the close button.
constexpr int FRONT_Z = 200;

}  // namespace

void StoreFrame::build(const ScreenContext& context, engine::Node* store, int kind,
                       const std::string& headerImage, const std::string& footerImage,
                       const Callback& close, const Callback& share) {
    myContext = &context;
    myKind = kind;
    const float c = Util::POINT_CENTER.x;
    const float top = Util::POINT_SCREEN.y;

    engine::Sprite* background = engine::Sprite::create(BACKGROUND);
    background->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    background->setPosition(c, top);
    store->addChild(background, BACKGROUND_Z);

    myHeader = engine::Sprite::create(LocalizedImageName::of(headerImage));
    const float headerHeight = myHeader->getContentSize().height;
    // Puts the header's upper edge on the visible top: a header 200 high under a top of 960 is
    // centred at 860.
    const float headerY = top - headerHeight / 2;
    myHeader->setPosition(c, headerY);
    store->addChild(myHeader, FRONT_Z);

    myCloseButton = engine::MenuItemImage::create(footerImage, footerImage, close);
    myCloseButton->setPosition(c, CLOSE_Y);
    engine::Sprite* caption = engine::Sprite::create(LocalizedImageName::of(CLOSE_CAPTION));
    const engine::Size closeSize = myCloseButton->getContentSize();
    caption->setPosition(closeSize.width / 2, closeSize.height / 2);
    myCloseButton->addChild(caption);

    const std::string shareImage = LocalizedImageName::of(SHARE_BUTTON);
    myShareButton = engine::MenuItemImage::create(shareImage, shareImage, share);
    const engine::Size shareSize = myShareButton->getContentSize();
    // The button's left edge lies on the centre line. With that header and a button 80 high, its
    // centre is at 710, leaving a gap of 10 under the header's edge at 760.
    myShareButton->setPosition(c + shareSize.width / 2,
                               headerY - shareSize.height / 2 - headerHeight / 2 - SHARE_GAP);
    engine::Menu* menu = engine::Menu::create(myCloseButton, myShareButton);
    menu->setPosition(engine::Vec2::ZERO);
    store->addChild(menu, FRONT_Z);
    // The lambda reads the button through this frame, so the frame must stay where it is after
    // build(); a copy would not be the one asked.
    PanelKeys::attach(store, [this] { return std::vector<engine::MenuItem*>{myCloseButton}; });

    // The plate's word is drawn in the language of the game, as on the shop window.
    myMoneyPlate = engine::Sprite::create(LocalizedImageName::of(MONEY_PLATE));
    const engine::Size plate = myMoneyPlate->getContentSize();
    myMoneyPlate->setPosition(c - plate.width / 2, headerY - plate.height / 2 - headerHeight / 2);
    store->addChild(myMoneyPlate, FRONT_Z);
    myMoneyLabel = MoneyLabel::create(MONEY_DIGITS, MONEY_GLYPH_WIDTH, MONEY_GLYPH_HEIGHT,
                                      context.myRun.getMoney());
    // Anchored at its right end, so a longer figure grows to the left and stays 50 from the
    // plate's right edge.
    myMoneyLabel->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    myMoneyLabel->setPosition(plate.width - 50.0f, plate.height / 2 - 20.0f);
    myMoneyPlate->addChild(myMoneyLabel);
}

std::string StoreFrame::fontName() {
    return Game::currentFontName();
}

void StoreFrame::update() {
    // Before build() there are no nodes to update.
    if (!myMoneyPlate) {
        return;
    }
    const float c = Util::POINT_CENTER.x;
    const bool offered = StoreSale::isShareOffered(*myContext, myKind);
    myShareButton->setVisible(offered);
    const float plateWidth = myMoneyPlate->getContentSize().width;
    // With the centre at 320 and a plate 300 wide, x is 170 beside the share button and 320 alone.
    myMoneyPlate->setPositionX(offered ? c - plateWidth / 2 : c);
    myMoneyLabel->setString(MoneyLabel::format(myContext->myRun.getMoney()));
}

/*
 * Builds the rating question over the main scene and takes it down again. showRate creates the
 * nodes and raises the scene's two flags; remove undoes both. The close button calls remove
 * directly, while the rate button only sets a flag that update acts on, so update has to run each
 * frame. myDialog doubles as the open marker: it is null while closed, and the other node pointers
 * are set and cleared along with it.
 */
#include "shop/RateDialog.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/DataManager.h"
#include "frame/Game.h"
#include "frame/Language.h"
#include "frame/Util.h"
#include "kitchen/KitchenKeys.h"
#include "platform/AdvertisementManager.h"
#include "platform/CommonFunction.h"
#include "shop/DarkCover.h"
#include "shop/GameScene.h"

namespace {

// One below the dialog, so the cover darkens the scene while the dialog and its buttons stay on
// top.
constexpr int BACKDROP_Z = Util::LAYER_UI + 3209;
constexpr int DIALOG_Z = Util::LAYER_UI + 3210;
constexpr uint8_t BACKDROP_OPACITY = 160;
constexpr float DIALOG_RAISE = 100.0f;
constexpr float RATE_BUTTON_Y = 38.0f;
constexpr float CLOSE_MARGIN = 10.0f;
constexpr float TITLE_DROP = 70.0f;
constexpr float TEXT_WIDTH = 420.0f;
constexpr int TITLE_SIZE = 30;
constexpr int BODY_SIZE = 22;
constexpr engine::Color3B TITLE_COLOUR(220, 20, 60);
constexpr engine::Color3B BODY_COLOUR(76, 60, 48);

struct RateTexts {
    const char* title;
    const char* body;
};

// A language without a case of its own gets the Japanese texts.
RateTexts textsOfLanguage() {
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return {"甜品製作尚算順利嗎？ ", "遊戲覺得有趣嗎？如果可以的話，請給我們一個評分吧。"};
        case Language::SIMPLIFIED_CHINESE:
            return {"甜品制作尚算顺利吗？ ", "游戏觉得有趣吗？如果可以的话，请给我们一个评分吧。"};
        case Language::ENGLISH:
            return {"How is your baking\ngoing?",
                    "Are you enjoying the game?\nIf you like it, please rate it!"};
        default:
            return {
                "お菓子作りの調子は\nいかがでしょうか",
                "アプリを楽しんで頂けていますか？\nもしよければ、このアプリを評価してください！"};
    }
}

engine::Label* dialogLabel(const char* text, int size, const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithTTF(
        text, Language::getFontName(), static_cast<float>(size), engine::Size(TEXT_WIDTH, 0.0f),
        engine::TextHAlignment::CENTER);
    label->setColor(colour);
    return label;
}

}  // namespace

// Does not look at the recipe count itself, so the caller decides when the question is due. The
// isOpen test keeps a second call from overwriting the pointers to nodes still on screen.
void RateDialog::showRate() {
    const AdvertisementManager* ads = myScene.myAdManager;
    if (!ads || !ads->hasDialogAds() || isOpen()) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    myDialog = engine::Sprite::create("8_Myoffice/dialog_payment.png");
    myDialog->setPosition(Util::POINT_CENTER.x, visible.height / 2 + DIALOG_RAISE);
    myScene.addChild(myDialog, DIALOG_Z);
    myBackdrop = DarkCover::addTo(&myScene, BACKDROP_Z, BACKDROP_OPACITY, {});

    const engine::Size size = myDialog->getContentSize();
    const Game* game = Game::getInstance();
    // Without a Game instance the plain, unlocalised button image is used.
    const std::string rate =
        game ? game->getLocalizedImage("btn_evaluate") : std::string("2_Recipe/btn_evaluate.png");
    myRateButton = engine::MenuItemImage::create(
        rate, rate, [this](engine::Ref* sender) { rateBtnCallback(sender); });
    myRateButton->setPosition(size.width / 2, RATE_BUTTON_Y);
    myCloseButton = engine::MenuItemImage::create(
        "2_Recipe/btn_close2.png", "2_Recipe/btn_close2.png",
        [this](engine::Ref* sender) { rateCloseBtnCallback(sender); });
    const engine::Size close = myCloseButton->getContentSize();
    // Half the button's own size plus the margin is taken off each edge: a button 40 wide in a
    // dialog 500 wide gets x = 500 - 20 - 10 = 470.
    myCloseButton->setPosition(size.width - close.width / 2 - CLOSE_MARGIN,
                               size.height - close.height / 2 - CLOSE_MARGIN);
    engine::Menu* menu = engine::Menu::create(myRateButton, myCloseButton);
    // With the menu at the dialog's origin, the button positions above count in the dialog's own
    // coordinates.
    menu->setPosition(engine::Vec2::ZERO);
    myDialog->addChild(menu, 1);

    const RateTexts texts = textsOfLanguage();
    engine::Label* title = dialogLabel(texts.title, TITLE_SIZE, TITLE_COLOUR);
    title->setPosition(size.width / 2, size.height - TITLE_DROP);
    myDialog->addChild(title);
    engine::Label* body = dialogLabel(texts.body, BODY_SIZE, BODY_COLOUR);
    body->setPosition(size.width / 2, size.height / 2);
    myDialog->addChild(body);

    myScene.myDialogShowing = true;
    myScene.myRateShowing = true;
    // The count goes both to the run state and to the save, so the running game and the next load
    // agree that the question was asked.
    myScene.getRunState().myRecipeStatusCount = SHOWN_COUNT;
    DataManager::getInstance()->saveData(KitchenKeys::RECIPE_STATUS_COUNT, SHOWN_COUNT);
}

void RateDialog::rateBtnCallback(engine::Ref* /*sender*/) {
    // Further presses before the next update are ignored, so rateApp is called once per dialog.
    if (myRemovePending) {
        return;
    }
    CommonFunction::getInstance()->rateApp();
    myRemovePending = true;
}

void RateDialog::rateCloseBtnCallback(engine::Ref* /*sender*/) {
    remove();
}

void RateDialog::update() {
    if (myRemovePending) {
        remove();
    }
}

// Clears the pending flag before the early return, so a request left over from this dialog cannot
// close one opened later. With no dialog open, nothing else happens.
void RateDialog::remove() {
    myRemovePending = false;
    if (!myDialog) {
        return;
    }
    myDialog->removeFromParent();
    // The backdrop is an item inside a parent node of its own; removing that parent takes the
    // whole cover away rather than the item alone.
    myBackdrop->getParent()->removeFromParent();
    myDialog = nullptr;
    myBackdrop = nullptr;
    myRateButton = nullptr;
    myCloseButton = nullptr;
    myScene.myDialogShowing = false;
    myScene.myRateShowing = false;
}

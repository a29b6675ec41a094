/*
 * Builds the hidden "window is full" dialog as one small node tree: a frame sprite, a menu with a
 * single OK button and a black text label. The children are placed from the frame's content size,
 * so the frame has to be created first. The text and font are picked while the dialog is being
 * built, and the caller gets the frame back with the button's callback already wired.
 */
#include "shop/ShopFullAlert.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "frame/Game.h"
#include "frame/Language.h"
#include "frame/Util.h"
#include "shop/LocalizedImageName.h"
#include "frame/PanelKeys.h"

const char* ShopFullAlert::text() {
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return "店鋪地方不足。去金物屋(五金店)購入部件的話，可以提高存放的數量。";
        case Language::SIMPLIFIED_CHINESE:
            return "店铺地方不足。去金物屋(五金店)购入部件的话，可以提高存放的数量。";
        case Language::ENGLISH:
            return "The shop window is full.\nTools from the hardware shop\nmake room for more "
                   "sweets.";
        // A language without its own case above gets the Japanese text, so the function returns a
        // string for whatever language type is set.
        default:
            return "店頭のスペースが足りません。\n金物屋でアイテムを購入すれば、\nよりたくさん置け"
                   "る"
                   "ようになります。 ";
    }
}

engine::Sprite* ShopFullAlert::create(const std::function<void(engine::Ref*)>& onOk) {
    engine::Sprite* dialog =
        engine::Sprite::create(LocalizedImageName::of("1_Main/frame_dialog.png"));
    dialog->setPosition(engine::Vec2(Util::POINT_CENTER.x,
                                     engine::Director::getInstance().getVisibleSize().height / 2));
    dialog->setVisible(false);
    const engine::Size size = dialog->getContentSize();

    engine::MenuItemSprite* ok =
        engine::MenuItemSprite::create(engine::Sprite::create("2_Recipe/btn_ok.png"),
                                       engine::Sprite::create("2_Recipe/btn_ok.png"), onOk);
    ok->setPosition(engine::Vec2(size.width / 2, ok->getContentSize().height / 2 + 5));
    dialog->addChild(engine::Menu::create(ok));
    // Its one button answers both keys.
    PanelKeys::attach(
        dialog, [ok] { return std::vector<engine::MenuItem*>{ok}; },
        [ok] { return std::vector<engine::MenuItem*>{ok}; });

    const std::string font = Game::currentFontName();
    // The text box is 60 narrower and 50 shorter than the frame and sits at its middle, which
    // leaves 30 at each side and 25 above and below.
    engine::Label* label = engine::Label::createWithTTF(
        text(), font, 26.0f, engine::Size(size.width - 60, size.height - 50),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    label->setColor(engine::Color3B::BLACK);
    label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    dialog->addChild(label);
    return dialog;
}

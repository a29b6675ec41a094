#include "shop/MainFooter.h"

#include <iterator>
#include <string>

#include "engine/core/Menu.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/Util.h"
#include "shop/LocalizedImageName.h"
#include "shop/ScreenNumbers.h"

namespace {

constexpr int FOOTER_Z = Util::LAYER_UI + 2000;
constexpr int FOOTER_MENU_Z = Util::LAYER_UI + 2002;

struct FooterButton {
    const char* image;
    float dx;  // from the centre
    int number;
};

constexpr FooterButton BUTTONS[] = {
    {"1_Main/btn_sweets.png", -230.0f, ScreenNumbers::MENU_SHOP},
    {"1_Main/btn_recipe.png", -110.0f, ScreenNumbers::MENU_KITCHEN},
    {"1_Main/btn_foodstuff.png", 0.0f, ScreenNumbers::MENU_FARM},
    {"1_Main/btn_town.png", 110.0f, ScreenNumbers::MENU_STREET},
    {"1_Main/btn_myoffice.png", 230.0f, ScreenNumbers::MENU_OFFICE},
};

}  // namespace

int MainFooter::numberOfDigitKey(engine::KeyCode key) {
    constexpr engine::KeyCode DIGITS[] = {engine::KeyCode::DIGIT_1, engine::KeyCode::DIGIT_2,
                                          engine::KeyCode::DIGIT_3, engine::KeyCode::DIGIT_4,
                                          engine::KeyCode::DIGIT_5};
    for (size_t i = 0; i < std::size(DIGITS); ++i) {
        if (key == DIGITS[i]) {
            return BUTTONS[i].number;
        }
    }
    return -1;
}

engine::Sprite* MainFooter::addTo(engine::Node* parent, const std::function<void(int)>& onPress) {
    const float centreX = Util::POINT_CENTER.x;
    engine::Sprite* footer = engine::Sprite::create("1_Main/obj_footer.png");
    footer->setPosition(engine::Vec2(centreX, Y));
    parent->addChild(footer, FOOTER_Z);

    engine::Menu* menu = engine::Menu::create();
    for (const FooterButton& button : BUTTONS) {
        const std::string image = LocalizedImageName::of(button.image);
        const int number = button.number;
        engine::MenuItemImage* item =
            engine::MenuItemImage::create(image, image, [onPress, number](engine::Ref*) {
                if (onPress) {
                    onPress(number);
                }
            });
        item->setPosition(engine::Vec2(centreX + button.dx, Y));
        item->setTag(number);
        menu->addChild(item);
    }
    parent->addChild(menu, FOOTER_MENU_Z);
    return footer;
}

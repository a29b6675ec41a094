/*
 * Places the footer image and its row of buttons, and maps digit keys to the same buttons. Both
 * work from the same button list, so its order decides which digit stands for which button, and
 * both yield a screen number that the caller acts on.
 */
#include "shop/MainFooter.h"

#include <iterator>
#include <string>

#include "engine/core/Menu.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/Util.h"
#include "shop/LocalizedImageName.h"

namespace {

constexpr int FOOTER_Z = Util::LAYER_UI + 2000;
// Two above the image, so the buttons are drawn over it.
constexpr int FOOTER_MENU_Z = Util::LAYER_UI + 2002;

}  // namespace

int MainFooter::numberOfDigitKey(engine::KeyCode key, const std::vector<Button>& buttons) {
    constexpr engine::KeyCode DIGITS[] = {engine::KeyCode::DIGIT_1, engine::KeyCode::DIGIT_2,
                                          engine::KeyCode::DIGIT_3, engine::KeyCode::DIGIT_4,
                                          engine::KeyCode::DIGIT_5};
    // Stops at the shorter of the two lists: with three buttons, key 4 matches nothing and gives
    // -1.
    for (size_t i = 0; i < std::size(DIGITS) && i < buttons.size(); ++i) {
        if (key == DIGITS[i]) {
            return buttons[i].number;
        }
    }
    return -1;
}

engine::Sprite* MainFooter::addTo(engine::Node* parent, const std::vector<Button>& buttons,
                                  const std::function<void(int)>& onPress) {
    const float centreX = Util::POINT_CENTER.x;
    engine::Sprite* footer = engine::Sprite::create("1_Main/obj_footer.png");
    footer->setPosition(engine::Vec2(centreX, Y));
    parent->addChild(footer, FOOTER_Z);

    engine::Menu* menu = engine::Menu::create();
    for (const Button& button : buttons) {
        const std::string image = LocalizedImageName::of(button.image);
        // Copied for the lambda, which outlives this loop and must not refer to the caller's
        // vector.
        const int number = button.number;
        engine::MenuItemImage* item =
            engine::MenuItemImage::create(image, image, [onPress, number](engine::Ref*) {
                if (onPress) {
                    onPress(number);
                }
            });
        item->setPosition(engine::Vec2(centreX + button.x, Y));
        item->setTag(number);
        menu->addChild(item);
    }
    parent->addChild(menu, FOOTER_MENU_Z);
    return footer;
}

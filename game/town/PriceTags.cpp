/*
 * Builds the two price tags of a store row, each a picture with its figure as a child. Because the
 * figure hangs on the tag, hiding the returned discount tag hides its number as well and uncovers
 * the normal price. Both tags share one z, so the discount tag covers the other only by being
 * added second.
 */
#include "town/PriceTags.h"

#include <string>

#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* PRICE_TAG = "6_Store/obj_pricetag.png";
constexpr const char* DISCOUNT_TAG = "6_Store/obj_pricetag_discount.png";
constexpr const char* PRICE_DIGITS = "6_Store/number_praicetag.png";
constexpr const char* DISCOUNT_DIGITS = "6_Store/number_praicetag_discount.png";
constexpr int GLYPH_WIDTH = 18;
constexpr int GLYPH_HEIGHT = 25;
constexpr float TAG_Y = 120.0f;
constexpr float FIGURE_RIGHT_SHIFT = 10.0f;  // clear of the tag's hole on the left
constexpr float DISCOUNT_TURN = -10.0f;
// Below zero, so the tags are drawn behind the button they belong to.
constexpr int TAG_Z = -1;

engine::Sprite* addTag(engine::Node* button, const char* image, const char* digits, int value,
                       float scale, float lift, float turn) {
    engine::Sprite* tag = engine::Sprite::create(image);
    tag->setPosition(button->getContentSize().width / 2, TAG_Y);
    button->addChild(tag, TAG_Z);
    // The digit strip starts at '0' and each glyph is 18 wide, so 120 takes three glyphs, 54 in
    // all before scaling.
    engine::LabelAtlas* figure =
        engine::LabelAtlas::create(std::to_string(value), digits, GLYPH_WIDTH, GLYPH_HEIGHT, '0');
    figure->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = tag->getContentSize();
    figure->setPosition(size.width / 2 + FIGURE_RIGHT_SHIFT, size.height / 2 + lift);
    figure->setScale(scale);
    figure->setRotation(turn);
    tag->addChild(figure);
    return tag;
}

}  // namespace

engine::Sprite* PriceTags::addTo(engine::Node* button, int price, int discountPrice,
                                 const Look& look) {
    addTag(button, PRICE_TAG, PRICE_DIGITS, price, look.scale, look.priceLift, 0.0f);
    return addTag(button, DISCOUNT_TAG, DISCOUNT_DIGITS, discountPrice, look.scale,
                  look.discountLift, DISCOUNT_TURN);
}

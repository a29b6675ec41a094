/*
 * Assembles an ingredient's cell from the material's own sprites and a digit label, placing each
 * part relative to the cell's centre. The stock is read once at creation, so a later change shows
 * only after setStock(), which finds the label by its tag.
 */
#include "kitchen/IngredientCell.h"

#include <cstdio>

#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "kitchen/Mat.h"

namespace {

constexpr const char* CELL_FRAME = "obj_foodstuff_base.png";

}  // namespace

engine::MenuItemImage* IngredientCell::create(Mat* mat, const engine::MenuItem::Callback& onPress) {
    auto* cell =
        engine::MenuItemImage::createWithSpriteFrameNames(CELL_FRAME, CELL_FRAME, "", onPress);
    // Lets a press handler, which receives the cell, tell which ingredient it stands for.
    cell->setTag(mat->myID);
    const engine::Size size = cell->getContentSize();
    const engine::Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    engine::Sprite* picture = mat->createSprite();
    picture->setPosition(centre);
    cell->addChild(picture, PICTURE_Z);
    engine::Sprite* plate = mat->createTxtSprite();
    plate->setPosition(centre + engine::Vec2(0.0f, 55.0f));
    cell->addChild(plate, PICTURE_Z);
    engine::Sprite* times = engine::Sprite::createWithSpriteFrameName("tx_possession.png");
    times->setPosition(centre + engine::Vec2(-25.0f, -55.0f));
    cell->addChild(times, STOCK_MARK_Z);
    engine::LabelAtlas* stock = engine::LabelAtlas::create(
        twoDigits(mat->getStock()), "7_foodstuff_list/number_possession.png", 22, 31, '0');
    // Anchored at its left edge, the number grows to the right, away from the mark.
    stock->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    stock->setPosition(centre + engine::Vec2(-15.0f, -55.0f));
    cell->addChild(stock, STOCK_MARK_Z, STOCK_LABEL_TAG);
    return cell;
}

void IngredientCell::setStock(engine::Node* cell, int stock) {
    // A cell without a stock label is left unchanged, but the cell itself must not be null.
    if (auto* label = dynamic_cast<engine::LabelAtlas*>(cell->getChildByTag(STOCK_LABEL_TAG))) {
        label->setString(twoDigits(stock));
    }
}

// Two digits are a minimum: 5 gives "05" and 123 stays "123". Text beyond 31 characters is cut
// off.
std::string IngredientCell::twoDigits(int n, const char* prefix) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    return text;
}

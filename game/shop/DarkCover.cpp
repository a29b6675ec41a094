/*
 * Builds the cover as a one-item menu, sized from the picture to the visible area, and returns the
 * item so that the caller can go on adjusting it.
 */
#include "shop/DarkCover.h"

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/MenuItemImage.h"
#include "frame/Util.h"

engine::MenuItemImage* DarkCover::addTo(engine::Node* parent, int zOrder, uint8_t opacity,
                                        const engine::MenuItem::Callback& onTap) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    engine::MenuItemImage* cover = engine::MenuItemImage::create(IMAGE, IMAGE, onTap);
    const engine::Size pixel = cover->getContentSize();
    cover->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    cover->setPosition(Util::POINT_CENTER.x, 0.0f);
    // A picture without a size would mean dividing by zero. A 100 by 50 picture on a 640 by 960
    // area is scaled by 6.4 and 19.2.
    if (pixel.width > 0.0f && pixel.height > 0.0f) {
        cover->setScale(visible.width / pixel.width, visible.height / pixel.height);
    }
    cover->setOpacity(opacity);
    engine::Menu* menu = engine::Menu::create(cover);
    menu->setPosition(engine::Vec2::ZERO);
    parent->addChild(menu, zOrder);
    return cover;
}

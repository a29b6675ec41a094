/*
 * Keeps up to three image nodes as children of a menu item and makes just the one that fits its
 * state visible. Every change, whether a new image, a selection or an enable switch, first updates
 * the stored state and then runs updateShownImage, which asks getShownImage for the choice.
 * Nothing is swapped in or out when the state changes; only visibility flips.
 */
#include "engine/render/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage,
                                       Node* disabledImage) {
    return create(normalImage, selectedImage, disabledImage, Callback());
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage,
                                       const Callback& callback) {
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback) {
    auto* item = new MenuItemSprite();
    item->initWithImages(normalImage, selectedImage, disabledImage, callback);
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                    const Callback& callback) {
    // On failure the three slots stay null and the images passed in are not adopted.
    if (!initWithCallback(callback)) {
        return false;
    }
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the node already held must do nothing: the slot is a plain pointer kept alive by the
    // child list, so removing the node first could destroy it before it is added again.
    if (slot == image) {
        return;
    }
    if (slot) {
        removeChild(slot, true);
    }
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(myNormalImage, image);
    // Only the normal image sets the size. A larger selected image does not enlarge the item, and
    // a null normal image makes it zero.
    setContentSize(image ? image->getContentSize() : Size::ZERO);
    updateShownImage();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(mySelectedImage, image);
    updateShownImage();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(myDisabledImage, image);
    updateShownImage();
}

Node* MenuItemSprite::getShownImage() const {
    // Disabled wins over selected: an item disabled while held, with no disabled image, shows the
    // normal one and not the selected one.
    if (!isEnabled()) {
        return myDisabledImage ? myDisabledImage : myNormalImage;
    }
    if (isSelected() && mySelectedImage) {
        return mySelectedImage;
    }
    return myNormalImage;
}

void MenuItemSprite::updateShownImage() {
    // The choice may be null, for instance with no normal image and no selection; then all the
    // images present are hidden.
    Node* shown = getShownImage();
    for (Node* image : {myNormalImage, mySelectedImage, myDisabledImage}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemSprite::selected() {
    // The base call must run first, since the choice of image reads the selected flag it changes.
    MenuItem::selected();
    updateShownImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateShownImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateShownImage();
}

void MenuItemSprite::describe(NodeDescription& out) const {
    MenuItem::describe(out);
    out.kind = "MenuItemSprite";
    if (Node* shown = getShownImage()) {
        NodeDescription image;
        shown->describe(image);
        out.image = image.image;
    }
}

}  // namespace engine

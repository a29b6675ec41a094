/*
 * Builds menu items whose pictures are named by image file or by sprite frame. Each name is turned
 * into a Sprite node, or into null when it is empty, and the nodes go to MenuItemSprite, which
 * places them, sizes the item and decides which one shows. The setters take the same path, so an
 * image replaced later behaves like one given at creation.
 */
#include "engine/render/MenuItemImage.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {

Node* spriteOrNull(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

Node* frameSpriteOrNull(const std::string& frame) {
    return frame.empty() ? nullptr : Sprite::createWithSpriteFrameName(frame);
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage, const Callback& callback) {
    // The empty third name becomes a null disabled image, so a disabled item keeps showing its
    // normal one.
    return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback) {
    auto* item = new MenuItemImage();
    item->initWithImages(spriteOrNull(normalImage), spriteOrNull(selectedImage),
                         spriteOrNull(disabledImage), callback);
    item->autorelease();
    return item;
}

MenuItemImage* MenuItemImage::createWithSpriteFrameNames(const std::string& normalFrame,
                                                         const std::string& selectedFrame,
                                                         const std::string& disabledFrame,
                                                         const Callback& callback) {
    auto* item = new MenuItemImage();
    item->initWithImages(frameSpriteOrNull(normalFrame), frameSpriteOrNull(selectedFrame),
                         frameSpriteOrNull(disabledFrame), callback);
    item->autorelease();
    return item;
}

// An empty file name removes the normal image, which also sets the item's size to zero.
void MenuItemImage::setNormalImageFile(const std::string& file) {
    setNormalImage(spriteOrNull(file));
}

void MenuItemImage::setSelectedImageFile(const std::string& file) {
    setSelectedImage(spriteOrNull(file));
}

void MenuItemImage::setDisabledImageFile(const std::string& file) {
    setDisabledImage(spriteOrNull(file));
}

void MenuItemImage::describe(NodeDescription& out) const {
    // The base call comes first because it writes its own kind; only that field is replaced here,
    // and the image name it took from the shown node stays.
    MenuItemSprite::describe(out);
    out.kind = "MenuItemImage";
}

}  // namespace engine

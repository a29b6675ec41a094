/*
 * Shows one rectangle of a texture as a node. Each factory gets an empty sprite from make() and
 * then fills it. The texture and frame setters all end in initWithTexture(), which stores the
 * texture and passes the rectangle to setTextureRect(), where the content size follows it. draw()
 * only reads that state. The image name is kept apart from the picture and is reported by
 * describe().
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::make() {
    auto* sprite = new Sprite();
    sprite->init();
    sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create() {
    return make();
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = make();
    sprite->setTexture(file);
    return sprite;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* sprite = make();
    // Set before loading, so describe() still names the requested file when no texture comes back.
    sprite->myImageName = file;
    if (Texture2D* texture = TextureCache::getInstance().addImage(file)) {
        sprite->initWithTexture(texture, rect);
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = make();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = make();
    sprite->initWithTexture(texture, rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = make();
    if (!frame) {
        Log::info("sprite without a frame");
        return sprite;
    }
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = make();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    // The comparison has to come before the assignment, or a new texture would never be reported
    // through pictureChanged().
    if (texture != myTexture.get())
        pictureChanged();
    myTexture = texture;
    // Without a texture the passed rectangle is ignored: the size becomes 0 × 0 and draw() returns
    // early.
    setTextureRect(texture ? rect : Rect::ZERO);
    return texture != nullptr;
}

void Sprite::setTexture(Texture2D* texture) {
    // A 64 × 32 texture gives the rectangle (0, 0, 64, 32) and so a content size of 64 × 32.
    initWithTexture(texture, texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO);
}

void Sprite::setTexture(const std::string& file) {
    myImageName = file;
    setTexture(TextureCache::getInstance().addImage(file));
}

void Sprite::setTextureRect(const Rect& rect) {
    if (!(rect == myRect))
        pictureChanged();
    myRect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        setTexture(static_cast<Texture2D*>(nullptr));
        return;
    }
    // Frames from the cache keep their name for describe(); others keep the previous one.
    std::string name = SpriteFrameCache::getInstance().getNameForFrame(frame);
    if (!name.empty()) {
        myImageName = name;
    }
    initWithTexture(frame->getTexture(), frame->getRect());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        Log::info("missing sprite frame: %s", frameName.c_str());
        setTexture(static_cast<Texture2D*>(nullptr));
    } else {
        initWithTexture(frame->getTexture(), frame->getRect());
    }
    // Set on both paths, so a sprite whose frame is missing still reports the name it was asked
    // for.
    myImageName = frameName;
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Makes a new frame on each call, so compare with isFrameDisplayed(), not by pointer.
    return SpriteFrame::createWithTexture(myTexture.get(), myRect);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Matches by texture and rectangle, so separate frame objects over the same area count as
    // equal.
    return frame && frame->getTexture() == myTexture.get() && frame->getRect() == myRect;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    if (!myTexture || size.width <= 0 || size.height <= 0) {
        return;
    }
    // The quad comes from the content size, not myRect: a 32 × 32 rectangle with content size 64 ×
    // 32 is drawn twice as wide.
    renderer.drawTexture(myTexture.get(), myRect, nodeToWorld, Rect(Vec2::ZERO, size),
                         Color4B(getDisplayedColor(), getDisplayedOpacity()), myFlippedX,
                         myFlippedY);
}

void Sprite::describe(NodeDescription& out) const {
    out.kind = "Sprite";
    out.image = myImageName;
}

}  // namespace engine

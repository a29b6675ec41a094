/*
 * Pairs a texture with a rectangle of it in a new autoreleased frame; loading by file takes the
 * same path, so a null texture from the cache gives nullptr.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) {
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    frame->myTexture = texture;
    frame->myRect = rect;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(file), rect);
}

}  // namespace engine

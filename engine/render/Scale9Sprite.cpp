/*
 * Draws one image as a grid of three by three cells whose outer rows and columns keep their size
 * while the middle ones stretch. Both create functions find a texture and the part of it to use,
 * then pass them to make, which sets the initial size to that part's size. At draw time the cap
 * insets and the current content size are turned into four edges per axis, and each cell with any
 * area becomes one drawTexture call.
 */
#include "engine/render/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::make(Texture2D* texture, const Rect& rect, const Rect& capInsets,
                                 const std::string& name) {
    auto* sprite = new Scale9Sprite();
    sprite->init();
    sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite->myTexture = texture;
    // Without a texture the source rectangle is emptied too, so the node starts at zero size and
    // draw returns early.
    sprite->myRect = texture ? rect : Rect::ZERO;
    sprite->myCapInsets = capInsets;
    sprite->myImageName = name;
    sprite->setContentSize(sprite->myRect.size);
    sprite->autorelease();
    return sprite;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    // A file uses its whole texture, while a sprite frame uses only its own rectangle, which may
    // lie inside a larger shared texture.
    Rect rect = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
    return make(texture, rect, capInsets, file);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName,
                                                      const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        Log::info("missing sprite frame: %s", frameName.c_str());
        return make(nullptr, Rect::ZERO, capInsets, frameName);
    }
    return make(frame->getTexture(), frame->getRect(), capInsets, frameName);
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    if (!myTexture || size.width <= 0 || size.height <= 0 || myRect.size.width <= 0 ||
        myRect.size.height <= 0) {
        return;
    }
    float w = myRect.size.width;
    float h = myRect.size.height;
    Rect caps = myCapInsets.size.width > 0 && myCapInsets.size.height > 0
                    ? myCapInsets
                    : Rect(w / 3, h / 3, w / 3, h / 3);
    // Source edges (left to right, top to bottom) and destination edges (node space).
    float sx[4] = {0, caps.getMinX(), caps.getMaxX(), w};
    float sy[4] = {0, caps.getMinY(), caps.getMaxY(), h};
    // The width of both outer columns together. For a 30 pixel wide image with default insets the
    // edges are 0, 10, 20, 30 and this is 20; at node width 100 the destination edges become 0,
    // 10, 90, 100.
    float fixedX = sx[1] + (w - sx[2]);
    float fixedY = sy[1] + (h - sy[2]);
    // The divisor is never zero here, as it exceeds a positive size. With 20 fixed pixels and node
    // width 10 the factor is 0.5, the edges are 0, 5, 5, 10, and the middle column vanishes.
    float shrinkX = fixedX > size.width ? size.width / fixedX : 1.0f;
    float shrinkY = fixedY > size.height ? size.height / fixedY : 1.0f;
    float dx[4] = {0, sx[1] * shrinkX, size.width - (w - sx[2]) * shrinkX, size.width};
    // Node space is y up: the image's top row is at the node's top.
    float dy[4] = {size.height, size.height - sy[1] * shrinkY, (h - sy[2]) * shrinkY, 0};
    Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect source(myRect.origin.x + sx[column], myRect.origin.y + sy[row],
                        sx[column + 1] - sx[column], sy[row + 1] - sy[row]);
            // The rows run downwards while y runs up, so the cell's lower edge is the next entry
            // of dy.
            Rect quad(dx[column], dy[row + 1], dx[column + 1] - dx[column], dy[row] - dy[row + 1]);
            // Cells can be empty when an inset touches the image border or when the middle is
            // squeezed out.
            if (source.size.width > 0 && source.size.height > 0 && quad.size.width > 0 &&
                quad.size.height > 0) {
                renderer.drawTexture(myTexture.get(), source, nodeToWorld, quad, tint, false,
                                     false);
            }
        }
    }
}

void Scale9Sprite::describe(NodeDescription& out) const {
    Node::describe(out);
    out.kind = "Scale9Sprite";
    out.image = myImageName;
}

}  // namespace engine

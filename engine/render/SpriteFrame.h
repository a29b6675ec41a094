#pragma once
// A rectangle of a texture shown by a sprite: one picture of an atlas sheet, or a whole image.

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // `rect` is in the texture's points (Texture2D), origin top-left. nullptr without a texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // The whole image `file` (through the texture cache); nullptr when it is missing.
    static SpriteFrame* create(const std::string& file, const Rect& rect);

    Texture2D* getTexture() const { return myTexture.get(); }
    const Rect& getRect() const { return myRect; }
    Size getOriginalSize() const { return myRect.size; }

private:
    SpriteFrame() = default;

    Ptr<Texture2D> myTexture;
    Rect myRect;
};

}  // namespace engine

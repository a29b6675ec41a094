#pragma once
// A node showing a texture or a sprite frame, optionally flipped. Its content size is the
// shown rectangle's size. A sprite asked for a missing image or frame logs one line and
// stays empty: size 0 × 0, drawing nothing, still a valid node.

#include <string>

#include "engine/core/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    // Shows the whole texture (nullptr empties the sprite).
    virtual void setTexture(Texture2D* texture);
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return myTexture.get(); }
    // The shown rectangle in texture pixels; sets the content size to its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return myRect; }
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    // A frame of what is shown now (nullptr when empty).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped) {
        if (flipped != myFlippedX)
            pictureChanged();
        myFlippedX = flipped;
    }
    void setFlippedY(bool flipped) {
        if (flipped != myFlippedY)
            pictureChanged();
        myFlippedY = flipped;
    }
    bool isFlippedX() const { return myFlippedX; }
    bool isFlippedY() const { return myFlippedY; }

    // The image path or frame name this sprite was made from ("" when from a texture).
    const std::string& getImageName() const { return myImageName; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& out) const override;

protected:
    Sprite() = default;
    bool initWithTexture(Texture2D* texture, const Rect& rect);

private:
    static Sprite* make();

    Ptr<Texture2D> myTexture;
    Rect myRect;
    std::string myImageName;
    bool myFlippedX = false;
    bool myFlippedY = false;
};

}  // namespace engine

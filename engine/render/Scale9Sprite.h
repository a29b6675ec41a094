#pragma once
// A nine-slice image: the corners keep their size, the edges stretch along one axis and the
// centre along both, so the image can be any size (backgrounds of edit boxes and dialogs).
// Cap insets are the stretchable centre, a rectangle of the source image in its pixels;
// an empty rectangle means the middle third in each direction. When the size is smaller
// than the corners, the corners shrink to fit. A missing image logs one line and leaves an
// empty node (0 × 0 until given a size) that draws nothing.

#include <string>

#include "engine/core/Node.h"

namespace engine {

class Texture2D;

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                   const Rect& capInsets = Rect::ZERO);

    void setCapInsets(const Rect& capInsets) {
        myCapInsets = capInsets;
        pictureChanged();
    }
    const Rect& getCapInsets() const { return myCapInsets; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    const Size& getOriginalSize() const { return myRect.size; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& out) const override;

private:
    Scale9Sprite() = default;
    static Scale9Sprite* make(Texture2D* texture, const Rect& rect, const Rect& capInsets,
                              const std::string& name);

    Ptr<Texture2D> myTexture;
    Rect myRect;
    Rect myCapInsets;
    std::string myImageName;
};

}  // namespace engine

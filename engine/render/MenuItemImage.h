#pragma once
// A MenuItemSprite whose images are sprites made from image files (or, with the frame
// variants, from sprite frames). Missing images behave as missing sprites do (one log line
// each, nothing drawn); an empty name means no image.

#include <string>

#include "engine/render/MenuItemSprite.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback = Callback());
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage,
                                 const Callback& callback = Callback());
    // The same with sprite-frame names.
    static MenuItemImage* createWithSpriteFrameNames(const std::string& normalFrame,
                                                     const std::string& selectedFrame,
                                                     const std::string& disabledFrame,
                                                     const Callback& callback = Callback());

    void setNormalImageFile(const std::string& file);
    void setSelectedImageFile(const std::string& file);
    void setDisabledImageFile(const std::string& file);

    void describe(NodeDescription& out) const override;

private:
    MenuItemImage() = default;
};

}  // namespace engine

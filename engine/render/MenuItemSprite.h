#pragma once
// A menu item showing one of three nodes (usually sprites): the normal image, the selected
// image while a touch holds it, and the disabled image while it is disabled. A missing
// selected or disabled image leaves the normal one showing. The images are children of the
// item at its bottom-left corner; the item's size is the normal image's.

#include "engine/core/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage,
                                  Node* disabledImage = nullptr);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const Callback& callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return myNormalImage; }
    Node* getSelectedImage() const { return mySelectedImage; }
    Node* getDisabledImage() const { return myDisabledImage; }
    // The image shown now.
    Node* getShownImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void describe(NodeDescription& out) const override;

protected:
    MenuItemSprite() = default;
    bool initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage,
                        const Callback& callback);

private:
    void replaceImage(Node*& slot, Node* image);
    void updateShownImage();

    // Children of this item (retained as children).
    Node* myNormalImage = nullptr;
    Node* mySelectedImage = nullptr;
    Node* myDisabledImage = nullptr;
};

}  // namespace engine

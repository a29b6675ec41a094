#pragma once
// The elements of the kitchen's learn page: the ingredient plate, the three slots with their
// pictures, the method plate and button, the cook and recipe-book buttons and the no-method
// message, laid out in one column (packed tighter, with smaller plates and buttons, on screens
// below 1136 high). It only builds and shows them; the kitchen owns the state and handles the
// presses through the callbacks it passes in.

#include <array>
#include <functional>

#include "engine/core/Node.h"

class Mat;

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

class KitchenLearnPage : public engine::Node {
public:
    static constexpr int SLOT_COUNT = 3;
    using Callback = std::function<void(engine::Ref*)>;

    struct Callbacks {
        Callback myIngredients;  // the plate and the three slots
        Callback myMethod;       // the method plate and the method button
        Callback myCook;
        Callback myRecipeBook;
    };

    static KitchenLearnPage* create(const Callbacks& callbacks);

    // The group the kitchen enables, disables, shows and hides together.
    void setToolsEnabled(bool enabled);
    void setToolsVisible(bool visible);
    // Shows the ingredient's picture in slot k (0..2), or the question picture for nullptr.
    void showSlotPicture(int k, const Mat* mat);

    engine::MenuItemImage* getIngredientPlate() const { return myIngredientPlate; }
    engine::MenuItemImage* getSlotButton(int k) const { return mySlotButtons[k]; }
    engine::Sprite* getSlotPicture(int k) const { return mySlotPictures[k]; }
    engine::MenuItemImage* getMethodPlate() const { return myMethodPlate; }
    engine::MenuItemImage* getMethodButton() const { return myMethodButton; }
    engine::MenuItemImage* getCookButton() const { return myCookButton; }
    engine::MenuItemImage* getRecipeBookButton() const { return myRecipeBookButton; }
    engine::Sprite* getNoMethodMessage() const { return myNoMethodMessage; }

private:
    KitchenLearnPage() = default;
    void build(const Callbacks& callbacks);
    std::array<engine::MenuItemImage*, 8> tools() const;

    // Children (retained through the tree).
    engine::MenuItemImage* myIngredientPlate = nullptr;
    std::array<engine::MenuItemImage*, SLOT_COUNT> mySlotButtons{};
    std::array<engine::Sprite*, SLOT_COUNT> mySlotPictures{};
    engine::MenuItemImage* myMethodPlate = nullptr;
    engine::MenuItemImage* myMethodButton = nullptr;
    engine::MenuItemImage* myCookButton = nullptr;
    engine::MenuItemImage* myRecipeBookButton = nullptr;
    engine::Sprite* myNoMethodMessage = nullptr;
};

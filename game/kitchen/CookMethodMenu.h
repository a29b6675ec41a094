#pragma once
// The kitchen's cooking-method picker, a pop-up screen over the kitchen: five method buttons
// (cool, as-is, bake, fry, drink), a close and an OK button. Methods 2 and 3 are always
// offered; 1, 4 and 5 only once their tool has been bought. A method press records the
// choice, plays a short press animation and then hides the picker; the kitchen takes the
// choice on its next frame and resets the picker.

#include <array>

#include "kitchen/MainMenu.h"

struct ScreenContext;

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

class CookMethodMenu : public MainMenu {
public:
    static constexpr int METHOD_COUNT = 5;
    static constexpr float PRESS_SCALE = 0.8f;
    static constexpr float PRESS_SECONDS = 0.1f;

    static CookMethodMenu* create(ScreenContext& context);
    bool init() override;
    void initGUI() override;

    // No choice, not confirmed.
    void reset();
    // Shows the buttons of the methods that are unlocked (1, 4 and 5 by their tools).
    void checkCookMethodAvailability();

    void methodBtnCallback(engine::Ref* sender, int index);
    void closeBtnCallback(engine::Ref* sender);
    void okBtnCallback(engine::Ref* sender);

    engine::MenuItemImage* getMethodButton(int index) const { return myMethodButtons[index]; }
    engine::MenuItemImage* getCloseButton() const { return myCloseButton; }
    engine::MenuItemImage* getOkButton() const { return myOkButton; }

    int mySelectedIndex = -1;  // method index 0..4
    bool myConfirmedFlag = false;

protected:
    explicit CookMethodMenu(ScreenContext& context) : myContext(context) {}
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

private:
    std::array<engine::MenuItemImage*, METHOD_COUNT> myMethodButtons{};
    engine::MenuItemImage* myCloseButton = nullptr;
    engine::MenuItemImage* myOkButton = nullptr;
    ScreenContext& myContext;
};

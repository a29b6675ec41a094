#pragma once
// The panel every ingredient or sweets picker is made from: a frame with a row of five
// category tabs or, in the same places, five cooking-method buttons; three ingredient slots;
// scroll arrows; and an ingredient-details view. It is not a screen: the screen that owns it
// creates it, places its frame with setPos, drives its update and removes it.
//
// Geometry: the panel is a full-screen layer at (0, 0) of its owner; the frame is its child
// and every element is a child of the frame, so element positions below are in the frame's
// own space (origin at its bottom-left corner). A derived panel puts its scroll view on the
// panel itself, in screen coordinates.
//
// Indices: tab index 0..4 = flour, animal products, field produce, fruit, other (category =
// index + 1); method index 0..4 = cool, as-is, bake, fry, drink (method number = index + 1).
// The method buttons sit in the tab places in the order as-is, cool, bake, drink, fry.

#include <array>
#include <string>

#include "engine/core/Layer.h"

struct ScreenContext;

namespace engine {
class Label;
class Menu;
class MenuItem;
class MenuItemImage;
class Sprite;
}  // namespace engine

class FoodList : public engine::Layer {
public:
    static constexpr int TAB_COUNT = 5;
    static constexpr int SLOT_COUNT = 3;
    static constexpr int BUTTON_TYPE_TABS = 0;
    static constexpr int BUTTON_TYPE_METHODS = 1;

    static FoodList* create(ScreenContext& context);
    bool init() override;

    // The tab callbacks (in their fixed order), the method callbacks and the slot press. Each
    // receives the pressed button; empty here.
    virtual void flourBtnCallback(engine::Ref* sender);
    virtual void animalBtnCallback(engine::Ref* sender);
    virtual void fruitBtnCallback(engine::Ref* sender);
    virtual void fieldBtnCallback(engine::Ref* sender);
    virtual void otherBtnCallback(engine::Ref* sender);
    virtual void sonomamaBtnCallback(engine::Ref* sender);
    virtual void coolBtnCallback(engine::Ref* sender);
    virtual void bakeBtnCallback(engine::Ref* sender);
    virtual void drinkBtnCallback(engine::Ref* sender);
    virtual void fryBtnCallback(engine::Ref* sender);
    virtual void ingredientsBtnCallback(engine::Ref* sender);

    // Places the frame's bottom centre at (x, y) (screen coordinates) and lays out the rows.
    void setPos(float x, float y);
    // 0 shows the five tabs and hides the method buttons, 1 the reverse.
    void showBtnType(int type);
    // In the shown row: enables all five, then disables the one at `index` (it shows its "on"
    // image and cannot be pressed again). An index outside 0..4 leaves all five enabled.
    void changeListButton(int index);
    // The selected tab or method index + 1 (for tabs, the category).
    int getCurrentPage() const { return myCurrentPage + 1; }

    void initScrollArrow();
    // With `lowered`, the top line drops to make room for the slot row and the upper arrow
    // follows it.
    void showUpLine(int lowered);
    void hideUpLine();
    void showDownLine();
    void hideDownLine();
    // Also shows the bottom line.
    void showStockSprite();
    void hideStockSprite();
    void showHints();
    void hideHints();
    void showIngredientsBtn();
    void hideIngredientsBtn();

    // Opens the details of one ingredient (name, large picture, description) over the frame;
    // the back button sets myBackFlag, which the owner polls and answers with
    // hideIngrediantDetails().
    void showIngrediantDetails(int matID);
    void hideIngrediantDetails();
    void backBtnCallback(engine::Ref* sender);

    virtual void show();
    virtual void hide();

    engine::Node* getFrame() const { return myFrame; }
    engine::Size getFrameSize() const;
    // The slot button k (0..2) and the picture it shows.
    engine::MenuItemImage* getSlotButton(int k) const { return mySlotButtons[k]; }
    engine::Sprite* getSlotPicture(int k) const { return mySlotPictures[k]; }
    engine::MenuItemImage* getTabButton(int index) const { return myTabButtons[index]; }
    engine::MenuItemImage* getMethodButton(int index) const { return myMethodButtons[index]; }
    engine::MenuItemImage* getBackButton() const { return myBackButton; }
    engine::Sprite* getUpArrow() const { return myUpArrow; }
    engine::Sprite* getDownArrow() const { return myDownArrow; }
    engine::Sprite* getHintSprite() const { return myHintSprite; }

    // The visible height, and whether it counts as short (below 1136) for the layouts.
    static float visibleHeight();
    static bool isShortScreen();

    bool myShowFlag = false;
    int myCurrentPage = 0;
    int myBtnType = BUTTON_TYPE_TABS;
    bool myBackFlag = false;
    bool myDetailsFlag = false;

protected:
    explicit FoodList(ScreenContext& context) : myContext(context) {}
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

    // Shows `frameName` (a frame of the ingredient atlases) or the question picture in slot
    // k (0..2).
    void setSlotPicture(int k, const std::string& frameName);
    void setSlotQuestion(int k);
    // The slot index 0..2 of a slot button, or -1.
    int slotIndexOf(const engine::Ref* sender) const;

    // The menu holding the frame's buttons (tabs, methods, slots, back); derived panels add
    // their own frame buttons to it. Positions in it are frame coordinates.
    engine::Menu* myFrameMenu = nullptr;

private:
    void buildElements();
    // The height the panel's layout wants its frame drawn at, or 0 for the frame picture's own
    // (a taller frame is the picture drawn as a nine-slice).
    virtual float designFrameHeight() const { return 0.0f; }
    void buildTabs();
    void buildMethodButtons();
    void buildSlots();
    void layoutRow(const std::array<engine::MenuItemImage*, TAB_COUNT>& row);
    float topLineDefaultY() const;
    float upArrowY(bool lowered) const;
    engine::MenuItemImage* makeRowButton(const std::string& offImage, const std::string& onImage,
                                         bool frames, void (FoodList::*handler)(engine::Ref*));

    // Children of the frame (retained through it).
    engine::Node* myFrame = nullptr;  // a sprite, or a nine-slice of it (designFrameHeight)
    engine::Sprite* myStockSprite = nullptr;
    engine::Sprite* myTopLine = nullptr;
    engine::Sprite* myBottomLine = nullptr;
    engine::Sprite* myHintSprite = nullptr;
    std::array<engine::MenuItemImage*, TAB_COUNT> myTabButtons{};
    std::array<engine::MenuItemImage*, TAB_COUNT> myMethodButtons{};
    std::array<engine::MenuItemImage*, SLOT_COUNT> mySlotButtons{};
    std::array<engine::Sprite*, SLOT_COUNT> mySlotPictures{};
    engine::MenuItemImage* myBackButton = nullptr;
    engine::Sprite* myUpArrow = nullptr;
    engine::Sprite* myDownArrow = nullptr;
    bool myUpLineLowered = false;
    // The open details view (nullptr while closed).
    engine::Label* myDetailsName = nullptr;
    engine::Sprite* myDetailsPicture = nullptr;
    engine::Label* myDetailsDesc = nullptr;

protected:
    ScreenContext& myContext;
};

#pragma once
// The kitchen's ingredient picker: the category tabs over a scrolling three-column grid of the
// ingredients in stock, three slots preloaded with the kitchen's, and an OK button.
//
// Stock accounting: a unit leaves stock (saved at once) when it enters a slot and comes back
// (saved) when it leaves one; so every unit of an ingredient is either in stock or in exactly
// one slot. The kitchen adopts the slots on OK without touching stock, and when the kitchen
// is left with the picker open it calls giveBackAll() before removing the picker.
//
// Lifetime: created by the kitchen on a slot press and removed by it on the first frame after
// the picker hid itself (OK) or when the kitchen is left.

#include <array>
#include <vector>

#include "engine/core/ScrollViewDelegate.h"
#include "kitchen/FoodList.h"
#include "kitchen/IngredientCell.h"
#include "kitchen/ScrollList.h"

struct ScreenContext;

class Mat;
class ScrollMenu;

namespace engine {
class LabelAtlas;
class ScrollView;
}  // namespace engine

class IngredientsList : public FoodList, public engine::ScrollViewDelegate {
public:
    static constexpr float CELL_SPACING_X = 180.0f;
    static constexpr float ROW_HEIGHT = 170.0f;
    static constexpr int COLUMNS = 3;
    static constexpr int STOCK_LABEL_TAG = IngredientCell::STOCK_LABEL_TAG;

    // `firstID`..`thirdID` are the kitchen's slots (ingredient IDs, 0 = empty); `category`
    // (1..5) is the tab to open on.
    static IngredientsList* create(ScreenContext& context, int firstID, int secondID, int thirdID,
                                   int category);
    ~IngredientsList() override;

    using FoodList::init;
    virtual bool init(int firstID, int secondID, int thirdID, int category);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void hide() override;
    void show() override;

    void flourBtnCallback(engine::Ref* sender) override;
    void animalBtnCallback(engine::Ref* sender) override;
    void fruitBtnCallback(engine::Ref* sender) override;
    void fieldBtnCallback(engine::Ref* sender) override;
    void otherBtnCallback(engine::Ref* sender) override;
    // A press on one of the picker's slots: its unit goes back to stock.
    void ingredientsBtnCallback(engine::Ref* sender) override;

    // Called by the kitchen each frame while the picker is shown: the scroll arrows.
    void update(float dt) override;

    // A press on a grid cell: the first empty slot takes one unit of `mat`. Ignored for a cell
    // whose centre lies outside the visible band, an ingredient out of stock or full slots.
    void useThisBtnCallback(engine::Ref* cell, Mat* mat);
    void okBtnCallback(engine::Ref* sender);

    // Gives every unit in the slots back to stock (saved), each once, and empties the slots.
    void giveBackAll();

    engine::ScrollView* getScrollView() const { return myGrid.getScrollView(); }
    ScrollMenu* getGridMenu() const { return myGrid.getMenu(); }
    engine::MenuItem* getOkButton() const { return myOkButton; }
    float getViewHeight() const { return myViewHeight; }
    float getContentHeight() const { return myGrid.getContentHeight(); }
    // The cells of one ingredient in the current grid.
    std::vector<engine::MenuItem*> cellsOf(int matID) const;

    std::array<int, SLOT_COUNT> mySelectedMatID = {0, 0, 0};
    bool myIsConfirmed = false;

protected:
    explicit IngredientsList(ScreenContext& context) : FoodList(context) {}

private:
    // The slots hang from the frame's top and the grid stands at a fixed height: the frame is
    // drawn 820 high (640 on a short screen), the height that layout keeps them apart at.
    float designFrameHeight() const override;
    void openTab(int index);
    void createScrollView(int category);
    void removeScrollView();
    // More rows below: the lower arrow; more rows above: the upper one.
    void updateArrows();
    engine::MenuItem* createCell(Mat* mat, int n);
    void refreshStockLabels(const Mat& mat) const;
    void showSlot(int k, int matID);
    bool inMatList(int matID) const;
    void addToMatList(Mat* mat);

    // The ingredients that may be listed: those in stock when the picker opened, plus any
    // given back since; in ID order. Owned by the catalog.
    std::vector<Mat*> myMatList;
    float myViewHeight = 0.0f;
    int myRows = 0;
    // The grid's window stands on the picker; OK is a child of the frame's menu.
    ScrollList myGrid;
    engine::MenuItem* myOkButton = nullptr;
};

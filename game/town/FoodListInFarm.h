#pragma once
// The farm's inventory list: the ingredients in stock, one category at a time in a scrolling
// three-column grid, each with its stock and a mark of what this farm visit brought (a
// new-item mark for an ingredient that had no stock before the visit, otherwise the units
// gained). Tapping an ingredient opens its details.
//
// Lifetime: created by the farm's inventory button and added to the farm screen; `hide()`
// (the close button) only marks it closed, and the farm removes it on its next update. The
// farm also removes it directly when the farm is hidden.
//
// The lists hold the catalog's ingredients retained; what they show (stock, new flag, units
// gained) is read from the ingredients when a grid is built.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/ScrollViewDelegate.h"
#include "kitchen/FoodList.h"
#include "kitchen/ScrollList.h"

struct ScreenContext;

class Mat;

namespace engine {
class MenuItem;
class MenuItemImage;
class ScrollView;
}  // namespace engine

class FoodListInFarm : public FoodList, public engine::ScrollViewDelegate {
public:
    static constexpr float CELL_SPACING_X = 180.0f;
    static constexpr float ROW_HEIGHT = 170.0f;
    static constexpr int COLUMNS = 3;
    static constexpr int NEW_MARK_TAG = 2022;
    static constexpr int ADDED_MARK_TAG = 2332;
    // The farm stands the panel's frame this far above the footer.
    static constexpr float FRAME_ABOVE_FOOTER = 100.0f;

    // `inventory`: the farm visit's ingredients; `page`: the category to open on (1..5; any
    // other leaves the grid empty).
    static FoodListInFarm* create(ScreenContext& context,
                                  const std::vector<engine::Ptr<Mat>>& inventory, int page);
    ~FoodListInFarm() override;

    using FoodList::init;
    virtual bool init(const std::vector<engine::Ptr<Mat>>& inventory, int page);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void hide() override;
    void show() override;

    void initGUI();
    // Fills the grid with the category's ingredients still in stock.
    void createList(int category);
    void clearList();
    // Called by the farm each frame while shown: the details' back button and the arrows.
    void update(float dt) override;

    void flourBtnCallback(engine::Ref* sender) override;
    void animalBtnCallback(engine::Ref* sender) override;
    void fieldBtnCallback(engine::Ref* sender) override;
    void fruitBtnCallback(engine::Ref* sender) override;
    void otherBtnCallback(engine::Ref* sender) override;
    void detailsCallback(engine::Ref* sender);
    void closeBtnCallback(engine::Ref* sender);

    engine::ScrollView* getScrollView() const { return myList.getScrollView(); }
    const std::vector<engine::MenuItem*>& getItems() const { return myList.getRows(); }
    float getViewHeight() const { return myViewHeight; }
    float getContentHeight() const { return myList.getContentHeight(); }
    engine::MenuItemImage* getCloseButton() const { return myCloseButton; }

    bool myClosedFlag = false;
    bool myDetailsLockFlag = false;
    std::vector<engine::Ptr<Mat>> myStockMats;  // in stock when the panel was made, ID order
    std::vector<engine::Ptr<Mat>> myVisitMats;

protected:
    explicit FoodListInFarm(ScreenContext& context) : FoodList(context) {}
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

private:
    void pressTab(int index);
    engine::MenuItem* createItem(Mat* mat, int k);
    void updateArrows();

    float myViewHeight = 0.0f;
    // The grid's window stands on the panel.
    ScrollList myList;
    engine::MenuItemImage* myCloseButton = nullptr;
};

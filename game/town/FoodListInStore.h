#pragma once
// The food store's list: the ingredient panel (FoodList) with its five category tabs, showing
// one category at a time as rows of every ingredient the player has obtained once (its
// harvest flag), each with its stock, its price tags and a buy button that adds one unit (ten
// of ingredient 6) to stock at once.
//
// Lifetime: made by the food store each time it is shown and removed when it is hidden, so
// every visit opens on the flour tab with fresh figures.

#include <vector>

#include "engine/core/ScrollViewDelegate.h"
#include "kitchen/FoodList.h"
#include "town/StoreList.h"

struct ScreenContext;

namespace engine {
class MenuItem;
class MenuItemImage;
class ScrollView;
class Sprite;
}  // namespace engine

class FoodListInStore : public FoodList, public engine::ScrollViewDelegate {
public:
    static constexpr float ROW_HEIGHT = 170.0f;
    static constexpr int STOCK_TEXT_TAG = 22313;
    static constexpr int BULK_MAT = 6;  // sold by ten
    static constexpr int BULK_UNITS = 10;

    static FoodListInStore* create(ScreenContext& context);
    ~FoodListInStore() override;

    bool init() override;
    void initGUI();
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void hide() override;
    void show() override;
    // Called by the food store every frame while shown: the discount tags follow the sale.
    void update(float dt) override;

    // Builds the rows of the category tab + 1.
    void createScrollView(int tab);
    void clearScrollView();

    void flourBtnCallback(engine::Ref* sender) override;
    void animalBtnCallback(engine::Ref* sender) override;
    void fieldBtnCallback(engine::Ref* sender) override;
    void fruitBtnCallback(engine::Ref* sender) override;
    void otherBtnCallback(engine::Ref* sender) override;
    void buyBtnCallback(engine::Ref* sender);
    // Stops the sprite's actions and removes it.
    void removeSprite(engine::Node* sprite);

    engine::ScrollView* getScrollView() const { return myList.getScrollView(); }
    const std::vector<engine::MenuItem*>& getItems() const { return myList.getItems(); }
    const std::vector<engine::Sprite*>& getDiscountTags() const { return myList.getDiscountTags(); }
    float getViewHeight() const { return myViewHeight; }
    float getFrameHeight() const { return myFrameHeight; }

    float myFrameHeight = 0.0f;

protected:
    explicit FoodListInStore(ScreenContext& context) : FoodList(context) {}
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

private:
    void pressTab(int tab);
    void addRow(int id, int k);
    void flyPicture(engine::Node* button, int id);

    StoreList myList{ROW_HEIGHT};  // its scroll view is a child of the frame
    float myViewHeight = 0.0f;
};

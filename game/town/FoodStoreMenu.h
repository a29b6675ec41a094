#pragma once
// The food store: the store frame (StoreFrame) around a FoodListInStore panel, which is made
// each time the store is shown and removed when it is hidden. A child of the town street.

#include "kitchen/MainMenu.h"
#include "town/StoreFrame.h"

struct ScreenContext;

class FoodListInStore;

class FoodStoreMenu : public MainMenu {
public:
    static constexpr float LIST_TOP_DROP = 340.0f;  // from the visible top to the panel's top

    static FoodStoreMenu* create(ScreenContext& context);
    bool init() override;
    void initGUI() override;
    void show() override;
    void hide() override;
    // Called by the street every frame while the store is shown.
    void update(float dt) override;

    void closeBtnCallback(engine::Ref* sender);
    void tweetBtnCallback(engine::Ref* sender);

    FoodListInStore* getFoodList() const { return myFoodList; }
    const StoreFrame& getFrame() const { return myFrame; }

protected:
    explicit FoodStoreMenu(ScreenContext& context) : myContext(context) {}

private:
    StoreFrame myFrame;
    FoodListInStore* myFoodList = nullptr;  // a child while the store is shown
    ScreenContext& myContext;
};

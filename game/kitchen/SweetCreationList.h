#pragma once
// The sweets-creation list on the kitchen's create page: the sweets already made, one cooking
// method at a time, each made again with one press. A make takes one unit of every ingredient
// of the recipe (an ingredient listed twice is taken twice) and places the sweet in the shop
// window at once; a full window only pulses the capacity plate and raises the main scene's
// alert. The capacity plate shows how many more sweets the window holds.
//
// Owned by the kitchen's create layer: the kitchen creates it when the create page is shown,
// runs its update every frame while it exists and removes it when the kitchen is hidden.

#include <vector>

#include "engine/core/ScrollViewDelegate.h"
#include "kitchen/FoodList.h"
#include "kitchen/ScrollList.h"
#include "kitchen/SweetCreationRow.h"

struct ScreenContext;

namespace engine {
class LabelAtlas;
class ScrollView;
}  // namespace engine

class SweetCreationList : public FoodList, public engine::ScrollViewDelegate {
public:
    static constexpr int TUTORIAL = 16;
    static constexpr int CAPACITY_PLATE_Z = 500;
    static constexpr int FEEDBACK_Z = 2000;

    // A new list opened on method index `methodIndex` (0 cool, 1 as-is, 2 bake, 3 fry,
    // 4 drink). Starts the list's tutorial the first time.
    static SweetCreationList* create(ScreenContext& context, int methodIndex);
    using FoodList::init;
    virtual bool init(int methodIndex);

    void sonomamaBtnCallback(engine::Ref* sender) override;
    void coolBtnCallback(engine::Ref* sender) override;
    void bakeBtnCallback(engine::Ref* sender) override;
    void drinkBtnCallback(engine::Ref* sender) override;
    void fryBtnCallback(engine::Ref* sender) override;

    // Each frame from the kitchen: the capacity left, and which rows lie far enough inside the
    // visible band to be made.
    void update(float dt) override;
    // Rewrites every row's stock labels and offers its make button only while it can be made.
    void updateMatInStock();

    const std::vector<SweetCreationRow>& getRows() const { return myRowList; }
    engine::ScrollView* getScrollView() const { return myList.getScrollView(); }
    engine::Sprite* getCapacityPlate() const { return myCapacityPlate; }
    engine::LabelAtlas* getCapacityLabel() const { return myCapacityLabel; }
    float getViewHeight() const { return myViewHeight; }
    float getContentHeight() const { return myList.getContentHeight(); }

    // Set while the main scene's sweets-creation tutorial runs (the main scene clears it);
    // the method buttons ignore presses meanwhile.
    bool myBusyFlag = false;

protected:
    explicit SweetCreationList(ScreenContext& context) : FoodList(context) {}

private:
    void methodPressed(int methodIndex);
    void createScrollView(int methodIndex);
    void makeBtnCallback(engine::Ref* sender);
    void playMadeFeedback(const SweetCreationRow& row, int sideMatID);
    void pulseCapacityPlate();
    // The row's centre in the view's space (0 = bottom edge, myViewHeight = top edge).
    float rowCentreInView(size_t index) const;

    float myViewHeight = 0.0f;
    // The window sits on the frame; this list is its delegate and outlives it.
    ScrollList myList;
    std::vector<SweetCreationRow> myRowList;
    std::vector<engine::MenuItemImage*> myMakeBtnList;
    engine::Sprite* myCapacityPlate = nullptr;
    engine::LabelAtlas* myCapacityLabel = nullptr;
};
